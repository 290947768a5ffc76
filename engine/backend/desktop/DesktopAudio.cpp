#include "engine/backend/desktop/DesktopAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/PulseCounter.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
void Callback(void*, Uint8* stream, int bytes) {
    AudioSystem::MixInto(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

// The ALSA library prints its own lines to stderr when it finds no card; the
// one line that matters ("no sound device") is ours. SDL loads the library at
// run time, so we do the same to hand it a handler that stays quiet.
void QuietAlsaHandler(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(QuietAlsaHandler);
    // The library stays loaded: SDL's own load of it shares this handler.
}
}  // namespace

DesktopAudio::~DesktopAudio() {
    if (listener_) AudioSettings::configurationChanged().Remove(listener_);
    Close();
    if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopAudio::Open() {
    if (device_) return true;
    SilenceAlsa();
    if (subsystemOpen_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemOpen_ = false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // A machine without sound is a normal place to play: one info line.
        AudioSystem::ReportSilent(Str("no sound device (", SDL_GetError(), "); the game runs silent"));
        return false;
    }
    const AudioConfiguration config = AudioSettings::GetConfiguration();
    SDL_AudioSpec want{}, have{};
    want.freq = config.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(config.dspBufferSize);
    want.callback = Callback;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        AudioSystem::ReportSilent(Str("no sound device (", SDL_GetError(), "); the game runs silent"));
        // Quitting the subsystem waits for SDL's device-watching thread, which
        // sleeps in tenths of a second: at start that is a frame's worth of
        // waiting for nothing. It is quit with the object instead.
        subsystemOpen_ = true;
        return false;
    }
    AudioSystem::AttachDevice(have.freq, have.samples);
    SDL_PauseAudioDevice(device_, 0);
    if (!listener_) {
        // A new audio configuration reopens the device with it.
        listener_ = AudioSettings::configurationChanged().Add([this] {
            if (!device_) return;
            Close();
            Open();
        });
    }
    Log::Info("audio", Str("sound device open at ", have.freq, " Hz on ", SDL_GetCurrentAudioDriver()));
    return true;
}

void DesktopAudio::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    device_ = 0;
    AudioSystem::DetachDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

DesktopHaptics::DesktopHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            haptic_ = h;
        else
            SDL_HapticClose(h);
    }
    if (haptic_) Log::Info("haptics", "rumble device found");
}

DesktopHaptics::~DesktopHaptics() {
    if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool DesktopHaptics::IsHapticFeedbackEnabled() { return Haptics::pulseCounter().IsHapticFeedbackEnabled(); }

bool DesktopHaptics::PerformHapticFeedback() {
    // The counter always sees the pulse, so a window session can be checked too.
    const bool counted = Haptics::pulseCounter().PerformHapticFeedback();
    if (haptic_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), 0.5f, 30);
    return counted;
}

}  // namespace engine
