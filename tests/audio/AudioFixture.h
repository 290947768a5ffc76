// A headless scene with an audio manager built from test clips, and helpers
// to make sound effects and wait in real time.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::UseForTests("");
        engine::PlayerPrefs::DeleteAll();
        LoadEmptyScene();
    }

    // A clip of `seconds` of a quiet constant level, named `name`.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
        auto clip = engine::AudioClip::Create(name, static_cast<int>(seconds * 22050), 1, 22050);
        std::vector<float> data(clip->samples(), 0.25f);
        clip->SetData(data, 0);
        return clip;
    }

    static std::shared_ptr<SoundEffect> Effect(int clips, float seconds = 0.5f, const std::string& name = "effect") {
        auto effect = std::make_shared<SoundEffect>(name);
        for (int i = 0; i < clips; ++i) effect->clips.push_back(Clip(name + std::to_string(i), seconds));
        return effect;
    }

    // The manager with two music sources playing `musicClip` (or none) and an empty table.
    Ostrel::AudioManager* MakeManager(std::shared_ptr<engine::AudioClip> musicClip = nullptr,
                                      std::shared_ptr<Sounds> table = std::make_shared<Sounds>()) {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("AudioManager");
        auto* first = go->AddComponent<engine::AudioSource>();
        auto* second = go->AddComponent<engine::AudioSource>();
        for (auto* s : {first, second}) {
            s->SetClip(musicClip);
            s->SetLoop(true);
            s->SetVolume(0.5f);
        }
        auto* manager = go->AddComponent<Ostrel::AudioManager>();
        manager->music = first;
        manager->music2 = second;
        manager->sfx = std::move(table);
        return manager;
    }

    // Index of the clip a source plays in the effect's list, or -1.
    static int ClipIndex(const SoundEffect& effect, const engine::AudioSource* source) {
        if (!source) return -1;
        for (std::size_t i = 0; i < effect.clips.size(); ++i)
            if (effect.clips[i] == source->clip()) return static_cast<int>(i);
        return -1;
    }

    void Wait(float seconds) { runner->RunSeconds(seconds); }
};
