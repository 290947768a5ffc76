// Offscreen frames of the studio with the host and both contestants, kept as
// reference pictures under tests/data/match (QS_UPDATE_REFERENCES=1 writes
// new ones after a deliberate change; look at them before keeping them).
#include <gtest/gtest.h>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "people/Character.h"
#include "match/Contester.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "match/Stand.h"
#include "scenes/StudioScene.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace match_test {
namespace {

class StudioFrameTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(360, 640);
        ASSERT_TRUE(backend);
        studio = scenes::BuildStudio();
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        MatchTest::TearDown();
        backend.reset();
    }

    void ExpectMatchesReference(const std::string& name) {
        testing_support::ExpectFrameMatchesReference(*backend, "match/" + name + ".png");
    }

    std::unique_ptr<engine::DesktopBackend> backend;
    scenes::Studio studio;
};

TEST_F(StudioFrameTest, HostAndContestantsStandIdle) {
    Run(0.5f);
    studio.stage->OnPlayerChange(true);
    studio.stage->IndicateTurn(true, false);
    Run(0.5f);
    ExpectMatchesReference("studio_idle");
}

TEST_F(StudioFrameTest, ContestantsCheerMidWay) {
    GameCore::save->scores.player_score = 2;
    GameCore::save->scores.opponent_score = 1;
    Run(0.2f);
    studio.stage->UpdateScore();
    studio.stage->OnPlayerChange(false);
    studio.stage->OnEndLevel(true, false);
    Run(0.5f);
    ExpectMatchesReference("studio_cheer");
}

// The host at the board on the left, reaching for the tile it turns; the
// contestants look its way.
TEST_F(StudioFrameTest, TheHostTurnsATileOnTheBoard) {
    GameRefs::uiCamera = studio.camera;  // the tiles stand in the studio here: no mapping between cameras
    auto face = engine::Material::Create("Studio/Tinted", "Tile");
    face->SetColor({0.98f, 0.85f, 0.3f, 1});
    Run(0.2f);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* tile = engine::Primitives::CreateObject(engine::PrimitiveType::Cube);
        tile->transform()->SetPosition({-1.6f + i * 0.8f, 2.7f, 2.45f});
        tile->transform()->SetLocalScale({0.6f, 0.7f, 0.08f});
        tile->transform()->SetLocalEulerAngles({0, 180, 0});
        tile->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(face);
        if (i < 2) studio.stage->OnCorrect(SlotView{tile, nullptr});
    }
    Run(1.1f);
    ExpectMatchesReference("host_walk");
}

// Every look of the catalogues in one picture, to see that they tell apart at
// a glance: the male and female player's outfits with hats, glasses and masks,
// the host's outfits and the opponents' looks.
TEST_F(StudioFrameTest, EveryLookAndDressInOneLineup) {
    engine::GameObject::Destroy(studio.stage->gameObject());
    studio.camera->orthographic = true;
    studio.camera->orthographicSize = 6.4f;
    studio.camera->transform()->SetPosition({0, 5.6f, -20});
    studio.camera->transform()->SetLocalEulerAngles({0, 0, 0});
    engine::GameObject::Create("Light")->AddComponent<engine::Light>()->transform()->SetLocalEulerAngles({30, 20, 0});
    auto person = [&](int row, int column, const CharacterData::ModelInfo& look) {
        auto* go = engine::GameObject::Create("Person");
        go->transform()->SetPosition({(column - 2.5f) * 1.1f, (4 - row) * 2.35f, 0});
        PeopleLibrary::Get().BuildPerson(*go, "data/people/contestant_player.json");
        auto* c = go->GetComponent<Character>();
        c->LoadModel(look);
        return c;
    };
    Progress& p = GameCore::save->progress;
    const int maleDress[][3] = {{0, 0, 0}, {0, 2, 1}, {0, 4, 3}, {0, 7, 5}, {0, 0, 6}, {1, 0, 0}};
    const int femaleDress[][3] = {{0, 0, 0}, {0, 2, 1}, {0, 4, 3}, {0, 7, 5}, {0, 0, 6}, {0, 0, 8}};
    for (int i = 0; i < 6; ++i) {
        p.player_m_outfit = i;
        p.player_m_accessory_mask = maleDress[i][0];
        p.player_m_accessory_glasses = maleDress[i][1];
        p.player_m_accessory_hat = maleDress[i][2];
        person(0, i, resources->GetPlayerModel(true))->UpdateAddonForPlayer(true, 0);
        p.player_f_outfit = i;
        p.player_f_accessory_glasses = femaleDress[i][1];
        p.player_f_accessory_hat = femaleDress[i][2];
        person(1, i, resources->GetPlayerModel(false))->UpdateAddonForPlayer(false, 0);
        p.presenter_outfit = i;
        person(2, i, resources->GetPresenterModel());
        person(3, i, resources->GetCharacter(i))->UpdateAddonForOpponent(true, 0);
        p.player_m_accessory_mask = i;  // every mask, the first being none
        GameResources::opponent_mask_debug_offset = i + 6;
        person(4, i, resources->GetPlayerModel(true))->UpdateAddonForPlayer(true, 0);
    }
    GameResources::opponent_mask_debug_offset = 0;
    Run(0.2f);
    ExpectMatchesReference("lineup");
}

}  // namespace
}  // namespace match_test
