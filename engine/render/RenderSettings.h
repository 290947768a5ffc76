// RenderSettings: scene-wide drawing values (ambient light, fog).
#pragma once
#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& c);
    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& c);
    static float fogDensity();
    static void SetFogDensity(float d);
    static void Reset();
};

}  // namespace engine
