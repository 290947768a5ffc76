/*
 * Mixes the listed voices block by block, through their mixer groups, into stereo output and
 * advances the audio clock by the frames mixed. Once per engine frame, FrameUpdate either tops up
 * the ring that the device callback empties through MixInto, or, with no device, turns elapsed
 * time into frames for a capture sink or for silent time keeping. RenderBlocks splits the request
 * and RenderBlock does the work, with AudioMixing reaching into the private state of AudioSource.
 * The shared State has no lock and belongs to the mixing thread; the callback path uses just the
 * ring and the underrun counter.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// [SECTION] State
// [SECTION] Spatial gains
// [SECTION] One voice
// [SECTION] Blocks
// [SECTION] Frame and device
// [SECTION] Bookkeeping

namespace engine {

// [SECTION] State

namespace {

// Upper limit on how far FrameUpdate can mix ahead: about 0.37 seconds at 44100 Hz.
constexpr std::size_t kRingFrames = 16384;
constexpr double kLeadSeconds = 0.05;  // mixed ahead of the device, beyond one callback

struct State {
    AudioConfiguration config;
    std::vector<AudioSource*> voices;
    std::vector<std::weak_ptr<AudioMixer>> mixers;
    std::vector<AudioListener*> listeners;
    std::uint64_t playOrder = 0;

    // The audio clock: seconds before the current rate, plus frames at it.
    double clockBase = 0;
    // A whole number, so adding block after block gathers no rounding error.
    std::int64_t clockFrames = 0;
    int clockRate = 44100;

    double frameDebt = 0;  // fractional frames owed to the clock by headless frames
    std::function<void(const float*, int)> capture;
    std::vector<float> scratch;

    // Device side.
    bool device = false;
    int deviceRate = 0;
    int deviceFrames = 0;
};

State& S() {
    static State* s = new State;  // never destroyed: sources may outlive static teardown
    return *s;
}

AudioRingBuffer& Ring() {
    static AudioRingBuffer* ring = new AudioRingBuffer(kRingFrames);
    return *ring;
}

std::atomic<std::uint64_t> gUnderruns{0};
std::atomic<bool> gDeviceOpen{false};
bool gSilentLogged = false;

void SetClockRate(int rate) {
    State& s = S();
    if (rate == s.clockRate) return;
    // Banks the time counted at the old rate so that the clock does not jump. After 88200 frames
    // at 44100 Hz the base becomes 2.0, and counting restarts from zero at the new rate.
    s.clockBase += static_cast<double>(s.clockFrames) / s.clockRate;
    s.clockFrames = 0;
    s.clockRate = rate;
}

}  // namespace

// The mixing steps reach into the voice state of AudioSource, whose friend this is.
struct AudioMixing {
    struct Gains {
        float left, right;
    };

    // [SECTION] Spatial gains


    static float Rolloff(const AudioSource& src, float distance) {
        const float lo = std::max(0.f, src.minDistance());
        const float hi = src.maxDistance();
        if (distance <= lo) return 1.f;
        if (src.rolloffMode() == AudioRolloffMode::Linear) {
            if (hi <= lo) return 0.f;
            return std::clamp((hi - distance) / (hi - lo), 0.f, 1.f);
        }
        // With a minimum of 1 and a maximum of 500, distance 4 gives 0.25, and anything beyond 500
        // stays at 0.002.
        const float d = std::min(distance, std::max(hi, lo));
        return d > 0 ? std::min(1.f, lo / d) : 1.f;
    }

    static Gains TargetGains(const AudioSource& src, bool audible) {
        if (!audible || src.mute()) return {0, 0};
        float volume = src.volume();
        float pan = 0;
        const float blend = src.spatialBlend();
        if (blend > 0) {
            // With no listener enabled, the ears sit at the world origin.
            Vec3 ears{0, 0, 0}, right = math::Right();
            if (AudioListener* l = AudioSystem::listener()) {
                ears = l->transform()->position();
                right = l->transform()->right();
            }
            const Vec3 offset = src.transform()->position() - ears;
            const float distance = glm::length(offset);
            volume *= math::Lerp(1.f, Rolloff(src, distance), blend);
            // A source on top of the listener has no direction; skipping it avoids a division by
            // zero and leaves the pan centred.
            if (distance > 1e-4f) {
                // Spread widens the source: 180 degrees centres it, 360 swaps the sides.
                const float narrow = std::cos(src.spread() * 0.5f * math::kDeg2Rad);
                // Pan runs from -1 (left) to 1 (right). A point source directly to the right at
                // full blend gives 1, which silences the left channel and leaves the right at full
                // volume.
                pan = glm::dot(offset / distance, right) * narrow * blend;
            }
        }
        // Balance law: the near side stays at full level, the far side fades.
        return {volume * std::min(1.f, 1.f - pan), volume * std::min(1.f, 1.f + pan)};
    }

    // [SECTION] One voice

    static void Finish(AudioSource& src) {
        // Leaves the voice in the list on purpose: ResetState and StopAll call this while
        // iterating over it. They and RenderBlock clear the list afterwards.
        src.state_ = AudioSource::State::Stopped;
        src.position_ = 0;
    }

    // Moves the position without sound; false when the clip ended.
    static bool Skip(AudioSource& src, const AudioClip& clip, double step, int frames) {
        const double length = clip.samples();
        double pos = src.position_ + step * frames;
        if (pos >= length || pos < 0) {
            if (!src.loop()) return false;
            // The remainder keeps its sign, hence the correction below. In a clip of 100 frames,
            // 115 wraps to 15 and -5 wraps to 95.
            pos = std::fmod(pos, length);
            if (pos < 0) pos += length;
        }
        src.position_ = pos;
        return true;
    }

    // Adds the voice into `dst` (interleaved stereo) from frame `offset` on; false when the clip ended.
    static bool Mix(AudioSource& src, const AudioClip& clip, double step, float* dst, int offset, int frames,
                    Gains from, Gains to) {
        const int length = clip.samples();
        const int channels = clip.channels();
        const float* data = clip.data().data();
        const int count = frames - offset;
        const float dl = (to.left - from.left) / static_cast<float>(count);
        const float dr = (to.right - from.right) / static_cast<float>(count);
        float gl = from.left, gr = from.right;
        double pos = src.position_;
        for (int i = offset; i < frames; ++i) {
            gl += dl;
            gr += dr;
            const int at = std::clamp(static_cast<int>(pos), 0, length - 1);
            const float frac = static_cast<float>(pos - at);
            int next = at + 1;
            // The frame after the last one is the first when looping, which keeps the seam smooth;
            // otherwise the last frame is repeated so that the read stays inside the data.
            if (next >= length) next = src.loop() ? 0 : at;
            float l, r;
            if (channels == 1) {
                l = r = data[at] + (data[next] - data[at]) * frac;
            } else {
                l = data[2 * at] + (data[2 * next] - data[2 * at]) * frac;
                r = data[2 * at + 1] + (data[2 * next + 1] - data[2 * at + 1]) * frac;
            }
            dst[2 * i] += l * gl;
            dst[2 * i + 1] += r * gr;
            pos += step;
            if (pos >= length || pos < 0) {
                // The position is not stored here, since the caller answers false with Finish,
                // which resets it.
                if (!src.loop()) return false;
                while (pos >= length) pos -= length;
                while (pos < 0) pos += length;
            }
        }
        src.position_ = pos;
        return true;
    }

    // Plays one voice over a block that starts at clock time `blockTime`.
    static void RunVoice(AudioSource& src, float* dst, int frames, double blockTime, int rate, bool audible) {
        int offset = 0;
        if (src.state_ == AudioSource::State::Scheduled) {
            // Start time as a frame within this block: 0.01 seconds after blockTime at 44100 Hz is
            // frame 441, so the first 441 frames get nothing from this voice.
            const double startFrame = (src.startTime_ - blockTime) * rate;
            if (startFrame >= frames) return;
            // Rounds up so that the voice does not start early; a start already in the past gives
            // a negative frame and begins at 0.
            offset = std::max(0, static_cast<int>(std::ceil(startFrame)));
            src.state_ = AudioSource::State::Playing;
        }
        const AudioClip* clip = src.clip().get();
        if (!clip || clip->samples() == 0) {
            Finish(src);
            return;
        }
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into a 44100 Hz mix moves 0.5
        // each time, and pitch -1 moves -0.5.
        const double step = static_cast<double>(src.pitch()) * clip->frequency() / rate;
        const Gains to = TargetGains(src, audible);
        const Gains from = src.lastGain_[0] < 0 ? to : Gains{src.lastGain_[0], src.lastGain_[1]};
        src.lastGain_[0] = to.left;
        src.lastGain_[1] = to.right;
        // The old gains count too: a voice that was just muted or lost its real slot is mixed for
        // one more block to ramp down to zero instead of clicking.
        const bool silent = to.left == 0 && to.right == 0 && from.left == 0 && from.right == 0;
        const bool going = (dst && !silent) ? Mix(src, *clip, step, dst, offset, frames, from, to)
                                            : Skip(src, *clip, step, frames - offset);
        if (!going) Finish(src);
    }

    static void ResetState() {
        State& s = S();
        // The sources outlive this reset, so they must be marked stopped before the list that
        // names them is replaced.
        for (AudioSource* v : s.voices) Finish(*v);
        s = State{};
        // Drain moves the reader's index, which belongs to the device callback while a device is
        // open.
        if (!gDeviceOpen.load()) Ring().Drain();
    }

    // [SECTION] Blocks

    static void RenderBlock(float* out, int frames) {
        State& s = S();
        const int rate = AudioSystem::outputSampleRate();
        // Must come before the frames of this block are counted, or they would be added at the old
        // rate.
        SetClockRate(rate);
        const double blockTime = AudioSystem::dspTime();

        // Strong references keep each mixer and its group buffers alive until the block is
        // finished.
        std::vector<std::shared_ptr<AudioMixer>> mixers;
        // A voice routed into a mixer the registry lost (an engine reset) still reaches the output.
        for (const AudioSource* v : s.voices)
            if (const auto& group = v->outputAudioMixerGroup())
                AudioSystem::RegisterMixer(group->audioMixer()->shared_from_this());
        std::erase_if(s.mixers, [](const std::weak_ptr<AudioMixer>& m) { return m.expired(); });
        if (out) {
            std::fill(out, out + 2 * frames, 0.f);
            for (const auto& weak : s.mixers)
                if (auto m = weak.lock()) {
                    // Sizes and clears the group buffers before any voice takes a pointer into
                    // them.
                    for (const auto& g : m->groups()) g->BeginBlock(frames);
                    mixers.push_back(std::move(m));
                }
        }

        // The most important voices are heard; the rest keep time silently.
        std::vector<AudioSource*> order = s.voices;
        std::stable_sort(order.begin(), order.end(), [](const AudioSource* a, const AudioSource* b) {
            // Lower numbers come first; between equals, the voice that started earlier keeps its
            // place.
            return a->priority() != b->priority() ? a->priority() < b->priority() : a->playOrder_ < b->playOrder_;
        });
        int heard = 0;
        for (AudioSource* v : order) {
            // A scheduled voice takes a real slot only in the block where it starts, not while it
            // waits.
            const bool audible =
                v->state_ == AudioSource::State::Playing || (v->startTime_ - blockTime) * rate < frames;
            const bool real = audible && heard < s.config.numRealVoices;
            if (real) ++heard;
            float* dst = nullptr;
            if (out) dst = v->outputAudioMixerGroup() ? v->outputAudioMixerGroup()->buffer().data() : out;
            RunVoice(*v, dst, frames, blockTime, rate, real);
        }
        std::erase_if(s.voices, [](const AudioSource* v) { return !v->isPlaying(); });

        if (out) {
            for (const auto& m : mixers) {
                const auto& groups = m->groups();
                // Runs backwards so that children add into their parent's buffer before the parent
                // is finished; this relies on groups() listing each parent ahead of its children.
                for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
                    AudioMixerGroup* g = it->get();
                    g->FinishBlock(g->parent() ? g->parent()->buffer().data() : out, frames, rate);
                }
            }
            for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
        }
        // Advanced last, so that every voice in the block is placed against the same blockTime,
        // and also when there is no output.
        s.clockFrames += frames;
    }

    static void RenderBlocks(float* out, int frames) {
        const int block = std::max(16, S().config.dspBufferSize);
        for (int done = 0; done < frames;) {
            // With blocks of 1024, a request for 2500 frames runs as 1024, 1024 and 452.
            const int n = std::min(block, frames - done);
            RenderBlock(out ? out + 2 * done : nullptr, n);
            done += n;
        }
    }
};

// [SECTION] Frame and device

void AudioSystem::Install() {
    // Many entry points call this, so the guard keeps the hooks from being added twice, which
    // would mix twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddPhaseHook(
        FramePhase::Audio, [] { FrameUpdate(Time::unscaledDeltaTime()); }, PhaseOrder::kAudioMixer);
    Engine::resetting().Add([] { AudioMixing::ResetState(); });
}

void AudioSystem::Render(float* out, int frames) {
    if (frames > 0) AudioMixing::RenderBlocks(out, frames);
}

void AudioSystem::Advance(int frames) {
    if (frames > 0) AudioMixing::RenderBlocks(nullptr, frames);
}

void AudioSystem::FrameUpdate(float unscaledDelta) {
    State& s = S();
    if (s.device) {
        // One callback plus the lead: 1024 frames at 48000 Hz gives 1024 + 2400 = 3424.
        const std::size_t target = static_cast<std::size_t>(s.deviceFrames + kLeadSeconds * s.deviceRate);
        const std::size_t have = Ring().Available();
        if (have >= target) return;
        // Capped at the free space. Only this side writes, so the room can only grow meanwhile and
        // the Write below takes everything.
        const int frames = static_cast<int>(std::min(target, Ring().capacity()) - have);
        s.scratch.resize(static_cast<std::size_t>(frames) * 2);
        AudioMixing::RenderBlocks(s.scratch.data(), frames);
        Ring().Write(s.scratch.data(), static_cast<std::size_t>(frames));
        return;
    }
    if (!gSilentLogged) ReportSilent("no sound device: the game runs silent");
    s.frameDebt += std::max(0.f, unscaledDelta) * static_cast<double>(outputSampleRate());
    const int frames = static_cast<int>(s.frameDebt);
    // Carries the fraction over: 1/144 second at 44100 Hz is 306.25 frames, so three frames mix
    // 306 and the fourth 307.
    s.frameDebt -= frames;
    if (frames <= 0) return;
    if (s.capture) {
        s.scratch.resize(static_cast<std::size_t>(frames) * 2);
        AudioMixing::RenderBlocks(s.scratch.data(), frames);
        s.capture(s.scratch.data(), frames);
    } else {
        AudioMixing::RenderBlocks(nullptr, frames);
    }
}

void AudioSystem::SetCapture(std::function<void(const float*, int)> sink) { S().capture = std::move(sink); }

void AudioSystem::AttachDevice(int sampleRate, int callbackFrames) {
    Install();
    State& s = S();
    s.device = sampleRate > 0;
    // Becomes the mixing rate through outputSampleRate; the clock switches over at the next block.
    s.deviceRate = sampleRate;
    s.deviceFrames = std::max(0, callbackFrames);
    gDeviceOpen.store(s.device);
    Log::Info("audio", Str("sound device open at ", sampleRate, " Hz, ", callbackFrames, " frames per callback"));
}

void AudioSystem::DetachDevice() {
    State& s = S();
    s.device = false;
    gDeviceOpen.store(false);
    // This acts as the reader, so the device callback must have stopped by now.
    Ring().Drain();
}

bool AudioSystem::hasDevice() { return S().device; }

int AudioSystem::MixInto(float* interleavedStereo, int frames) {
    if (!interleavedStereo || frames <= 0) return 0;
    const std::size_t got = Ring().Read(interleavedStereo, static_cast<std::size_t>(frames));
    if (got < static_cast<std::size_t>(frames)) {
        // Fills the rest with silence: with 600 of 1024 frames ready, frames 600 to 1023 become
        // zero and one underrun is counted.
        std::fill(interleavedStereo + 2 * got, interleavedStereo + 2 * frames, 0.f);
        gUnderruns.fetch_add(1, std::memory_order_relaxed);
    }
    return static_cast<int>(got);
}

std::uint64_t AudioSystem::underruns() { return gUnderruns.load(std::memory_order_relaxed); }

// [SECTION] Bookkeeping

int AudioSystem::voiceCount() { return static_cast<int>(S().voices.size()); }

void AudioSystem::RegisterMixer(const std::shared_ptr<AudioMixer>& mixer) {
    Install();
    auto& mixers = S().mixers;
    for (const auto& m : mixers)
        if (m.lock() == mixer) return;
    mixers.push_back(mixer);
}

void AudioSystem::AddVoice(AudioSource* source) {
    auto& v = S().voices;
    // Restarting a playing source adds it again; a second entry would mix it twice and advance it
    // at double speed.
    if (std::find(v.begin(), v.end(), source) == v.end()) v.push_back(source);
}

void AudioSystem::RemoveVoice(AudioSource* source) { std::erase(S().voices, source); }

void AudioSystem::StopAll() {
    State& s = S();
    for (AudioSource* v : s.voices) AudioMixing::Finish(*v);
    s.voices.clear();
}

void AudioSystem::ListenerEnabled(AudioListener* listener) {
    Install();
    // Removing it first prevents duplicates and moves a listener enabled again to the back, where
    // listener() looks.
    ListenerDisabled(listener);
    S().listeners.push_back(listener);
}

void AudioSystem::ListenerDisabled(AudioListener* listener) { std::erase(S().listeners, listener); }

AudioListener* AudioSystem::listener() {
    const auto& l = S().listeners;
    // The latest enabled listener wins; when it is disabled, the one before it takes over.
    return l.empty() ? nullptr : l.back();
}

std::uint64_t AudioSystem::NextPlayOrder() { return ++S().playOrder; }

int AudioSystem::outputSampleRate() {
    const State& s = S();
    return s.device ? s.deviceRate : s.config.sampleRate;
}

double AudioSystem::dspTime() {
    const State& s = S();
    return s.clockBase + static_cast<double>(s.clockFrames) / s.clockRate;
}

AudioConfiguration AudioSystem::configuration() { return S().config; }
// Stored without checks; AudioSettings::Reset validates the ranges before calling this.
void AudioSystem::SetConfiguration(const AudioConfiguration& config) { S().config = config; }

void AudioSystem::ReportSilent(const std::string& why) {
    if (gSilentLogged) return;
    gSilentLogged = true;
    Log::Info("audio", why);
}

}  // namespace engine
