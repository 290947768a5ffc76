// AudioSetup: builds the audio manager's object from the game's content: the
// manager with the sound table, the two layered music loops routed to the
// mixer's music group, and the listener (the object follows the main camera).
// Each scene builds one; the copy that a later scene brings removes itself.
#pragma once

namespace Ostrel {
class AudioManager;
}

class AudioSetup {
public:
    static constexpr const char* kObjectName = "AudioManager";
    static constexpr const char* kThemeClip = "music_show_theme";
    static constexpr const char* kRhythmClip = "music_studio_rhythm";
    static constexpr float kMusicVolume = 0.5f;

    // A root object of the active scene, moved to the persistent scene by the manager.
    static Ostrel::AudioManager* Create();
};
