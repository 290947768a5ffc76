/*
 * Paints small icons by formula: a shape maps a point of a square to a colour or to nothing, and
 * Draw samples it over a texture and wraps that as a sprite. Each icon's accessor keeps its sprite
 * in a local static, so the painting happens on the first call and later calls return the same
 * reference. Picture puts such a sprite on a new UI node.
 */
#include "scenes/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"

namespace scenes::art {
namespace {

using engine::Color;
using Shape = std::function<std::optional<Color>(float x, float y)>;  // x, y in [-1, 1], y up

// Draws a shape with 4 x 4 samples per pixel, so its edges are smooth.
engine::SpritePtr Draw(const std::string& name, int size, const Shape& shape, engine::Vec4 border = engine::Vec4(0)) {
    auto texture = std::make_shared<engine::Texture>(name, size, size);
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // For size 128 the first sample lies at 0.125 of pixel 0, giving x about
                    // -0.998.
                    const float x = ((px + (sx + 0.5f) / kSamples) / size) * 2 - 1;
                    const float y = 1 - ((py + (sy + 0.5f) / kSamples) / size) * 2;  // texture rows run downwards
                    if (auto c = shape(x, y)) {
                        // Weighted by alpha, so faint samples tint the pixel less.
                        r += c->r * c->a;
                        g += c->g * c->a;
                        b += c->b * c->a;
                        a += c->a;
                    }
                }
            const float n = kSamples * kSamples;
            // Colour is divided by the summed alpha but alpha by all 16 samples: a pixel half
            // covered in gold stays full gold at alpha 0.5 and does not darken. With nothing hit,
            // the other branch avoids dividing by zero.
            texture->SetPixel(px, py, a > 0 ? Color(r / a, g / a, b / a, a / n) : Color(1, 1, 1, 0));
        }
    engine::SpriteDef def;
    def.meshType = engine::SpriteMeshType::FullRect;
    def.border = border;
    return engine::Sprite::Create(name, texture, def);
}

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

bool InRect(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Measures the distance from an inner rectangle shrunk by `r`, so only the corners are rounded.
// With 0.9, 0.6 and 0.18, the corner (0.9, 0.6) is 0.25 away and falls outside. `r` must not
// exceed `hx` or `hy`.
bool InRounded(float x, float y, float hx, float hy, float r) {
    const float dx = std::max(std::abs(x) - (hx - r), 0.f), dy = std::max(std::abs(y) - (hy - r), 0.f);
    return Len(dx, dy) <= r;
}

constexpr Color kGold{1.f, 0.8f, 0.2f, 1}, kGoldDark{0.78f, 0.5f, 0.08f, 1}, kGoldLight{1.f, 0.95f, 0.6f, 1};

}  // namespace

const engine::SpritePtr& Coin() {
    static const engine::SpritePtr s = Draw("Coin", 128, [](float x, float y) -> std::optional<Color> {
        const float d = Len(x, y);
        if (d > 0.96f) return std::nullopt;
        // Bands are tested from the rim inwards, so each test needs only its inner limit.
        if (d > 0.8f) return kGoldDark;
        if (d > 0.7f) return kGoldLight;
        // A raised diamond in the middle, lit from the top left.
        if (std::abs(x) + std::abs(y) < 0.42f) return (x + y > 0) ? kGoldLight : kGoldDark;
        return kGold;
    });
    return s;
}

const engine::SpritePtr& Key() {
    static const engine::SpritePtr s = Draw("Key", 128, [](float x, float y) -> std::optional<Color> {
        // The ring's right edge, at -0.1, overlaps the shaft's start at -0.14, so they join.
        const float ring = Len(x + 0.5f, y);
        const bool bow = ring <= 0.4f && ring >= 0.18f;
        const bool shaft = InRect(x, y, -0.14f, -0.09f, 0.9f, 0.09f);
        const bool teeth = InRect(x, y, 0.5f, -0.36f, 0.62f, 0.0f) || InRect(x, y, 0.74f, -0.3f, 0.9f, 0.0f);
        if (!bow && !shaft && !teeth) return std::nullopt;
        return y > 0.03f ? kGoldLight : kGold;
    });
    return s;
}

const engine::SpritePtr& Crown() {
    static const engine::SpritePtr s = Draw("Crown", 128, [](float x, float y) -> std::optional<Color> {
        // Three spikes with a jewel on each tip over a band.
        for (float px : {-0.8f, 0.f, 0.8f})
            if (Len(x - px, y - 0.62f) <= 0.12f) return Color(0.95f, 0.25f, 0.35f, 1);
        // Follows the jewels, whose outer pair reaches 0.92 and would be cut off here.
        if (std::abs(x) > 0.82f) return std::nullopt;
        if (InRect(x, y, -0.82f, -0.62f, 0.82f, -0.3f)) {
            if (Len(x, y + 0.46f) <= 0.1f) return Color(0.3f, 0.6f, 1.f, 1);
            return kGoldDark;
        }
        // Folds both halves into one zigzag: height 0.55 at x 0 and 0.8, down to 0 at 0.4.
        const float u = std::fmod(std::abs(x), 0.8f);
        const float top = 0.55f * std::abs(u - 0.4f) / 0.4f;
        if (y >= -0.3f && y <= top) return kGold;
        return std::nullopt;
    });
    return s;
}

const engine::SpritePtr& Suitcase() {
    static const engine::SpritePtr s = Draw("Suitcase", 128, [](float x, float y) -> std::optional<Color> {
        const Color brown{0.62f, 0.34f, 0.16f, 1}, dark{0.38f, 0.18f, 0.08f, 1};
        if (InRounded(x, y + 0.15f, 0.9f, 0.6f, 0.18f)) {
            if (std::abs(std::abs(x) - 0.45f) < 0.07f) return kGold;  // two straps
            if (std::abs(y + 0.15f) < 0.05f) return dark;             // the seam
            return brown;
        }
        // Starts at y 0.45, exactly the body's top (0.6 - 0.15); cutting out the inner box leaves
        // bars 0.14 thick.
        const float hx = std::abs(x), hy = y - 0.45f;
        if (hy >= 0 && hy <= 0.42f && hx <= 0.38f && !(hx < 0.24f && hy < 0.28f)) return dark;  // the handle
        return std::nullopt;
    });
    return s;
}

const engine::SpritePtr& Sparkle() {
    static const engine::SpritePtr s = Draw("Sparkle", 96, [](float x, float y) -> std::optional<Color> {
        // A four-pointed star.
        const float v = std::sqrt(std::abs(x)) + std::sqrt(std::abs(y));
        // The arms reach 0.9 along the axes but only about 0.23 each way on the diagonals.
        if (v > 0.95f) return std::nullopt;
        // Opaque while v is at most 0.7, then fading to nothing at the rim.
        return Color(1, 1, 1, std::clamp((0.95f - v) * 4, 0.f, 1.f));
    });
    return s;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, parent);
    // `sprite` may be null, for a picture that is filled in later.
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace scenes::art
