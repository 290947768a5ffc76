// The dress-up screen in the game scene as a player meets it: opened from the
// pause panel, drawn over the game and taking its taps, closed by its button
// or the back key, and the studio's people dressed anew when it closes. The
// offscreen frames are kept as reference pictures under tests/data/screens
// (QS_UPDATE_REFERENCES=1 writes new ones; look at them before keeping them).
#include <gtest/gtest.h>

#include "audio/Sounds.h"
#include "engine/audio/AudioMixer.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/PanelType.h"
#include "core/RemoteConfig.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Input.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "match/Contester.h"
#include "meta/UICustomize.h"
#include "meta/UICustomizeCell.h"
#include "people/Character.h"
#include "people/PeopleLibrary.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/UIController.h"

namespace {

class CustomizeScreenTest : public scenes_test::GameSceneTest {
protected:
    void OpenFromPause() {
        TapOn("Menu/Bottom/Play");
        runner->RunSeconds(1.f);
        GameRefs::uiController->Show(PanelType::Pause);
        runner->RunSeconds(0.5f);
        TapOn("Pause/Card/Customize");
        runner->RunSeconds(1.2f);  // the stand rises on real time while the game stands still
    }
    UICustomize* Panel() const { return GameRefs::uiController->GetPanel<UICustomize>(PanelType::Customize); }
    bool Open(PanelType kind) const {
        UIPanel* p = GameRefs::uiController->GetPanel<UIPanel>(kind);
        return p && p->IsOpen();
    }
    // The contestant on the player's stand, as the studio shows it.
    Character* StudioPlayer() const {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (engine::Transform* t = root->transform()->Find("Player Stand/Character Spot/Player"))
                return t->gameObject()->GetComponent<Contester>()->Character();
        return nullptr;
    }
};

TEST_F(CustomizeScreenTest, OpensFromPauseOverTheGameTakesItsTapsAndTheBackKeyCloses) {
    LoadGame();
    OpenFromPause();
    UICustomize* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(Open(PanelType::Pause));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);  // the game stays stopped while the player dresses
    // Above every screen of the canvas but the currency row.
    EXPECT_GT(DrawIndex(Find("Customize")), DrawIndex(Find("Pause")));
    EXPECT_GT(DrawIndex(Find("Customize")), DrawIndex(Find("Menu")));
    EXPECT_NEAR(panel->stand->anchoredPosition().y, UICustomize::kStandShown, 1.f);
    // The music is muffled while the player dresses.
    ASSERT_NE(GameRefs::sounds, nullptr);
    float cutoff = 0;
    ASSERT_TRUE(GameRefs::sounds->mixer->GetFloat(Sounds::kMusicMuffler, cutoff));
    EXPECT_NEAR(cutoff, Sounds::kMuffledCutoff, 1.f);

    // A tap on a tab reaches the screen, not the game under it.
    TapOn("Customize/Hats Tab");
    runner->RunSeconds(0.3f);
    EXPECT_EQ(panel->tab, CustomizeTab::Hats);
    EXPECT_EQ(std::string(panel->disclaimer->text()), "UNLOCK ITEMS FROM MYSTERIOUS BOX!");

    runner->PressKey(engine::KeyCode::Escape);
    runner->RunSeconds(0.3f);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(Open(PanelType::Pause));  // back where the player came from
    ASSERT_TRUE(GameRefs::sounds->mixer->GetFloat(Sounds::kMusicMuffler, cutoff));
    EXPECT_NEAR(cutoff, Sounds::kOpenCutoff, 1.f);
}

TEST_F(CustomizeScreenTest, TheStudioWearsWhatThePlayerChoseOnceTheScreenCloses) {
    LoadGame();
    GameCore::save->characterId = 0;
    GameCore::save->progress.unlocked_female_cloths = {0, 2};
    OpenFromPause();
    UICustomize* panel = Panel();
    ASSERT_NE(panel, nullptr);
    TapOn("Customize/Female");
    runner->RunSeconds(0.3f);
    EXPECT_EQ(GameCore::save->characterId, 1);
    EXPECT_EQ(panel->target, CustomizeTarget::FemalePlayer);
    // Only unlocked items show by default: outfits 0 and 2.
    std::vector<UICustomizeCell*> shown;
    for (auto& cell : panel->cells)
        if (cell->gameObject()->activeSelf()) shown.push_back(cell.get());
    ASSERT_EQ(shown.size(), 2u);
    shown[1]->OnSelect();
    runner->RunSeconds(0.3f);
    EXPECT_EQ(GameCore::save->progress.player_f_outfit, 2);

    Character* studio = StudioPlayer();
    ASSERT_NE(studio, nullptr);
    const auto* wornBefore = studio->Part(CharacterPart::Body)->sharedMesh().get();
    const auto wanted = PeopleLibrary::Get().FindMesh(GameRefs::resources->GetPlayerModel(false).body);
    EXPECT_NE(wornBefore, wanted.get());  // the match keeps the old look while the screen is open
    TapOn("Customize/Done");
    runner->RunSeconds(0.3f);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(studio->Part(CharacterPart::Body)->sharedMesh().get(), wanted.get());
}

class CustomizeFramesTest : public CustomizeScreenTest {
protected:
    void SetUp() override {
        CustomizeScreenTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(360, 640);
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        CustomizeScreenTest::TearDown();
        backend.reset();
    }
    void ExpectFrameMatches(const std::string& name) {
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [this] { runner->Step(); }, "screens/" + name + ".png");
        if (d) {
            EXPECT_LT(d->shareOff, 0.01) << name;  // text edges may differ by a shade between drivers
        }
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

// The male contestant in a hat from the grid of hats, with a locked item
// shown; then the host, who has only outfits.
TEST_F(CustomizeFramesTest, TheContestantAndTheHostOnTheStand) {
    LoadGame();
    Progress& p = GameCore::save->progress;
    p.unlocked_male_accessories = {0, 1, 2, 5};
    p.player_m_accessory_hat = 1;
    p.unlocked_presenter_cloths = {0, 1};
    p.presenter_outfit = 1;
    RemoteConfig::OverrideForTests().customize_disable_missing_items = 0;
    OpenFromPause();
    TapOn("Customize/Hats Tab");
    runner->RunSeconds(1.f);
    ExpectFrameMatches("customize_hats");
    TapOn("Customize/Host");
    runner->RunSeconds(1.f);
    ExpectFrameMatches("customize_host");
}

}  // namespace
