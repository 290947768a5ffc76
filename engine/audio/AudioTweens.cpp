/*
 * Builds tweens by giving To a getter and a setter over a source's volume or a mixer parameter; a
 * null object yields an empty Tween.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

Tween Fade(AudioSource* source, float end, float duration) {
    if (!source) return {};
    return To(
        source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, end, duration);
}

Tween SetFloat(const std::shared_ptr<AudioMixer>& mixer, const std::string& parameter, float end, float duration) {
    if (!mixer) return {};
    auto get = [mixer, parameter] {
        float v = 0;
        mixer->GetFloat(parameter, v);
        return v;
    };
    auto set = [mixer, parameter](float v) { mixer->SetFloat(parameter, v); };
    // The target is the bare address; the shared_ptr copies in both lambdas keep it valid.
    return To(get, set, end, duration).SetTarget(static_cast<const void*>(mixer.get()));
}

}  // namespace engine::tween
