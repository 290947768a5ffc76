// The screens a player meets first, rendered offscreen as the game composes
// them and compared with the pictures kept in tests/data/screens. Set
// QS_UPDATE_REFERENCES=1 to write new pictures after a deliberate change (and
// look at them).
#include <gtest/gtest.h>

#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"
#include "ui/UIController.h"
#include "ui/screens/UIMenu.h"
#include "ui/screens/UIUnlockedMode.h"

namespace {

class ScreenFramesTest : public scenes_test::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(270, 480);
        ASSERT_TRUE(backend);
        LoadGame();
    }
    void TearDown() override {
        engine::Engine::SetBackend(nullptr);
        GameSceneTest::TearDown();
        backend.reset();
    }
    void ExpectFrameMatches(const std::string& name) {
        const auto d = testing_support::CompareFrameWithReference(*backend, [this] { runner->Step(); },
                                                                  "screens/" + name + ".png");
        if (d) {
            EXPECT_LT(d->shareOff, 0.01) << name;  // text edges may differ by a shade between drivers
        }
    }
    void Open(PanelType kind) {
        GameRefs::uiController->Show(kind);
        runner->RunSeconds(1.f);
    }
    std::unique_ptr<engine::DesktopBackend> backend;
};

TEST_F(ScreenFramesTest, MenuAndHelp) {
    ExpectFrameMatches("menu");
    TapOn("HowToPlayButton");
    runner->RunSeconds(1.f);
    ExpectFrameMatches("help");
}

TEST_F(ScreenFramesTest, PauseSettingsAndRate) {
    // The menu leaves without starting a stage, whose letters are drawn at random.
    Find("Menu")->GetComponent<UIMenu>()->Hide();
    runner->RunSeconds(1.f);
    Open(PanelType::Pause);
    ExpectFrameMatches("pause");
    GameRefs::uiController->Hide(PanelType::Pause);
    Open(PanelType::Settings);
    ExpectFrameMatches("settings");
    GameRefs::uiController->Hide(PanelType::Settings);
    Open(PanelType::Rate);
    ExpectFrameMatches("rate");
}

TEST_F(ScreenFramesTest, UnlockedModeWithItsTurningStar) {
    Find("Menu")->GetComponent<UIMenu>()->Hide();
    runner->RunSeconds(1.f);
    Find("UnlockedMode")->GetComponent<UIUnlockedMode>()->Setup(HintMode::Puzzle, {});
    Open(PanelType::UnlockedMode);
    ExpectFrameMatches("unlocked_mode");
}

}  // namespace
