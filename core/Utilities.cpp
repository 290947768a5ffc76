/*
 * Gathers helpers for creating objects and setting their layers, carrying points between cameras,
 * drawing random numbers, escaping text and computing curves. The creation helpers pass their
 * result through SetLayer, which tolerates a null object, so a failed instantiation comes back as
 * null. The seeded random helpers advance the generator they are given, so the order of calls
 * decides the results.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/MTRandom.h"
#include "core/MathUtils.h"
#include "core/TransformExtensions.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gradient.h"

using engine::GameObject;
using engine::Templates;
using engine::Transform;
using engine::Vec3;

// [SECTION] Scene objects

GameObject* Utilities::CreateObject(const engine::Template& t, std::string_view layerName) {
    return CreateObject(t, nullptr, true, layerName);
}

GameObject* Utilities::CreateObject(const engine::Template& t, Transform* parent, bool keepWorldPosition,
                                    std::string_view layerName) {
    GameObject* made = Templates::Instantiate(t, parent, keepWorldPosition);
    SetLayer(made, layerName);
    return made;
}

GameObject* Utilities::CreateObject(const engine::Template& t, const Vec3& position, const engine::Quat& rotation,
                                    std::string_view layerName) {
    GameObject* made = Templates::Instantiate(t, position, rotation);
    SetLayer(made, layerName);
    return made;
}

GameObject* Utilities::CreateEmptyObject(const std::string& name, Transform* parent, bool keepWorldPosition,
                                         std::string_view layerName) {
    GameObject* made = GameObject::Create(name);
    // Without a parent the object stays at the scene root and keepWorldPosition has no effect.
    if (parent) made->transform()->SetParent(parent, keepWorldPosition);
    SetLayer(made, layerName);
    return made;
}

void Utilities::SetLayer(GameObject* object, std::string_view layerName) {
    // An empty name means the object keeps the layers it was made with.
    if (layerName.empty()) return;
    SetLayer(object, engine::Layers::NameToLayer(layerName));
}

void Utilities::SetLayer(GameObject* object, int layer) {
    if (!object) return;
    // Checked before the recursion, so a bad layer changes nothing in the hierarchy.
    if (layer < 0 || layer >= engine::Layers::kCount) {
        engine::Log::Error("core", engine::Str("A game object can only be in one layer; ", layer, " is none"));
        return;
    }
    TransformExtensions::SetLayerRecursively(object, layer);
}

GameObject* Utilities::LoadObjectOnUI(const engine::Template& t, Transform* parent, const Vec3& localScale) {
    GameObject* made = Templates::Instantiate(t, parent, false);
    if (!made) return nullptr;
    // Scale and position are set after parenting, so both are relative to the parent, and the
    // template's own values for them are replaced.
    made->transform()->SetLocalScale(localScale);
    made->transform()->SetLocalPosition({0, 0, 0});
    SetLayer(made, engine::Layers::kUI);
    return made;
}

Vec3 Utilities::WorldToWorld(const Vec3& point, const engine::Camera& from, const engine::Camera& to) {
    // The viewport is the common ground: a point in the middle of the first camera's view comes
    // out in the middle of the second's.
    return to.ViewportToWorldPoint(from.WorldToViewportPoint(point));
}

Vec3 Utilities::WorldToAnotherCameraWorld(const Vec3& point, std::string_view tag) {
    const engine::Camera* from = engine::Camera::main();
    engine::GameObject* holder = engine::GameObject::FindWithTag(tag);
    const engine::Camera* to = holder ? holder->GetComponent<engine::Camera>() : nullptr;
    // The tagged object may exist without a camera on it; that counts as missing too, and the
    // point goes back unchanged.
    if (!from || !to) {
        engine::Log::Warning("core", engine::Str("No camera to carry a point to for the tag '", tag, "'"));
        return point;
    }
    return WorldToWorld(point, *from, *to);
}

// [SECTION] Randomness

int Utilities::RandomRange(MTRandom& generator, int min, int max) {
    // Widened before subtracting, because max - min can exceed an int. The + 1 makes max itself
    // reachable.
    const long long span = static_cast<long long>(max) - min + 1;
    // Drawn before the range check, so a bad range also uses up one number and the later sequence
    // does not depend on it.
    const int n = generator.Next();
    if (span <= 0) {
        engine::Log::Error("core", engine::Str("RandomRange needs max >= min, got ", min, "..", max));
        return min;
    }
    // For 3..7 the span is 5; a draw of 12 leaves 2, giving 5.
    return static_cast<int>(min + n % span);
}

float Utilities::RandomRangeF(MTRandom& generator, float min, float max, int n) {
    // Results lie on a grid of 1 / (10 * n), so n must be at least 1. Rounding the lower bound up
    // and the upper one down keeps them inside the range: 0.25..1 with n = 1 draws k from 3..10,
    // giving 0.3 to 1.0.
    const float steps = 10.f * static_cast<float>(n);
    const int k =
        RandomRange(generator, static_cast<int>(std::ceil(steps * min)), static_cast<int>(std::floor(steps * max)));
    return static_cast<float>(k) / steps;
}

bool Utilities::CoinFlip() { return engine::Random::Range(0, 2) == 0; }

bool Utilities::CoinFlip(MTRandom& generator) { return generator.Next() % 3 == 0; }

// [SECTION] Text

namespace {
// One code point of UTF-8 at `i` (bytes that are no valid start are taken alone).
struct CodePoint {
    std::uint32_t value;
    std::size_t length;
};
// Reads the lead byte for the length and takes six bits from each continuation byte: E2 80 A8
// gives 0x2028. A broken or cut-off sequence yields its first byte alone with length 1, so a
// caller adding the length always moves on. Surrogate values written as three bytes are let
// through, and EscapeString depends on seeing them.
CodePoint Decode(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        // The bounds test comes first, so a sequence cut off by the end of the text is not read
        // past it; bits is used only after this has passed.
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0 && cont(1)) return {((b & 0x1Fu) << 6) | bits(1), 2};
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) return {((b & 0x0Fu) << 12) | (bits(1) << 6) | bits(2), 3};
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3))
        return {((b & 0x07u) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3), 4};
    return {b, 1};
}
bool IsHigh(std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(std::uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

// Copies text while escaping what a quoted JSON string cannot hold, along with a few characters
// that are troublesome inside scripts. It adds no surrounding quotes. Unescaped characters keep
// their original bytes, so other non-ASCII text stays as it is.
std::string Utilities::EscapeString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::uint32_t previous = 0;
    bool previousWasPairedHigh = false;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint cp = Decode(text, i);
        const std::uint32_t c = cp.value;
        // U+2028 and U+2029 count as line ends in older JavaScript, and a slash after '<' could
        // close a script element in HTML. Other slashes stay plain.
        bool escape = c < 32 || c == '"' || c == '\\' || c == 0x2028 || c == 0x2029 || (c == '/' && previous == '<');
        bool pairedHigh = false;
        if (IsHigh(c)) {
            const std::size_t next = i + cp.length;
            pairedHigh = next < text.size() && IsLow(Decode(text, next).value);
            escape = !pairedHigh;
        } else if (IsLow(c)) {
            // The flag tells whether the character just before was a high half that accepted this
            // one as its partner.
            escape = !previousWasPairedHigh;
        }
        if (!escape) {
            out.append(text.substr(i, cp.length));
        } else {
            switch (c) {
                case 8: out += "\\b"; break;
                case 9: out += "\\t"; break;
                case 10: out += "\\n"; break;
                case 12: out += "\\f"; break;
                case 13: out += "\\r"; break;
                case '"': out += "\\\""; break;
                case '/': out += "\\/"; break;
                case '\\': out += "\\\\"; break;
                default: {
                    // Six characters and the terminator fit: values that get here are control
                    // codes, U+2028, U+2029 or lone surrogates, so four hex digits are enough.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                }
            }
        }
        // Both are updated after escaped characters as well, since the next character's test looks
        // at the source text and not at the output.
        previousWasPairedHigh = pairedHigh;
        previous = c;
        i += cp.length;
    }
    return out;
}

const std::vector<std::string>& Utilities::romanNumerals() {
    // Runs parallel to numerals(): the same index must mean the same value, and the order must
    // stay descending for ToRomanNumeral.
    static const std::vector<std::string> kRoman = {"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                    "XL", "X",  "IX", "V",  "IV", "I"};
    return kRoman;
}

const std::vector<int>& Utilities::numerals() {
    static const std::vector<int> kValues = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    return kValues;
}

// Takes the largest value that still fits, again and again: 1994 gives M, CM, XC, IV, thus
// MCMXCIV. The pairs such as CM and IV are table entries of their own, so no subtraction rule is
// needed. Zero and negative numbers give an empty text.
std::string Utilities::ToRomanNumeral(int n) {
    std::string out;
    const auto& values = numerals();
    while (n > 0) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] <= n) {
                out += romanNumerals()[i];
                n -= values[i];
                break;
            }
        }
    }
    return out;
}

std::optional<std::vector<int>> Utilities::Split(std::string_view text, char separator) {
    return MathUtils::ParseIntList(text, separator);
}

std::string Utilities::Red(std::string_view value) { return engine::Str("<color=red>", value, "</color>"); }
std::string Utilities::Green(std::string_view value) { return engine::Str("<color=green>", value, "</color>"); }

// [SECTION] Gradients

namespace {
engine::Gradient LerpGradientKeys(const engine::Gradient& a, const engine::Gradient& b, float t, bool skipAlpha,
                                  bool skipColor) {
    std::vector<float> times;
    auto add = [&times](float time) {
        // Times are matched exactly, so a time shared by both gradients gives one key, while
        // nearly equal times give two.
        if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
    };
    if (!skipColor) {
        for (const auto& k : a.colorKeys()) add(k.time);
        for (const auto& k : b.colorKeys()) add(k.time);
    }
    if (!skipAlpha) {
        for (const auto& k : a.alphaKeys()) add(k.time);
        for (const auto& k : b.alphaKeys()) add(k.time);
    }
    std::vector<engine::GradientColorKey> colors;
    std::vector<engine::GradientAlphaKey> alphas;
    for (float time : times) {
        // Both gradients are evaluated at each time, because one may have no key where the other
        // has. The skip flags choose which key times are sampled.
        const engine::Color c = engine::Color::Lerp(a.Evaluate(time), b.Evaluate(time), t);
        colors.push_back({c, time});
        alphas.push_back({c.a, time});
    }
    return engine::Gradient(colors, alphas);
}
}  // namespace

engine::Gradient Utilities::LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return LerpGradientKeys(a, b, t, false, false);
}
engine::Gradient Utilities::LerpGradientNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return LerpGradientKeys(a, b, t, true, false);
}
engine::Gradient Utilities::LerpGradientNoColor(const engine::Gradient& a, const engine::Gradient& b, float t) {
    return LerpGradientKeys(a, b, t, false, true);
}

// [SECTION] Geometry

Vec3 Utilities::GetQuadraticCoordinates(float t, const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    const float u = 1.f - t;
    // A quadratic Bezier curve: t = 0 gives p0 and t = 1 gives p2, while p1 only pulls the curve.
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    return u * u * p0 + 2.f * t * u * p1 + t * t * p2;
}

// Finds the start velocity of an arc that peaks height above from and comes down at to. Gravity
// must be negative, and height at least 0 and at least the rise from from to to, or a square root
// gets a negative value. The flight time must not be zero either, as it divides the horizontal
// distance.
Vec3 Utilities::CalculateLaunchVelocity(const Vec3& from, const Vec3& to, float height, float gravity) {
    const Vec3 horizontal(to.x - from.x, 0, to.z - from.z);
    const float up = std::sqrt(-2.f * height / gravity);
    const float down = std::sqrt(2.f * (to.y - from.y - height) / gravity);
    const Vec3 vertical = engine::math::Up() * std::sqrt(-2.f * gravity * height);
    // With gravity -10, height 5 and equal ends, rise and fall take 1 second each and the upward
    // speed is 10; a distance of 8 then needs a horizontal speed of 4.
    return horizontal / (up + down) + vertical;
}
