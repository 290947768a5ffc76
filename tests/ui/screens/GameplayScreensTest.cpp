// The screens as the game scene composes them: every panel registered under
// its kind, every label readable on the portrait canvas, and the in-level
// display's buttons that open them in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "match/UIGameplay.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/UILevelCompleted.h"
#include "ui/screens/UILevelFailed.h"
#include "ui/screens/UIMenu.h"
#include "ui/screens/UIPause.h"
#include "ui/screens/UIRate.h"
#include "ui/screens/UISettings.h"
#include "ui/screens/UITutorial.h"
#include "ui/screens/UIUnlockedMode.h"

namespace {

class GameplayScreensTest : public screens_test::ScreensTest {};

TEST_F(GameplayScreensTest, EveryPanelIsRegisteredUnderItsKindAndStartsClosed) {
    Compose();
    EXPECT_EQ(controller->GetPanel<UILevelCompleted>(PanelType::LevelCompleted), screens.levelCompleted);
    EXPECT_EQ(controller->GetPanel<UILevelFailed>(PanelType::LevelFailed), screens.levelFailed);
    EXPECT_EQ(controller->GetPanel<UIUnlockedMode>(PanelType::UnlockedMode), screens.unlockedMode);
    EXPECT_EQ(controller->GetPanel<UIPause>(PanelType::Pause), screens.pause);
    EXPECT_EQ(controller->GetPanel<UISettings>(PanelType::Settings), screens.settings);
    EXPECT_EQ(controller->GetPanel<UIRate>(PanelType::Rate), screens.rate);
    // The checks below come after a step, so they also cover what the panels do when they start.
    runner->Step();
    EXPECT_FALSE(controller->AnyActiveFullscreenUI());
    EXPECT_FALSE(screens.menu->gameObject()->activeSelf());
    EXPECT_FALSE(screens.tutorial->gameObject()->activeSelf());
    EXPECT_EQ(GameRefs::tutorialControl.get(), screens.tutorialControl);
}

TEST_F(GameplayScreensTest, EveryLabelFitsItsBoxWithTheLongestTextsTheGameGivesIt) {
    Compose();
    runner->Step();
    // The longest run-time texts.
    const WordsData real = WordsData::LoadFromAssets();
    // The text comes from the game's own assets, so a longer hint added there is measured too.
    // Length is counted in bytes.
    std::string longestTutorial;
    for (const auto& [kind, entry] : real.hintMap)
        if (entry.tutorial.size() > longestTutorial.size()) longestTutorial = entry.tutorial;
    // An empty text would drop the tutorial label from the loop below, which passes over empty
    // labels, and its fit would go unchecked.
    ASSERT_FALSE(longestTutorial.empty());
    screens.tutorial->explain->SetText(longestTutorial);
    screens.levelCompleted->lvlText->SetText("LEVEL 9999\n COMPLETED!");
    screens.levelCompleted->progressText->SetText("100%");
    screens.unlockedMode->gameModeText->SetText("WHAT'S MISSING UNLOCKED!");
    screens.menu->level->SetText("LEVEL 9999");

    int checked = 0;
    // The panels start closed, so inactive objects have to be included or their labels would be
    // missed.
    for (engine::Text* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        if (text->text().empty()) continue;
        SCOPED_TRACE(text->transform()->parent()->gameObject()->name() + "/" + text->gameObject()->name() + ": " +
                     text->text());
        const engine::TextLayout& layout = text->layout();
        EXPECT_TRUE(layout.fits);
        EXPECT_FALSE(layout.truncated);
        EXPECT_GE(layout.fontSize, 30);
        // A question mark among the glyphs is taken as a character the font lacks, unless the text
        // has one itself, as a hint may.
        EXPECT_TRUE(std::none_of(layout.glyphs.begin(), layout.glyphs.end(),
                                 [](const engine::TextGlyph& g) { return g.character == U'?'; }) ||
                    text->text().find('?') != std::string::npos);
        ++checked;
    }
    // Guards against a search that finds few or no labels, with which the loop would pass without
    // having checked much.
    EXPECT_GT(checked, 30);
}

TEST_F(GameplayScreensTest, TheHudsButtonsLeaveTheMenuAndOpenPauseAndSettings) {
    UIGameplay* hud = nullptr;
    {
        // The objects are built and wired inside this scope, which ends before the first step runs
        // them.
        engine::BuildScope scope;
        controller = AddController();
        hud = engine::GameObject::Create("UIGameplay", canvas->transform())->AddComponent<UIGameplay>();
        scenes::GameplayScreensOptions options;
        // Giving the HUD is what gets the pause and settings buttons built; composed without one,
        // pauseButton is null.
        options.hud = hud;
        screens = scenes::BuildGameplayScreens(canvas->transform(), options);
    }
    runner->Step();
    // The taps further down need these buttons, so the test stops here if they weren't built.
    ASSERT_NE(screens.pauseButton, nullptr);
    EXPECT_EQ(hud->uiMenu.get(), screens.menu);
    hud->ReadyGame();  // no stage under it here: the menu still shows
    EXPECT_TRUE(screens.menu->gameObject()->activeSelf());
    // Time for the menu to come in before the tap, and below for its top part to go away after it.
    Seconds(0.7f);
    TapOn(screens.menu->btn.get());
    Seconds(0.5f);
    EXPECT_FALSE(screens.menu->top->gameObject()->activeSelf());

    TapOn(screens.pauseButton);
    EXPECT_TRUE(screens.pause->gameObject()->activeSelf());
    // The pause has to be closed first, because an open panel takes the taps meant for the buttons
    // under it and the settings button would not get this one.
    TapOn(ButtonNamed(screens.pause, "Resume"));
    TapOn(screens.settingsButton);
    EXPECT_TRUE(screens.settings->gameObject()->activeSelf());
    // The panel takes the taps meant for the buttons under it.
    TapOn(screens.pauseButton);
    // Resume had closed the pause, so it would be open again if the tap had gone through the
    // settings panel.
    EXPECT_FALSE(screens.pause->gameObject()->activeSelf());
}

TEST_F(GameplayScreensTest, WithoutTheHudTheMenuWaitsForIt) {
    Compose();
    EXPECT_EQ(screens.pauseButton, nullptr);
    // Several frames, so that a menu opening itself a little late would be noticed as well.
    runner->RunFrames(3);
    EXPECT_FALSE(screens.menu->gameObject()->activeSelf());
}

}  // namespace
