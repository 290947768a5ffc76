// Tween shortcuts for sound: a source's volume and an exposed mixer parameter.
#pragma once
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace engine::tween {

// The source's volume; the source is the target and its destruction kills the tween.
Tween Fade(AudioSource* source, float end, float duration);
// An exposed parameter of a mixer, read when the tween starts. The mixer (an
// asset, kept alive by the tween) is the target; an unknown name tweens from 0
// and writes nowhere.
Tween SetFloat(const std::shared_ptr<AudioMixer>& mixer, const std::string& parameter, float end, float duration);

}  // namespace engine::tween
