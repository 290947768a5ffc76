// SoundAssets: the game's sound content, read from assets/sounds/ and kept
// for the whole run, so every user of an effect shares the one asset (and
// with it the effect's spacing, clip order and instance count).
//
//   sounds/<clip>.wav or .ogg              clips, by file name without ending
//   sounds/<mixer>.json                    mixers (see engine/audio/AudioMixer.h)
//   sounds/effects/<effect>.json           sound effects
//   sounds/groups/<group>.json             sound groups: {"soundEffects": ["a", ""], "volume": 1}
//   sounds/settings3d/<name>.json          shared 3D settings
//   sounds/Sounds.json                     the sound table: {"mixer": "GameMixer", "slots": {"click": "click"}}
//
// An effect file holds the authored fields by name; enumerations are numbers
// (mode: 0 random, 1 random without repeat, 2 sequential; concurrentLimit:
// 0 none, 1 don't play, 2 restart oldest), "mixerAttach" is "Mixer/Group",
// "clips" lists clip names and "soundSettings3D" names a settings file.
// Anything missing or broken is logged and left out: the sound is silent.
#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioMixer;
}  // namespace engine
class SoundEffect;
class SoundGroup;
class Sounds;
struct SoundSettings3D;

class SoundAssets {
public:
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name);
    static std::shared_ptr<engine::AudioMixer> Mixer(const std::string& name);
    static std::shared_ptr<SoundSettings3D> Settings3D(const std::string& name);
    static std::shared_ptr<SoundEffect> Effect(const std::string& name);
    static std::shared_ptr<SoundGroup> Group(const std::string& name);
    static std::shared_ptr<Sounds> Table(const std::string& name = "Sounds");

    // The same from text, not cached (tests read their own content this way).
    static std::shared_ptr<SoundEffect> EffectFromJson(const std::string& text, const std::string& name);
    static std::shared_ptr<Sounds> TableFromJson(const std::string& text, const std::string& name);

    // Forgets every loaded asset (engine reset).
    static void Clear();
};
