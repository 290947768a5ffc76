// Utilities: everyday scene work (creating and layering objects), random
// integers from a Mersenne-twister source, text escaping, Roman numerals and a
// few geometry formulas.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
class Gradient;
}  // namespace engine

class MTRandom;

class Utilities {
public:
    // [SECTION] Scene objects
    static engine::GameObject* CreateObject(const engine::Template& t, std::string_view layerName);
    static engine::GameObject* CreateObject(const engine::Template& t, engine::Transform* parent,
                                            bool keepWorldPosition, std::string_view layerName);
    static engine::GameObject* CreateObject(const engine::Template& t, const engine::Vec3& position,
                                            const engine::Quat& rotation, std::string_view layerName);
    static engine::GameObject* CreateEmptyObject(const std::string& name, engine::Transform* parent,
                                                 bool keepWorldPosition, std::string_view layerName);
    // Nothing for an empty name; else the named layer on the whole hierarchy.
    static void SetLayer(engine::GameObject* object, std::string_view layerName);
    // The object and every descendant, inactive ones included.
    static void SetLayer(engine::GameObject* object, int layer);
    // Under the parent at local zero with the given scale, on the "UI" layer.
    static engine::GameObject* LoadObjectOnUI(const engine::Template& t, engine::Transform* parent,
                                              const engine::Vec3& localScale);

    // The viewport point of a world point in one camera, back into a world
    // point by the other (its distance in front of the camera carried over).
    static engine::Vec3 WorldToWorld(const engine::Vec3& point, const engine::Camera& from, const engine::Camera& to);
    // WorldToWorld from the main camera to the camera on the first object with
    // the tag; the point unchanged (logged) when either camera is missing.
    static engine::Vec3 WorldToAnotherCameraWorld(const engine::Vec3& point, std::string_view tag);

    // [SECTION] Randomness
    // min + (n mod (max - min + 1)) with n the generator's next Next(); both
    // ends included. max < min is the caller's error: logged, min returned.
    static int RandomRange(MTRandom& generator, int min, int max);
    // Steps of 1 / (10 n) between min and max.
    static float RandomRangeF(MTRandom& generator, float min, float max, int n);
    // The engine's random integer in [0, 2) is 0.
    static bool CoinFlip();
    // The generator's next integer is divisible by 3: true one time in three.
    static bool CoinFlip(MTRandom& generator);

    // [SECTION] Text
    // JSON-style escaping of UTF-8 text (control characters, quotes,
    // backslashes, U+2028/U+2029, lone surrogates and "</").
    static std::string EscapeString(std::string_view text);
    // Empty for n <= 0.
    static std::string ToRomanNumeral(int n);
    // Every part a decimal integer; nullopt when one is not.
    static std::optional<std::vector<int>> Split(std::string_view text, char separator);
    static std::string Red(std::string_view value);
    static std::string Green(std::string_view value);

    // [SECTION] Gradients
    // Keys at every colour and alpha time of both gradients (in gathering
    // order), each the colour blend of a and b at that time.
    static engine::Gradient LerpGradient(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpGradientNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpGradientNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);

    // [SECTION] Geometry
    static engine::Vec3 GetQuadraticCoordinates(float t, const engine::Vec3& p0, const engine::Vec3& p1,
                                                const engine::Vec3& p2);
    // The launch velocity that reaches `to` over an apex `height` above `from`
    // under a (negative) gravity; the target must lie at or below the apex.
    static engine::Vec3 CalculateLaunchVelocity(const engine::Vec3& from, const engine::Vec3& to, float height,
                                                float gravity);

    static const std::vector<std::string>& romanNumerals();
    static const std::vector<int>& numerals();
};
