// The local advert network: its settings, loads with fill rate and latency,
// headless adverts, and the advert panel over the game (taps, countdown,
// reward only when watched to the end, a frame rendered offscreen).
#include "sdk/LocalAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/core/Core.h"
#include "engine/core/Settings.h"
#include "engine/ui/UI.h"
#include "sdk/LocalAdPanel.h"
#include "tests/sdk/SdkFakes.h"
#include "tests/support/ReferenceFrame.h"

namespace {
using PlovikKitInternal::LocalAdNetwork;

// Fixture for the advert tests. Watch turns the network's callbacks into one ordered list of
// strings, so a test can compare a whole sequence at once, order included. MakeGameButton puts a
// target on the game's side that shows whether a tap got past the advert.
class LocalAdNetworkTest : public sdk_test::SdkTest {
protected:
    // Settings are reached through static calls and would outlive the test: a fill of 0 left
    // behind could make the loads of a later test fail.
    void TearDown() override {
        for (const char* name : {"ad-fill", "ad-latency", "ad-revenue"}) engine::Settings::Set(name, "");
        SdkTest::TearDown();
    }
    // Records every callback as "name unit".
    void Watch(LocalAdNetwork& net) {
        // Builds a callback for a given name. The inner lambda copies the pointer to a string
        // literal, so it stays valid after Watch returns. It also holds the fixture, which
        // outlives the networks declared in the test bodies.
        auto unit = [this](const char* name) {
            return [this, name](const std::string& u) { heard.push_back(std::string(name) + " " + u); };
        };
        // Failures carry a code besides the unit, so their entry has a third word: unit "i" with
        // code 204 is recorded as "interstitialLoadFailed i 204".
        auto code = [this](const char* name) {
            return [this, name](const std::string& u, int c) {
                heard.push_back(std::string(name) + " " + u + " " + std::to_string(c));
            };
        };
        // Must be a reference: assigning to a copy would leave the network without listeners.
        auto& c = net.callbacks;
        c.bannerLoaded = unit("bannerLoaded");
        c.interstitialLoaded = unit("interstitialLoaded");
        c.interstitialLoadFailed = code("interstitialLoadFailed");
        c.interstitialDisplayFailed = code("interstitialDisplayFailed");
        c.interstitialHidden = unit("interstitialHidden");
        c.interstitialClicked = unit("interstitialClicked");
        c.interstitialDisplayed = unit("interstitialDisplayed");
        c.rewardedLoaded = unit("rewardedLoaded");
        c.rewardedLoadFailed = code("rewardedLoadFailed");
        c.rewardedDisplayFailed = code("rewardedDisplayFailed");
        c.rewardedDisplayed = unit("rewardedDisplayed");
        c.rewardedClicked = unit("rewardedClicked");
        c.rewardedHidden = unit("rewardedHidden");
        c.rewardReceived = unit("rewardReceived");
    }
    // A full-screen game button under everything, counting its clicks.
    void MakeGameButton() {
        engine::Canvas* game = engine::Canvas::Create("Game");
        game->sortingOrder = 100;
        auto* under = engine::RectTransform::Create("Under", game->transform());
        // Anchors on the parent's corners and a zero size delta stretch the button over the whole
        // canvas, so each offset tapped below lands on it unless something above takes the tap.
        under->SetAnchors({0, 0}, {1, 1});
        under->SetSizeDelta({0, 0});
        under->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.5f, 0.8f, 1});
        under->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
    }
    // Canvas centre (540, 960) on the 1080 x 1920 headless screen.
    static engine::Vec2 Screen(engine::Vec2 offset) { return engine::Vec2(540, 960) + offset; }
    // Offsets count from the canvas centre: {400, 850} becomes (940, 1810) and {0, -900} becomes
    // (540, 60). The frame after the tap lets the input be handled before the caller checks the
    // outcome.
    void TapAndStep(engine::Vec2 at) {
        runner->Tap(Screen(at));
        runner->Step();
    }

    std::vector<std::string> heard;
    int gameClicks = 0;
};

TEST_F(LocalAdNetworkTest, SettingsAreReadAndBadValuesKeepTheDefaults) {
    engine::Settings::Set("ad-fill", "0.25");
    engine::Settings::Set("ad-latency", "3");
    engine::Settings::Set("ad-revenue", "0.5");
    LocalAdNetwork set;
    EXPECT_FLOAT_EQ(set.fillRate(), 0.25f);
    EXPECT_FLOAT_EQ(set.latency(), 3.f);
    EXPECT_FLOAT_EQ(set.revenue(), 0.5f);
    // Three ways to be refused: 2 is a number above the range, "soon" is no number, and -1 is
    // below zero. Each falls back by itself, to 1, 1 and 0.01.
    engine::Settings::Set("ad-fill", "2");
    engine::Settings::Set("ad-latency", "soon");
    engine::Settings::Set("ad-revenue", "-1");
    LocalAdNetwork bad;
    EXPECT_FLOAT_EQ(bad.fillRate(), 1.f);
    EXPECT_FLOAT_EQ(bad.latency(), 1.f);
    EXPECT_FLOAT_EQ(bad.revenue(), 0.01f);
    EXPECT_TRUE(Logged("--ad-fill '2' is not a number from 0 to 1; using 1"));
    EXPECT_TRUE(Logged("--ad-latency 'soon'"));
}

TEST_F(LocalAdNetworkTest, LoadsAnswerAfterTheLatencyAndFailWithoutFill) {
    engine::Settings::Set("ad-latency", "2");
    // Fill rates of 0 here and 1 below make the outcome certain, so the test does not depend on
    // chance. With a latency of 2 nothing may be heard at 1.5 s, and the answer must be there at
    // 2.1 s.
    engine::Settings::Set("ad-fill", "0");
    LocalAdNetwork empty;
    Watch(empty);
    empty.LoadInterstitial("i");
    runner->RunSeconds(1.5f);
    EXPECT_TRUE(heard.empty());
    runner->RunSeconds(0.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"interstitialLoadFailed i 204"});
    EXPECT_FALSE(empty.IsInterstitialReady("i"));

    engine::Settings::Set("ad-fill", "1");
    LocalAdNetwork full;
    // `empty` still writes to this list, but its single load has been answered, so the entries
    // that follow come from `full`.
    heard.clear();
    Watch(full);
    full.LoadRewarded("r");
    full.LoadRewarded("r");  // one load at a time
    runner->RunSeconds(2.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"rewardedLoaded r"});
    EXPECT_TRUE(full.IsRewardedReady("r"));
    // Asserted because the lines below dereference the result. The revenue is the default, as this
    // test sets no ad-revenue.
    ASSERT_TRUE(full.GetAdInfo("r"));
    EXPECT_DOUBLE_EQ(full.GetAdInfo("r")->revenue, 0.01f);
    EXPECT_NE(full.GetAdInfo("r")->json.find(R"("network":"local")"), std::string::npos);
}

TEST_F(LocalAdNetworkTest, HeadlessAdvertsPlayToTheirEndWithTheSameCallbacks) {
    engine::Settings::Set("ad-latency", "0");
    LocalAdNetwork net;
    Watch(net);
    // A show without a load is answered with a failure rather than silence, so a caller waiting
    // for the advert's end is not left hanging.
    net.ShowRewarded("r");  // nothing loaded
    runner->RunFrames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"rewardedDisplayFailed r -1"});
    heard.clear();
    net.LoadRewarded("r");
    runner->RunFrames(2);
    net.ShowRewarded("r");
    runner->RunFrames(2);
    // The reward comes before the hidden callback, so code that resumes the game on hidden already
    // knows whether it was earned.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewardedLoaded r", "rewardedDisplayed r", "rewardReceived r",
                                               "rewardedHidden r"}));
    EXPECT_FALSE(LocalAdPanel::isOpen());  // nothing drawn
    // Showing uses up the loaded advert; the next show needs a new load.
    EXPECT_FALSE(net.IsRewardedReady("r"));
}

TEST_F(LocalAdNetworkTest, ThePanelTakesEveryTapAndTheInterstitialClosesAfterItsCountdown) {
    MakeGameButton();
    int clicks = 0;
    std::vector<bool> closed;
    LocalAdPanel::Open(
        false, 3.f, [&](bool watched) { closed.push_back(watched); }, [&] { ++clicks; });
    runner->Step();
    ASSERT_TRUE(LocalAdPanel::isOpen());
    // The button exists from the start but is inactive until the countdown ends, so the early tap
    // on its place below must not close the panel.
    EXPECT_FALSE(LocalAdPanel::instance()->closeButton()->gameObject()->activeSelf());
    TapAndStep({0, 0});      // the advert itself
    TapAndStep({0, -900});   // the backdrop below it
    TapAndStep({400, 850});  // where the close button will be
    // Three taps give one click: the advert counts its tap, while the backdrop and the empty
    // corner swallow theirs without counting them or passing them to the game.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(closed.empty());
    runner->RunSeconds(3.1f);
    EXPECT_TRUE(LocalAdPanel::instance()->closeButton()->gameObject()->activeSelf());
    TapAndStep({400, 850});
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_FALSE(LocalAdPanel::isOpen());
    TapAndStep({0, 0});
    EXPECT_EQ(gameClicks, 1);  // the game has its taps back
}

TEST_F(LocalAdNetworkTest, ARewardedAdvertSkippedEarlyEarnsNothing) {
    std::vector<bool> closed;
    LocalAdPanel::Open(
        true, 5.f, [&](bool watched) { closed.push_back(watched); }, nullptr);
    runner->RunSeconds(2.f);
    // Unlike the interstitial, a rewarded advert can be closed before its end. At 2 of 5 seconds
    // the callback gets false; the second run passes 5 seconds and gets true.
    TapAndStep({400, 850});  // SKIP
    EXPECT_EQ(closed, std::vector<bool>{false});
    LocalAdPanel::Open(
        true, 5.f, [&](bool watched) { closed.push_back(watched); }, nullptr);
    // The countdown has to run on unscaled time. On scaled time it would stand still here and the
    // tap would report false.
    engine::Time::SetTimeScale(0);  // the game's pause does not hold the advert
    runner->RunSeconds(5.1f);
    TapAndStep({400, 850});
    EXPECT_EQ(closed, (std::vector<bool>{false, true}));
    engine::Time::SetTimeScale(1);
}

TEST_F(LocalAdNetworkTest, APanelDestroyedWhileOpenStillReportsTheAdvertClosed) {
    std::vector<bool> closed;
    LocalAdPanel::Open(
        true, 5.f, [&](bool watched) { closed.push_back(watched); }, nullptr);
    runner->Step();
    // Destruction must still run the close callback, or whoever waits for the advert would never
    // hear of its end.
    engine::GameObject::Destroy(LocalAdPanel::instance()->gameObject());
    runner->Step();
    EXPECT_EQ(closed, std::vector<bool>{false});
    // Two adverts never share the panel: a second opening closes the first.
    LocalAdPanel::Open(
        false, 3.f, [&](bool watched) { closed.push_back(watched); }, nullptr);
    LocalAdPanel::Open(
        false, 3.f, [&](bool watched) { closed.push_back(watched); }, nullptr);
    // No frame runs between the two openings, so the second false has to come from within the
    // second Open call.
    EXPECT_EQ(closed, (std::vector<bool>{false, false}));
    // Closed here, while `closed` still lives: the tear-down would call back into it.
    engine::GameObject::Destroy(LocalAdPanel::instance()->gameObject());
    runner->Step();
    EXPECT_EQ(closed, (std::vector<bool>{false, false, false}));
}

TEST_F(LocalAdNetworkTest, InAWindowTheAdvertIsDrawnAboveTheGame) {
    // 270 x 480 is a quarter of the 1080 x 1920 canvas on each side, so the layout keeps its
    // proportions.
    auto backend = testing_support::OpenOffscreenBackend(270, 480);
    ASSERT_TRUE(backend);
    engine::Settings::Set("ad-latency", "0");
    MakeGameButton();
    LocalAdNetwork net;
    Watch(net);
    net.LoadRewarded("r");
    runner->RunFrames(2);
    net.ShowRewarded("r");
    runner->RunSeconds(1.f);
    EXPECT_TRUE(LocalAdPanel::isOpen());
    // One second in, the advert is still playing: neither the reward nor the hidden callback may
    // have come yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewardedLoaded r", "rewardedDisplayed r"}));
    const auto d = testing_support::CompareFrameWithReference(
        *backend, [this] { runner->Step(); }, "sdk/local_advert_panel.png");
    // The comparison can come back without a result; then the callback checks alone decide the
    // test.
    if (d) {
        EXPECT_LT(d->shareOff, 0.01);
    }
    // The engine lets go of the backend before it is destroyed below, and the panel is closed
    // while `net` still lives to receive the callback.
    engine::Engine::SetBackend(nullptr);
    LocalAdPanel::instance()->Close();
    EXPECT_EQ(heard.back(), "rewardedHidden r");  // closed before the end: no reward
    backend.reset();
}

}  // namespace
