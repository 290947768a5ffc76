/*
 * Puts the music sources, the listener and the sound table on one object inside a build scope, so
 * the manager's hooks run with its fields already set.
 */
#include "audio/AudioSetup.h"

#include "audio/AudioManager.h"
#include "audio/SoundAssets.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/BuildScope.h"

Ostrel::AudioManager* AudioSetup::Create() {
    engine::BuildScope scope;  // the manager wakes once its fields are set
    auto* go = engine::GameObject::Create(kObjectName);
    auto table = SoundAssets::Table();
    // A missing table or mixer gives a null group, and the music sources are created all the same.
    auto musicGroup = table && table->mixer ? table->mixer->FindGroup("Music") : nullptr;
    auto music = [&](const char* clip) {
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip(SoundAssets::Clip(clip));
        source->SetLoop(true);
        // The manager's Start reads this back as the music's base level.
        source->SetVolume(kMusicVolume);
        source->SetPriority(0);
        source->SetOutputAudioMixerGroup(musicGroup);
        return source;
    };
    auto* theme = music(kThemeClip);
    auto* rhythm = music(kRhythmClip);
    go->AddComponent<engine::AudioListener>();
    auto* manager = go->AddComponent<Ostrel::AudioManager>();
    // Set by hand because Start would fill an empty field through GetComponent, which cannot tell
    // the theme from the rhythm.
    manager->music = theme;
    manager->music2 = rhythm;
    manager->sfx = table ? table : std::make_shared<Sounds>();  // no content: every slot empty, silence
    return manager;
}
