// A rewarded advert from the local advert network over the real game scene,
// in an offscreen window: the advert takes every tap while it is open (the
// level's PLAY button under it does nothing), grants its reward when watched
// to the end, holds the game's clock while open, and gives the game its taps
// back when closed.
#include <gtest/gtest.h>

#include "core/RemoteConfig.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Core.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "scenes/Scenes.h"
#include "sdk/AdMediation.h"
#include "sdk/LocalAdPanel.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/PlovikKitUI.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/screens/UIMenu.h"

namespace {

class AdvertOverGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(540, 960);
        char pattern[] = "/tmp/qs-advert-game-XXXXXX";
        folder = mkdtemp(pattern);
        engine::DataFolder::UseForTests(folder);
        engine::Settings::Set("config-host", "");
        engine::Settings::Set("ad-latency", "0");
        PlovikKitInternal::AdMediation::SetCurrent(nullptr);
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        PlovikKitInternal::AdMediation::SetCurrent(nullptr);
        engine::Settings::Set("ad-latency", "");
        EngineTest::TearDown();
        backend.reset();
        engine::DataFolder::UseForTests("");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static UIMenu* Menu() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (auto* menu = root->GetComponentInChildren<UIMenu>(true)) return menu;
        return nullptr;
    }
    static bool MenuWaitsForPlay() {
        UIMenu* menu = Menu();
        return menu && menu->btn && menu->btn->interactable();
    }
    std::unique_ptr<engine::DesktopBackend> backend;
    std::string folder;
};

TEST_F(AdvertOverGameTest, TheAdvertTakesTheTapsOverTheLevelAndGrantsItsRewardAtTheEnd) {
    ASSERT_TRUE(backend);
    scenes::RegisterAll();
    PlovikKitApp::Init();
    RemoteConfig::OverrideForTests().character_selection_enabled = 0;  // straight to the menu
    engine::SceneManager::LoadSceneNow(scenes::kStartupScene);
    ASSERT_TRUE(runner->RunUntil([] { return PlovikKitUI::isOpen(); }, 3000));
    PlovikKitUI::Instance().Accept();
    ASSERT_TRUE(runner->RunUntil([] { return PlovikKit::isRewardedAvailable("ad_rewarded_test"); }, 3000));
    ASSERT_TRUE(runner->RunUntil(MenuWaitsForPlay, 3000));

    std::vector<bool> answers;
    PlovikKit::showRewarded("ad_rewarded_test", [&](bool granted) { answers.push_back(granted); });
    runner->RunSeconds(1);
    ASSERT_TRUE(LocalAdPanel::isOpen());
    EXPECT_TRUE(engine::Time::held()) << "the game's clock stands while the advert covers it";
    const engine::Vec2 play{270, 145};  // the level's PLAY button, bottom-left origin
    runner->Tap(play);
    runner->RunSeconds(5);
    EXPECT_TRUE(MenuWaitsForPlay());  // the tap never reached the game
    EXPECT_TRUE(answers.empty());
    LocalAdPanel::instance()->Close();
    runner->Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(engine::Time::held());

    runner->Tap(play);
    runner->RunSeconds(1);
    EXPECT_FALSE(MenuWaitsForPlay());  // the same tap plays once the advert is gone
}

}  // namespace
