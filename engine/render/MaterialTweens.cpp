/*
 * Builds tweens that drive a named value of a material, or a projector's size, towards an end
 * value. The material functions pick a helper for float, colour, vector or alpha; the helper
 * supplies a getter and a setter, and Named wraps the pair for both material kinds. Values are
 * written into the material object itself, so all renderers sharing it show the change.
 */
#include "engine/render/MaterialTweens.h"

#include <memory>

#include "engine/render/Projector.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

// Both kinds of material read and write values by name the same way; only
// what a missing colour reads as differs, and a tween starts from a set one.
template <class M, class T, class Get, class Put>
Tween Named(const std::shared_ptr<M>& material, T end, float duration, Get get, Put put) {
    // The tween holds the material weakly, so a running tween doesn't keep it alive: once the last
    // owner lets go, the getter returns T{} and the setter does nothing.
    std::weak_ptr<M> weak = material;
    Tween t = To(
        [weak, get]() -> T {
            auto m = weak.lock();
            return m ? get(*m) : T{};
        },
        [weak, put](T v) {
            if (auto m = weak.lock()) put(*m, v);
        },
        end, duration);
    // The target is given as a bare address; reads and writes of the material go through the weak
    // pointer instead.
    return t.SetTarget(static_cast<const void*>(material.get()));
}

template <class M>
Tween FloatOf(const std::shared_ptr<M>& m, std::string p, float end, float duration) {
    // The name is copied into both lambdas, which outlive this call.
    return Named(
        m, end, duration, [p](const M& x) { return x.GetFloat(p); }, [p](M& x, float v) { x.SetFloat(p, v); });
}
template <class M>
Tween ColorOf(const std::shared_ptr<M>& m, std::string p, Color end, float duration) {
    return Named(
        m, end, duration, [p](const M& x) { return x.GetColor(p); }, [p](M& x, Color v) { x.SetColor(p, v); });
}
template <class M>
Tween VectorOf(const std::shared_ptr<M>& m, std::string p, Vec4 end, float duration) {
    return Named(
        m, end, duration, [p](const M& x) { return x.GetVector(p); }, [p](M& x, Vec4 v) { x.SetVector(p, v); });
}
template <class M>
Tween FadeOf(const std::shared_ptr<M>& m, std::string p, float end, float duration) {
    return Named(
        m, end, duration, [p](const M& x) { return x.GetColor(p).a; },
        [p](M& x, float a) {
            // The colour is read again at each write, so changes made elsewhere to its red, green
            // and blue survive the fade. With (1, 0.5, 0, 1) stored, a = 0.25 writes (1, 0.5, 0,
            // 0.25).
            Color c = x.GetColor(p);
            c.a = a;
            x.SetColor(p, c);
        });
}

}  // namespace

Tween MaterialFloat(const MaterialPtr& m, std::string p, float end, float d) {
    return FloatOf(m, std::move(p), end, d);
}
Tween MaterialColor(const MaterialPtr& m, std::string p, Color end, float d) {
    return ColorOf(m, std::move(p), end, d);
}
Tween MaterialVector(const MaterialPtr& m, std::string p, Vec4 end, float d) {
    return VectorOf(m, std::move(p), end, d);
}
Tween MaterialVector(const UIMaterialPtr& m, std::string p, Vec4 end, float d) {
    return VectorOf(m, std::move(p), end, d);
}
Tween MaterialFade(const MaterialPtr& m, float end, float d, std::string p) { return FadeOf(m, std::move(p), end, d); }
Tween MaterialFade(const UIMaterialPtr& m, float end, float d, std::string p) {
    return FadeOf(m, std::move(p), end, d);
}

Tween ProjectorSize(Projector* projector, float end, float duration) {
    return To(
        projector, [projector] { return projector->orthographicSize; },
        [projector](float v) { projector->orthographicSize = v; }, end, duration);
}

}  // namespace engine::tween
