// AnimationClip: a timeline of a given length that moves bones (position,
// rotation in degrees, scale per axis), switches objects on and off, sets
// material values through property blocks, and raises events by method name
// at given times. Paths name objects below the animator's object ("Hips/Spine";
// empty for the animator's object itself).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AnimationCurve.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,  // local Euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,         // above 0.5: the object is active
    MaterialFloat,  // a float of the renderer's property block
    MaterialColorR,
    MaterialColorG,
    MaterialColorB,
    MaterialColorA,
};

struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string materialProperty;  // for the Material* kinds
    bool operator==(const AnimationBinding&) const = default;

    // Reads "position.x", "rotation.z", "scale.y", "active", "material._Alpha"
    // or "material._Color.a"; false for anything else.
    static bool Parse(const std::string& text, AnimationBinding& out);
};

struct AnimationCurveBinding {
    AnimationBinding binding;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::optional<int> intParameter;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Time within the clip after `t` seconds of play (wrapped when looping,
    // held at the end otherwise).
    float ClipTime(double t) const;
};

}  // namespace engine
