// The start menu's entry and exit, and the rate prompt's store page, close
// callback and pulsing heart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/io/LinkOpener.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/UILevelCompleted.h"
#include "ui/screens/UIMenu.h"
#include "ui/screens/UIRate.h"

namespace {

// Each test starts from the state the HUD leaves behind: composed, one frame run, the menu object
// active and both of its groups still hidden.
class MenuTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Set before the screens are composed, so the number is there whenever the menu reads it;
        // the first test expects "LEVEL 7" from it.
        GameCore::save->level = 7;
        Compose();
        menu = screens.menu;
        runner->Step();
        // What the HUD does when the level is set up.
        menu->gameObject()->SetActive(true);
        // At y = height the top group stands one of its own heights above its resting place; at y
        // = 0 it has landed.
        height = menu->top->rect().height;
    }
    float TopY() const { return menu->top->anchoredPosition().y; }
    bool TopShown() const { return menu->top->gameObject()->activeSelf(); }
    bool BottomShown() const { return menu->bottom->gameObject()->activeSelf(); }

    UIMenu* menu = nullptr;
    float height = 0;
};

TEST_F(MenuTest, ShowDropsTheLevelInFromAboveAndHideTakesItOut) {
    EXPECT_FALSE(TopShown());
    EXPECT_FALSE(BottomShown());
    menu->Show();
    EXPECT_TRUE(TopShown());
    EXPECT_TRUE(BottomShown());
    EXPECT_TRUE(menu->btn->interactable());
    EXPECT_FLOAT_EQ(TopY(), height);  // above the screen at once
    runner->Step();
    EXPECT_EQ(menu->level->text(), "LEVEL 7");
    // About 0.15 s after Show the drop is still waiting. The 0.5 s below brings that to about 0.65
    // s, by when the group must have landed at 0.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(TopY(), height);  // the drop waits 0.2 s
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(TopY(), 0.f);

    menu->Hide();
    // Checked before a frame runs: the button must refuse taps from the moment of Hide, not from
    // the end of the exit.
    EXPECT_FALSE(menu->btn->interactable());
    // The two exits end at different times. After 0.3 s the bottom group has shrunk to 0 and is
    // off while the top is still leaving; after 0.45 s the top is off too, back at its starting
    // height.
    Seconds(0.3f);
    EXPECT_FALSE(BottomShown());
    EXPECT_FLOAT_EQ(menu->bottom->localScale().x, 0.f);
    EXPECT_TRUE(TopShown());
    Seconds(0.15f);
    EXPECT_FALSE(TopShown());
    EXPECT_FLOAT_EQ(TopY(), height);
    EXPECT_EQ(Plays("whooshOut"), 2);
}

TEST_F(MenuTest, AResumedLevelHidesInTheFrameItShowsAndTheTopNeverComesIntoView) {
    menu->Show();
    menu->Hide();
    // No frame ran between Show and Hide, so the drop and the exit are both pending. Every frame
    // is checked until the exit switches the top group off, so even a brief entry into view fails;
    // the 0.01 absorbs float rounding.
    while (TopShown()) {
        EXPECT_GE(TopY(), height - 0.01f);
        runner->Step();
    }
    Seconds(0.5f);  // the drop ends on the hidden group
    EXPECT_FALSE(TopShown());
    EXPECT_FALSE(BottomShown());
}

TEST_F(MenuTest, ShowingAgainDuringTheExitKeepsBothGroups) {
    menu->Show();
    Seconds(0.7f);
    menu->Hide();
    Seconds(0.1f);
    // Taken 0.1 s into the exit, with the shrink under way. The second Show stops the shrink but
    // does not restore the scale, so a second later the bottom group must still have this size,
    // while the top drops back to 0.
    const float shrunk = menu->bottom->localScale().x;
    menu->Show();
    Seconds(1);
    EXPECT_TRUE(TopShown());
    EXPECT_TRUE(BottomShown());
    EXPECT_FLOAT_EQ(TopY(), 0.f);
    EXPECT_FLOAT_EQ(menu->bottom->localScale().x, shrunk);
}

class RateTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        rate = screens.rate;
    }
    void TearDown() override {
        // Settings are shared by the whole process, so a store address set in one test would
        // otherwise reach the next.
        engine::Settings::Clear();
        ScreensTest::TearDown();
    }
    // As the level driver opens it: the level-completed panel follows.
    void OpenAsTheLevelDriverDoes() {
        UIRate* shown = controller->ShowAndReturn<UIRate>(PanelType::Rate);
        // A fatal failure leaves only this helper, before onClose is set; the calling test goes
        // on.
        ASSERT_EQ(shown, rate);
        // CompletedOpen reads the effect of this callback, which is how the tests tell that the
        // prompt ran onClose.
        shown->onClose = [this] { controller->Show(PanelType::LevelCompleted); };
    }
    bool CompletedOpen() const { return screens.levelCompleted->gameObject()->activeSelf(); }
    UIRate* rate = nullptr;
};

TEST_F(RateTest, RatingOpensTheGamesStorePageAndGoesOnToTheCompletedPanel) {
    OpenAsTheLevelDriverDoes();
    TapOn(ButtonNamed(rate, "Rate"));
    // Fatal, because back() on an empty list is undefined behaviour.
    ASSERT_FALSE(engine::LinkOpener::opened().empty());
    EXPECT_EQ(engine::LinkOpener::opened().back(), "https://play.google.com/store/apps/details?id=com.quizstage.game");
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_TRUE(CompletedOpen());
}

TEST_F(RateTest, TheStorePageIsASetting) {
    engine::Settings::Set(UIRate::kStoreUrlSetting, "https://store.example/quizstage");
    OpenAsTheLevelDriverDoes();
    rate->Rate();
    EXPECT_EQ(engine::LinkOpener::opened().back(), "https://store.example/quizstage");
}

TEST_F(RateTest, AStoreSettingThatIsNoWebAddressOpensTheGamesOwnPage) {
    // Each value fails in its own way: a scheme other than http or https, a space inside an
    // otherwise good address, and no address at all.
    for (const char* bad : {"file:///etc/passwd", "https://store.example/a page", "xdg-open; rm -rf ~"}) {
        SCOPED_TRACE(bad);
        engine::Settings::Set(UIRate::kStoreUrlSetting, bad);
        OpenAsTheLevelDriverDoes();
        rate->Rate();
        EXPECT_EQ(engine::LinkOpener::opened().back(), UIRate::DefaultStoreUrl());
        EXPECT_FALSE(rate->gameObject()->activeSelf());
        EXPECT_TRUE(CompletedOpen());
        // Put away again, so that CompletedOpen in the next round can only be true through that
        // round's own callback.
        screens.levelCompleted->Hide();
    }
    EXPECT_TRUE(Logged("store-url is no http or https address"));
}

TEST_F(RateTest, AStorePageThatCannotOpenStillClosesThePromptAndGoesOn) {
    // A windowed run whose browser does not start.
    struct Windowed : engine::Backend {
        const char* name() const override { return "windowed"; }
        bool PollEvents() override { return true; }
        bool headless() const override { return false; }
    } windowed;
    engine::LinkOpener::SetLauncherForTests([](const std::vector<std::string>&) { return false; });
    OpenAsTheLevelDriverDoes();
    engine::Backend* headless = engine::Engine::backend();
    // Only Rate() runs on the windowed backend; the prompt was opened on the headless one. The
    // launcher set above reports failure in place of a browser.
    engine::Engine::SetBackend(&windowed);
    rate->Rate();
    // Restored before the test returns, since `windowed` is a local and the engine would be left
    // with a pointer to a dead object.
    engine::Engine::SetBackend(headless);
    EXPECT_TRUE(Logged("The store page could not be opened"));
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_TRUE(CompletedOpen());
}

TEST_F(RateTest, ClosingWithoutRatingOpensNoPageAndGoesOn) {
    OpenAsTheLevelDriverDoes();
    TapOn(ButtonNamed(rate, "Close"));
    EXPECT_TRUE(engine::LinkOpener::opened().empty());
    EXPECT_TRUE(CompletedOpen());
}

TEST_F(RateTest, TheHeartPulsesWhileThePromptIsOpen) {
    OpenAsTheLevelDriverDoes();
    engine::Transform* heart = rate->heart.get();
    // Both starting values lie outside the pulse's range, so the first sample replaces them.
    float largest = 0, smallest = 10;
    // The extremes are gathered over 180 frames, so the test demands that the heart grows past
    // 1.08 and comes back below 1.02, but not at which moment.
    for (int i = 0; i < 180; ++i) {
        runner->Step();
        largest = std::max(largest, heart->localScale().x);
        smallest = std::min(smallest, heart->localScale().x);
    }
    EXPECT_GT(largest, 1.08f);
    EXPECT_LT(smallest, 1.02f);
}

}  // namespace
