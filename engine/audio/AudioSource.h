// AudioSource: plays one clip at a time, in 2D or placed in the world (3D),
// into a mixer group or straight to the output. Play state advances with the
// audio clock of the software mixer, so it is exact in headless runs too.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

// How a 3D source fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, held from maxDistance on
    Linear,       // full at minDistance, silent at maxDistance
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Setting another clip stops the source.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float v);  // 0 to 1
    float pitch() const { return pitch_; }
    static constexpr float kMaxPitch = 10;  // keeps the resampler's step sane
    void SetPitch(float p);                 // -10 to 10; negative plays backwards
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // 0 is the most important; past the real-voice limit the least important play silently on.
    int priority() const { return priority_; }
    void SetPriority(int p);  // 0 to 256
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    // Spatial settings: blend 0 is plain 2D, 1 fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float b);
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float d);  // 0 to 5; kept for the settings, no pitch shift is applied
    float spread() const { return spread_; }
    void SetSpread(float degrees);  // 0 (a point) to 360
    AudioRolloffMode rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);

    // Starts from the beginning (or restarts); on a source that is not active
    // and enabled it logs a warning and does nothing.
    void Play();
    // Starts after `delay` seconds of the audio clock.
    void PlayDelayed(float delay);
    // Starts when the audio clock (AudioSettings::dspTime) reaches `dspTime`.
    void PlayScheduled(double dspTime);
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until the clip ends or Stop, including a wait for a delayed start.
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Scheduled; }

    // Playback position in seconds (and in frames) of the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const { return static_cast<int>(position_); }
    void SetTimeSamples(int frames);

    void OnDisable() override;

private:
    friend struct AudioMixing;
    enum class State { Stopped, Scheduled, Playing, Paused };
    void Begin(double startDspTime);  // -1: at once
    void Halt();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, mute_ = false;
    int priority_ = 128;
    float spatialBlend_ = 0, dopplerLevel_ = 1, spread_ = 0;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1, maxDistance_ = 500;

    // Voice state, moved by the software mixer.
    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    double position_ = 0;    // frames into the clip
    double startTime_ = -1;  // audio-clock time of a scheduled start
    std::uint64_t playOrder_ = 0;
    float lastGain_[2] = {-1, -1};  // per-channel gain of the previous block, for a ramp
};

}  // namespace engine
