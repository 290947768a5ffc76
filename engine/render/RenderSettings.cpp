/*
 * Holds one set of ambient light and fog values for the whole program, created on first use and
 * put back to its defaults by Reset, which the first access hooks to the engine's reset.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct Values {
    Color ambient{0.2f, 0.2f, 0.2f, 1.f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    float fogDensity = 0.01f;
};
Values& V() {
    static Values v;
    static const bool hooked = [] {
        Engine::resetting().Add([] { RenderSettings::Reset(); });
        return true;
    }();
    (void)hooked;
    return v;
}
}  // namespace

Color RenderSettings::ambientLight() { return V().ambient; }
void RenderSettings::SetAmbientLight(const Color& c) { V().ambient = c; }
bool RenderSettings::fog() { return V().fog; }
void RenderSettings::SetFog(bool on) { V().fog = on; }
Color RenderSettings::fogColor() { return V().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { V().fogColor = c; }
float RenderSettings::fogDensity() { return V().fogDensity; }
void RenderSettings::SetFogDensity(float d) { V().fogDensity = d; }
// The defaults live only in the initialisers of Values, so a field added there is reset too.
void RenderSettings::Reset() { V() = Values(); }

}  // namespace engine
