// MathUtils: number, text and enum shortcuts used across the game.
//
// Number lists in remote texts are split at one separator; every part must be
// a decimal integer (surrounding white space and a sign allowed). An empty or
// non-numeric part, or one that overflows 32 bits, fails the whole read: the
// parsers answer nullopt and the caller picks its fallback.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Gradient.h"

class MathUtils {
public:
    static float ClampUnit(float t);
    // Linear remap, not clamped; fromMax must differ from fromMin.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
    // a / b clamped to [0, 1]; 0 when b is 0.
    static float Ratio01(float a, float b);
    // a into [0, m) for m > 0 (-1 gives m - 1); m = 0 gives a unchanged.
    static int PositiveMod(int a, int m);

    // Nothing but white space (or nothing at all).
    static bool IsBlank(std::string_view text);
    // One decimal integer, the whole text (white space around and a sign allowed).
    static std::optional<int> ParseInt(std::string_view text);
    // The parts between separators; empty parts stay in place, none are trimmed.
    static std::vector<std::string_view> SplitParts(std::string_view text, char separator);
    static std::optional<std::vector<int>> ParseIntList(std::string_view text, char separator);
    // With two or more numbers: the engine's random integer from the first to
    // the second, both included; with fewer, 0; nullopt when the text is no list.
    static std::optional<int> RandomInRangeString(std::string_view text, char separator);
    // The same draw for a list already read.
    static int RandomInRange(const std::vector<int>& numbers);

    static engine::Color ColorWithAlpha(const engine::Color& color, float alpha);
    // The colour, fully opaque, along the whole gradient.
    static engine::Gradient SolidGradient(const engine::Color& color);
    static std::vector<engine::Vec3> ToVector3Array(const std::vector<engine::Vec2>& points);
    // The tween, its completion now running the callback it had before (if
    // any) and then deactivating the object (unless the object is gone).
    template <class T>
    static T DisableObjOnComplete(T tween, engine::GameObject* object);
};

template <class T>
T MathUtils::DisableObjOnComplete(T tween, engine::GameObject* object) {
    engine::TweenCallback before = tween.GetOnComplete();
    engine::Ref<engine::GameObject> target(object);
    return tween.OnComplete([before = std::move(before), target] {
        if (before) before();
        if (engine::GameObject* go = target.get()) go->SetActive(false);
    });
}
