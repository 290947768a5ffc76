// The screens a player meets first, rendered offscreen as the game composes
// them and compared with the pictures kept in tests/data/screens. Set
// QS_UPDATE_REFERENCES=1 to write new pictures after a deliberate change (and
// look at them).
#include <gtest/gtest.h>

#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/SaveData.h"
#include "tests/scenes/GameSceneFrames.h"
#include "ui/UIController.h"
#include "ui/screens/UIMenu.h"
#include "ui/screens/UIUnlockedMode.h"

namespace {

class ScreenFramesTest : public scenes_test::GameSceneFramesTest {
protected:
    void SetUp() override {
        GameSceneFramesTest::SetUp();
        OpenOffscreen(270, 480);
        if (HasFatalFailure()) return;
        LoadGame();
    }
    void ExpectFrameMatches(const std::string& name) { ExpectFramePathMatches("screens/" + name + ".png"); }
    void Open(PanelType kind) {
        GameRefs::uiController->Show(kind);
        runner->RunSeconds(1.f);
    }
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
