// SoundEffect: one sound of the game (a data asset): its clips and the rules
// for playing them. Game code calls Play; the effect takes a pooled source of
// the audio manager, sets it up and starts it. The run-time fields are shared
// by every caller of the same asset, so spacing, clip order and the instance
// limit are global to the effect. All times are real time since start-up.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine
struct SoundSettings3D;

enum class ClipOrder { Random = 0, RandomNonLast = 1, SequentialAutoReset = 2 };

enum class ConcurrencyLimitMode {
    None = 0,          // no limit
    DontPlay = 1,      // a play beyond the limit is dropped
    RestartOldest = 2  // a play beyond the limit takes over the effect's oldest instance
};

class SoundEffect {
public:
    explicit SoundEffect(std::string name = "SoundEffect");

    // [SECTION] Authored
    float volume = 1;
    float minDelay = 0;  // seconds between two accepted plays
    ConcurrencyLimitMode concurrentLimit = ConcurrencyLimitMode::None;
    int maxConcurrentSounds = 1;  // 0: no limit
    float sequentialResetTime = 1;
    ClipOrder mode = ClipOrder::Random;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::shared_ptr<engine::AudioMixerGroup> mixerAttach;
    bool looping = false;
    bool pitchRange = false;
    float pitch = 1;
    engine::Vec2 pitchSlider{1, 1};
    bool playDelayed = false;
    engine::Vec2 playDelayedSlider{1, 1};
    int priority = 0;
    std::shared_ptr<SoundSettings3D> soundSettings3D;

    // [SECTION] Run-time state
    int lastIndex = -1;
    float nextResetTime = 0;
    float lastPlayTime = 0;

    const std::string& name() const { return name_; }
    // The asset is loaded: its spacing starts afresh.
    void OnEnable() { lastPlayTime = 0; }

    // 2D play of a clip chosen by `mode`; the source that started, or none when refused.
    engine::AudioSource* Play(float volumeFactor = 1, engine::AudioSource* source = nullptr);
    // 2D play of clip `index` (the last clip when past the end).
    engine::AudioSource* PlayClip(int index, float volumeFactor = 1, engine::AudioSource* source = nullptr);
    // 3D play at a world position.
    void Play3D(const engine::Vec3& position, float volumeFactor = 1, engine::AudioSource* source = nullptr);

    // The clip a play would use now, by `mode` (moves the sequential state).
    int ChooseClip();

private:
    bool WarnIfEmpty() const;
    void SetupAndStart(engine::AudioSource& source, int index, float volumeFactor);
    engine::AudioSource* PooledSource(bool spatial);

    std::string name_;
};
