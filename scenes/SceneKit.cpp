/*
 * Builds interface pieces in layers: Box and Stretched make bare rects, Paint puts an image on
 * one, and Panel, Label and MakeButton combine those steps for the scene builders. Each helper
 * returns a pointer to what it made, so callers can restyle it afterwards, as the loading screen
 * does with its title. The rounded shapes are computed pixel by pixel in RoundedSprite and shared
 * through Rounded and Round.
 */
#include "scenes/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "ui/ButtonScale.h"
#include "ui/Look.h"
#include "ui/YoYoButton.h"

namespace scenes {

engine::SpritePtr RoundedSprite(const std::string& name, int size, float radius, engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(name, size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded square, in pixels.
            const float dx = std::max(std::abs(x + 0.5f - half) - (half - radius), 0.f);
            // Along a straight side one of the two distances is 0, so only the corners curve. With
            // size 64 and radius 24, pixel (0, 0) gets 23.5 both ways, a distance of 33.2, which
            // is 9.2 outside and fully transparent.
            const float dy = std::max(std::abs(y + 0.5f - half) - (half - radius), 0.f);
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            // Alpha falls from 1 to 0 over the one pixel around the outline, which smooths the
            // curve.
            texture->SetPixel(x, y, engine::Color(color.r, color.g, color.b, std::clamp(0.5f - outside, 0.f, 1.f)));
        }
    engine::SpriteDef def;
    // The slice border equals the radius, so stretching leaves the corners undistorted.
    def.border = engine::Vec4(radius);
    def.meshType = engine::SpriteMeshType::FullRect;
    return engine::Sprite::Create(name, texture, def);
}

const engine::SpritePtr& Rounded() {
    // Drawn on the first call and kept for the whole run, so the returned reference stays valid.
    // It is white, so an image's colour tints it directly.
    static const engine::SpritePtr sprite = RoundedSprite("Rounded", 64, 24);
    return sprite;
}
const engine::SpritePtr& Round() {
    static const engine::SpritePtr sprite = RoundedSprite("Round", 64, 32);
    return sprite;
}

engine::Text* MakeLabel(const char* name, engine::Transform* parent, const char* text, int size,
                        engine::Vec2 position) {
    return kit::Label(name, parent, text, size, position, {1000, 200}, engine::Color::White(), false);
}

namespace kit {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

RectTransform* Stretched(const std::string& name, Transform* parent) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    // Size delta is added to the span between the anchors, so zero means exactly the parent's
    // size.
    rect->SetSizeDelta({0, 0});
    return rect;
}

RectTransform* Box(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Image* Paint(RectTransform* rect, Color color, bool catchesTaps, const engine::SpritePtr& sprite) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(catchesTaps);
    // Without a sprite the image stays a plain filled rectangle and its type is left alone.
    if (sprite) {
        image->SetSprite(sprite);
        image->SetType(engine::Image::Type::Sliced);
    }
    return image;
}

engine::Image* Panel(const std::string& name, Transform* parent, Vec2 position, Vec2 size, Color color,
                     const engine::SpritePtr& sprite) {
    return Paint(Box(name, parent, position, size), color, true, sprite);
}

engine::Text* Label(const std::string& name, Transform* parent, const std::string& text, int size, Vec2 position,
                    Vec2 box, Color color, bool bold) {
    auto* label = Box(name, parent, position, box)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* Fitting(engine::Text* label, int smallest) {
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(smallest);
    // The upper limit is the font size at the time of the call, so the size must be set before
    // fitting.
    label->SetResizeTextMaxSize(label->fontSize());
    return label;
}

engine::Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Vec2 position,
                           const ButtonLook& style, std::function<void()> onClick, Vec2 size) {
    auto* rect = Box(name, parent, position, size);
    // The icon and label hang under the face, so with faceChild they shrink together with it while
    // the button's own rect keeps its size.
    engine::Image* face = look::PaintFace(style.faceChild ? Box("Face", rect, {0, 0}, size) : rect, style.fill);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* scale = rect->gameObject()->AddComponent<ButtonScale>();
    if (style.faceChild) {
        button->SetTargetGraphic(face);
        scale->content_sprite = face->gameObject();
    }
    if (style.pulse) rect->gameObject()->AddComponent<YoYoButton>();
    // An empty function is not bound, which lets callers omit the handler.
    if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
    // The icon is 0.55 of the button's height, 82.5 units at the default 150. It is added before
    // the label so that the label draws over it.
    if (style.icon) look::AddIcon(face->transform(), *style.icon, size.y * 0.55f, {0, 4});
    if (!label.empty()) Label("Label", face->transform(), label, style.fontSize, {0, 0}, size, style.ink);
    return button;
}

}  // namespace kit
}  // namespace scenes
