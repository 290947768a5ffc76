// The level-completed, unlocked-kind and level-failed panels as the game
// scene composes them: the unlock progress on both scales, the skip-ahead
// offer and its reward, and leaving the level through an interstitial and a
// restart.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveData.h"
#include "core/UISlicedProgress.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/UILevelCompleted.h"
#include "ui/screens/UILevelFailed.h"
#include "ui/screens/UIUnlockedMode.h"
#include "ui/screens/WatchAdButton.h"

namespace {

// Composes the screens anew for each test and starts with no rewarded advert ready; a test that
// needs one sets the platform's flag itself.
class LevelEndPanelsTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        completed = screens.levelCompleted;
        // The title shows the level before the saved one: 5 in the save gives "LEVEL 4".
        GameCore::save->level = 5;  // the driver has advanced it past the level just won
        Platform().rewardedReady = false;
    }

    void Unlocked(int count) {
        // Replaces the list with the first count kinds of the array, so count must not exceed 4.
        // Unmask comes last: with 2 or 3 unlocked it is still pending.
        auto& unlocked = GameCore::save->modes.unlocked_modes;
        unlocked.clear();
        const HintMode kinds[] = {HintMode::Question, HintMode::Drawing, HintMode::Puzzle, HintMode::Unmask};
        for (int i = 0; i < count; ++i) unlocked.push_back(kinds[i]);
    }

    // The panel for a pending kind, shown as the level driver shows it.
    void ShowWith(HintMode mode, int progress, int required) {
        // Set before Show, so that the panel already has its kind and counts when it opens.
        completed->SetupUnlock(mode, progress, required);
        controller->Show(PanelType::LevelCompleted);
    }

    float Fill() const { return completed->progressFill->GetFill(); }
    std::string Label() const { return completed->progressText->text(); }
    // Looks at the object's own flag only, not at its parents, and takes a null reference as not
    // shown.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    bool UnlockedModeOpen() const { return screens.unlockedMode->gameObject()->activeSelf(); }

    UILevelCompleted* completed = nullptr;
};

// One row of the bar test: progress already includes the level just won, so the bar starts from
// the step before it. The labels are the exact texts expected at both ends.
struct ProgressCase {
    const char* name;
    int variation;
    int required;
    int progress;
    float fillBefore;  // at once
    float fillAfter;   // when the bar has finished
    const char* labelBefore;
    const char* labelAfter;
};

class UnlockProgressTest : public LevelEndPanelsTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(UnlockProgressTest, BarAndLabelMoveFromTheLastStepToThisOne) {
    const ProgressCase& c = GetParam();
    Config().skip_ahead_variation = c.variation;
    Unlocked(2);  // too few for an offer
    ShowWith(HintMode::Unmask, c.progress, c.required);
    EXPECT_TRUE(Shown(completed->newMode));
    EXPECT_NEAR(Fill(), c.fillBefore, 1e-4);
    EXPECT_EQ(Label(), c.labelBefore);
    // The checks fall in the wait, in the movement and after it: 0.25 s, 0.85 s and 1.45 s from
    // the opening. The strict bounds in the middle fail for a bar that jumps.
    Seconds(0.25f);  // the bar waits 0.3 s
    EXPECT_NEAR(Fill(), c.fillBefore, 1e-4);
    Seconds(0.6f);
    EXPECT_GT(Fill(), c.fillBefore);
    EXPECT_LT(Fill(), c.fillAfter);
    Seconds(0.6f);
    EXPECT_NEAR(Fill(), c.fillAfter, 1e-4);
    EXPECT_EQ(Label(), c.labelAfter);
}

// The boosted fills fit p(r + 1) / r²: one of three is 4/9, two of three 8/9, one of two 3/4.
// Their labels round up, so 44.4 becomes 45%. On the linear scale the label has the new count from
// the start and only the bar moves.
INSTANTIATE_TEST_SUITE_P(Scales, UnlockProgressTest,
                         testing::Values(ProgressCase{"BoostedOneOfThree", 2, 3, 1, 0.f, 4.f / 9, "0%", "45%"},
                                         ProgressCase{"BoostedTwoOfThree", 2, 3, 2, 4.f / 9, 8.f / 9, "45%", "89%"},
                                         ProgressCase{"BoostedOneOfTwo", 2, 2, 1, 0.f, 0.75f, "0%", "75%"},
                                         ProgressCase{"LinearOneOfThree", 1, 3, 1, 0.f, 1.f / 3, "1/3", "1/3"},
                                         ProgressCase{"LinearTwoOfThree", 1, 3, 2, 1.f / 3, 2.f / 3, "2/3", "2/3"},
                                         ProgressCase{"NoOfferTwoOfThree", 0, 3, 2, 1.f / 3, 2.f / 3, "2/3", "2/3"}),
                         [](const testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(LevelEndPanelsTest, AWonLevelWithNoPendingKindShowsTheNextButtonAtOnce) {
    // Shown without SetupUnlock, so there is no kind to fill a bar for: the next button is there
    // from the start and the bar's sound isn't played.
    controller->Show(PanelType::LevelCompleted);
    EXPECT_FALSE(Shown(completed->newMode));
    EXPECT_FALSE(Shown(completed->unlock));
    EXPECT_TRUE(Shown(completed->nextBtn));
    EXPECT_FALSE(Shown(completed->nextPassiveBtn));
    EXPECT_EQ(completed->lvlText->text(), "LEVEL 4\n COMPLETED!");
    Seconds(2);
    EXPECT_EQ(Plays("levelComplete"), 1);
    EXPECT_EQ(Plays("levelCompleteApplause"), 1);
    EXPECT_EQ(Plays("barFill"), 0);
}

TEST_F(LevelEndPanelsTest, TheLevelThatCompletesTheRequirementOpensTheUnlockedKindWhenTheBarIsFull) {
    GameCore::save->modes.AddUnlocked(HintMode::Puzzle);  // the driver unlocked it already
    ShowWith(HintMode::Puzzle, 3, 3);
    // Both ways on are held back while the bar fills, so the player can't leave before the new
    // kind has been presented.
    EXPECT_FALSE(Shown(completed->nextBtn));
    EXPECT_FALSE(Shown(completed->nextPassiveBtn));
    Seconds(1.2f);
    // With the check after the next wait, this puts the opening between 1.2 s and 1.4 s, once the
    // bar is full.
    EXPECT_FALSE(UnlockedModeOpen());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(Label(), "100%");
    ASSERT_TRUE(UnlockedModeOpen());
    EXPECT_EQ(screens.unlockedMode->gameModeText->text(), "PUZZLE UNLOCKED!");
    EXPECT_FALSE(Shown(completed->nextBtn));
    EXPECT_GT(Plays("barFill"), 0);

    TapOn(ButtonNamed(screens.unlockedMode, "Continue"));
    EXPECT_FALSE(UnlockedModeOpen());
    // The next button returns only when the unlocked-kind panel has been closed.
    EXPECT_TRUE(Shown(completed->nextBtn));
    EXPECT_FALSE(Shown(completed->nextPassiveBtn));
}

TEST_F(LevelEndPanelsTest, TheOfferStandsOnlyOneLevelShortAndWithThreeKindsUnlocked) {
    struct Case {
        int progress, unlocked, stepsLeft;
        bool offer;
    };
    // All need 3 levels. At 2 of 3 one level is left, which fits a setting of 1; at 1 of 3 two are
    // left, which needs a setting of 2. Two unlocked kinds are too few, three or four are enough.
    const Case cases[] = {{2, 3, 1, true}, {1, 3, 1, false}, {2, 2, 1, false}, {1, 3, 2, true}, {2, 4, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << ", unlocked " << c.unlocked << ", steps left "
                                        << c.stepsLeft);
        Config().skip_ahead_steps_left = c.stepsLeft;
        Unlocked(c.unlocked);
        // Closed between the cases so that each Show opens the panel afresh and sets its buttons
        // again.
        completed->gameObject()->SetActive(false);
        ShowWith(HintMode::Unmask, c.progress, 3);
        EXPECT_EQ(Shown(completed->unlock), c.offer);
        EXPECT_EQ(Shown(completed->nextPassiveBtn), c.offer);
        // The two next buttons exclude each other: the passive one comes with the offer, the plain
        // one without it.
        EXPECT_EQ(Shown(completed->nextBtn), !c.offer);
    }
}

TEST_F(LevelEndPanelsTest, SkipAheadOfferIsTheAdvertButtonForItsPlace) {
    Unlocked(3);
    ShowWith(HintMode::Unmask, 2, 3);
    WatchAdButton* ad = completed->watchAd.get();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->isSetUp);
    EXPECT_EQ(ad->placement, "ad_rewarded_mode_skip_ahead");
    // No advert yet: the player can still leave.
    auto* passive = completed->nextPassiveBtn->GetComponent<engine::Button>();
    EXPECT_TRUE(passive->IsInteractable());
}

TEST_F(LevelEndPanelsTest, WatchingTheSkipAheadAdvertUnlocksTheKindAtOnce) {
    Unlocked(3);
    // The save is put in the state of a kind one level away, so that the reward has a pending kind
    // and a cooldown to replace.
    GameCore::save->modes.next_unlock = HintMode::Unmask;
    GameCore::save->modes.cooldown = 1;
    ShowWith(HintMode::Unmask, 2, 3);
    // Lets the bar finish its ordinary step first, to 8/9 or 89%, so that the reward moves it on
    // from there.
    Seconds(1.5f);
    EXPECT_EQ(Label(), "89%");
    Platform().rewardedReady = true;
    Seconds(0.6f);  // the button polls and turns ready

    TapOn(completed->watchAd.get());
    const Modes& modes = GameCore::save->modes;
    // The save changes with the tap itself and doesn't wait for the bar: the kind is unlocked,
    // another is pending or none, the skip is counted and progress goes from 2 to 3.
    EXPECT_TRUE(modes.IsUnlocked(HintMode::Unmask));
    EXPECT_NE(modes.next_unlock, HintMode::Unmask);
    EXPECT_EQ(modes.skips, 1);
    EXPECT_EQ(completed->unlockProgress, 3);
    EXPECT_FALSE(Shown(completed->unlock));
    // Locked at once, before it has shrunk away, so that a tap in between can't leave the level
    // during the unlock.
    EXPECT_FALSE(completed->nextPassiveBtn->GetComponent<engine::Button>()->interactable());
    Seconds(0.3f);
    EXPECT_FALSE(Shown(completed->nextPassiveBtn));  // shrunk away

    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_EQ(Label(), "100%");
    EXPECT_TRUE(UnlockedModeOpen());
    EXPECT_FALSE(Shown(completed->nextBtn));
    // Closing the panel, here without its button, is what brings the next button back.
    screens.unlockedMode->Hide();
    EXPECT_TRUE(Shown(completed->nextBtn));
}

TEST_F(LevelEndPanelsTest, ARewardTwoLevelsShortCountsOneLevelButFillsTheBar) {
    Config().skip_ahead_variation = 1;
    Config().skip_ahead_steps_left = 2;
    Unlocked(3);
    // Ready before the panel opens, so the button can be tapped without waiting for its next poll.
    Platform().rewardedReady = true;
    ShowWith(HintMode::Unmask, 1, 3);
    ASSERT_TRUE(Shown(completed->unlock));
    TapOn(completed->watchAd.get());
    // The label counts the reward as one level, 1 + 1 = 2 of 3, while the bar runs on to 1 and the
    // kind is unlocked although a level was still to go.
    EXPECT_EQ(Label(), "2/3");
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Fill(), 1.f);
    EXPECT_TRUE(GameCore::save->modes.IsUnlocked(HintMode::Unmask));
    EXPECT_TRUE(UnlockedModeOpen());
}

TEST_F(LevelEndPanelsTest, AnAdvertClosedEarlyLeavesTheOfferStanding) {
    Unlocked(3);
    Platform().rewardedReady = true;
    // The advert is shown but ends without a reward, so neither the save nor the panel may change
    // and both ways on stay open.
    Platform().rewardedEarned = false;
    ShowWith(HintMode::Unmask, 2, 3);
    TapOn(completed->watchAd.get());
    EXPECT_TRUE(Shown(completed->unlock));
    EXPECT_TRUE(Shown(completed->nextPassiveBtn));
    EXPECT_FALSE(GameCore::save->modes.IsUnlocked(HintMode::Unmask));
    EXPECT_EQ(GameCore::save->modes.skips, 0);
}

TEST_F(LevelEndPanelsTest, AKindThatNeedsNoLevelsShowsAnEmptyBarNotAnInvalidOne) {
    ShowWith(HintMode::Unmask, 0, 0);
    Seconds(1.5f);
    // Zero of zero levels would be 0/0, which is NaN in floating point. NaN equals nothing, itself
    // included, so this check would catch it.
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(Label(), "0%");
}

TEST_F(LevelEndPanelsTest, WithoutTheUnlockedKindPanelThePlayerCanStillGoOn) {
    // With the panel gone nothing can report its closing, so the completed panel has to show the
    // next button itself or the player would be stuck.
    engine::GameObject::DestroyImmediate(screens.unlockedMode->gameObject());
    ShowWith(HintMode::Puzzle, 3, 3);
    Seconds(1.5f);
    EXPECT_TRUE(Logged("Missing UI UnlockedMode"));
    EXPECT_TRUE(Shown(completed->nextBtn));
}

TEST_F(LevelEndPanelsTest, UnlockedKindPanelNamesTheKindOrKeepsTheSceneText) {
    UIUnlockedMode* panel = screens.unlockedMode;
    panel->Setup(HintMode::Puzzle, nullptr);
    EXPECT_EQ(panel->gameModeText->text(), "PUZZLE UNLOCKED!");
    // A marker that shows whether the next Setup calls write to the label: they must leave it for
    // a kind without an entry and for one whose entry has empty texts.
    panel->gameModeText->SetText("scene");
    panel->Setup(HintMode::Paintball, nullptr);  // not in the map
    EXPECT_EQ(panel->gameModeText->text(), "scene");
    words->hintMap[HintMode::Flipper] = {"", nullptr, {}, ""};
    panel->Setup(HintMode::Flipper, nullptr);
    EXPECT_EQ(panel->gameModeText->text(), "scene");
}

// One way of leaving the level: a won or a failed one, with the number of completions in the save.
struct LeaveCase {
    const char* name;
    bool won;
    int completions;
    const char* interstitial;  // none: below the gate
};

class LeavingTest : public LevelEndPanelsTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTest, AsksForTheInterstitialPastTheGateAndRestartsTheSavedLevel) {
    const LeaveCase& c = GetParam();
    GameCore::save->completions = c.completions;
    // Both values are read before the panel opens, as the tap kills the tweens and replaces the
    // scene.
    const int kills = Platform().tweenKills;
    const int handle = engine::SceneManager::GetActiveScene()->handle();
    controller->Show(c.won ? PanelType::LevelCompleted : PanelType::LevelFailed);
    // The two panel types have no common type for the conditional operator to pick, so one side is
    // cast to the base and the other follows.
    UIPanel* panel = c.won ? static_cast<UIPanel*>(screens.levelCompleted) : screens.levelFailed;
    TapOn(ButtonNamed(panel, c.won ? "Next" : "Restart"));

    if (c.interstitial) {
        // Stops the test if the list is empty, since the next line reads its first entry.
        ASSERT_EQ(Platform().interstitials.size(), 1u);
        EXPECT_EQ(Platform().interstitials[0], c.interstitial);
    } else {
        EXPECT_TRUE(Platform().interstitials.empty());
    }
    EXPECT_EQ(Platform().tweenKills, kills + 1);
    // A different handle means that the scene was loaded anew. The old panels went with it, so the
    // checks after the tap don't touch them.
    EXPECT_NE(engine::SceneManager::GetActiveScene()->handle(), handle);
    // The count was set only in memory above; finding it in the saved text shows that leaving
    // wrote the save.
    EXPECT_NE(SavedText().find("\"completions\":" + std::to_string(c.completions)), std::string::npos);
}

// The rows stand on both sides of each gate: a won level asks for the interstitial at 4
// completions and not at 3, a failed one at 3 and not at 2.
INSTANTIATE_TEST_SUITE_P(Panels, LeavingTest,
                         testing::Values(LeaveCase{"CompletedOneStageBelowTheGate", true, 3, nullptr},
                                         LeaveCase{"CompletedAtTheGate", true, 4, "ad_interstitial_next_level"},
                                         LeaveCase{"FailedAtTheGate", false, 3, "ad_interstitial_fail_level"},
                                         LeaveCase{"FailedBelowTheGate", false, 2, nullptr}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
