#include "audio/Sounds.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTweens.h"

void Sounds::TweenParameter(const char* parameter, float target, float duration) {
    // No tween stops an earlier one: overlapping tweens each write on their update.
    // Real time: the screens that muffle the music also open over the stopped
    // pause, where a game-time tween would never move.
    if (mixer) engine::tween::SetFloat(mixer, parameter, target, duration).SetTimeMode(engine::TimeMode::Real);
}

void Sounds::SetMusicEnabled(bool on) { TweenParameter(kMusicVolume, on ? kOnDecibels : kOffDecibels, 1.f); }
void Sounds::SetMasterEnabled(bool on) { TweenParameter(kMasterVolume, on ? kOnDecibels : kOffDecibels, 1.f); }
void Sounds::MuffleMusic() { TweenParameter(kMusicMuffler, kMuffledCutoff, 0.25f); }
void Sounds::UnmuffleMusic() { TweenParameter(kMusicMuffler, kOpenCutoff, 0.25f); }

const std::vector<std::pair<std::string, Sounds::Slot>>& Sounds::Slots() {
    static const std::vector<std::pair<std::string, Slot>> slots = {
#define QS_SOUND_ENTRY(name) {#name, &Sounds::name},
        QS_SOUND_SLOTS(QS_SOUND_ENTRY)
#undef QS_SOUND_ENTRY
    };
    return slots;
}
