/*
 * Reports its enabling and disabling to AudioSystem, which keeps track of the listener in use.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() { AudioSystem::ListenerEnabled(this); }
void AudioListener::OnDisable() { AudioSystem::ListenerDisabled(this); }
AudioListener* AudioListener::active() { return AudioSystem::listener(); }

}  // namespace engine
