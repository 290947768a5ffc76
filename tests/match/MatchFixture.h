// A blank engine with the game's own catalogues, the people's templates and a
// fresh saved game, as the game scene has them when the studio starts.
#pragma once
#include <memory>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "people/PeopleLibrary.h"
#include "tests/support/EngineFixture.h"

namespace match_test {

class MatchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        GameCore::save = std::make_unique<SaveData>();
        resources = engine::GameObject::Create("Resources")->AddComponent<GameResources>();
        resources->LoadFromAssets();
        PeopleLibrary::Get().RegisterTemplates();
        trash = engine::GameObject::Create("Trashbin");
        GameRefs::levelTrashBin = trash->transform();
    }
    void TearDown() override {
        GameCore::save.reset();
        EngineTest::TearDown();
    }

    // Runs frames of 1/60 s for about `seconds`.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) engine::Engine::Frame(1.f / 60.f);
    }

    GameResources* resources = nullptr;
    engine::GameObject* trash = nullptr;
};

}  // namespace match_test
