/*
 * Checks and applies audio settings on behalf of AudioSystem, which holds the configuration and
 * the clock. Only Reset changes anything; the other calls read from AudioSystem or hand out the
 * event.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioConfiguration AudioSettings::GetConfiguration() { return AudioSystem::configuration(); }

bool AudioSettings::Reset(const AudioConfiguration& config) {
    AudioSystem::Install();
    const bool valid = config.sampleRate >= 8000 && config.sampleRate <= 192000 && config.dspBufferSize >= 16 &&
                       config.dspBufferSize <= 8192 && config.numRealVoices >= 1 && config.numRealVoices <= 255;
    if (!valid) {
        Log::Warning("audio", Str("audio configuration refused: rate ", config.sampleRate, ", block ",
                                  config.dspBufferSize, ", voices ", config.numRealVoices));
        return false;
    }
    // The order matters: voices stop under the old settings, the new ones are stored, and only
    // then is the event raised, so handlers that call GetConfiguration see the new values.
    AudioSystem::StopAll();
    AudioSystem::SetConfiguration(config);
    configurationChanged().Invoke();
    return true;
}

Event<>& AudioSettings::configurationChanged() {
    static Event<>* e = new Event<>;  // never destroyed, like the mixer it serves
    return *e;
}

int AudioSettings::outputSampleRate() { return AudioSystem::outputSampleRate(); }
double AudioSettings::dspTime() { return AudioSystem::dspTime(); }

}  // namespace engine
