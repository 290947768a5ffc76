// The rewarded-advert button: waiting with a countdown and polling, the ready
// look, the click and its outcomes, and retiring.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/CorePlatform.h"
#include "core/GameCore.h"
#include "engine/core/Core.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "sdk/AdMediation.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/PlovikKitUI.h"
#include "ui/YoYoButton.h"
#include "ui/screens/ButtonTimer.h"
#include "ui/screens/WatchAdButton.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr const char* kPlace = "ad_rewarded_test";

class WatchAdButtonTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        // Adverts start out unavailable. A test that wants one ready from the beginning calls
        // Ready(true) before SetUpAd.
        Ready(false);
    }

    // A button with both looks, an extra object of the watch look, a pulse
    // and (unless told otherwise) a countdown inside the wait look.
    void Build(bool withTimer = true) {
        // Nothing wakes until the scope ends with this function, so the button first runs with its
        // looks and extra objects already assigned.
        engine::BuildScope scope;
        auto* rect = RectTransform::Create("AdButton", canvas->transform());
        button = rect->gameObject()->AddComponent<engine::Button>();
        pulse = rect->gameObject()->AddComponent<YoYoButton>();
        // Kept from starting by itself, so that `playing` tells only what the advert button did to
        // the pulse.
        pulse->playOnEnable = false;
        ad = rect->gameObject()->AddComponent<WatchAdButton>();
        watch = RectTransform::Create("Watch", rect)->gameObject();
        wait = RectTransform::Create("Wait", rect)->gameObject();
        extra = RectTransform::Create("Badge", rect)->gameObject();
        if (withTimer) {
            auto* countdown = RectTransform::Create("Countdown", wait->transform());
            label = countdown->gameObject()->AddComponent<engine::Text>();
            label->SetText("scene text");
            // The timer is never handed to the button, which finds it on its own; it sits on the
            // same object as the label it writes to.
            countdown->gameObject()->AddComponent<ButtonTimer>();
        }
        ad->_watchAd = watch;
        ad->_waitForAd = wait;
        ad->watchAdObjects = {extra};
    }

    // Both values are written on each call, so a plain Ready(false) also puts `earned` back to
    // true.
    static void Ready(bool ready, bool earned = true) {
        CorePlatform::record().rewardedReady = ready;
        CorePlatform::record().rewardedEarned = earned;
    }

    // Passes on Setup's answer: true when the placement is accepted. The counters show which
    // callback ran, and how often.
    bool SetUpAd(float seconds = 10) {
        return ad->Setup(
            kPlace, [this] { ++rewards; }, [this] { ++fails; }, seconds);
    }

    // The whole look is checked at once, since a button that is dimmed but still pulsing, or
    // waiting with its badge on, would be half switched.
    void ExpectWaiting() const {
        EXPECT_FALSE(watch->activeSelf());
        EXPECT_FALSE(extra->activeSelf());
        EXPECT_TRUE(wait->activeSelf());
        EXPECT_FALSE(button->interactable());
        EXPECT_FALSE(pulse->playing);
    }
    void ExpectReady() const {
        EXPECT_TRUE(watch->activeSelf());
        EXPECT_TRUE(extra->activeSelf());
        EXPECT_FALSE(wait->activeSelf());
        EXPECT_TRUE(button->interactable());
        EXPECT_TRUE(pulse->playing);
    }
    ButtonTimer* Timer() const { return ad->timer.get(); }

    engine::Button* button = nullptr;
    YoYoButton* pulse = nullptr;
    WatchAdButton* ad = nullptr;
    GameObject* watch = nullptr;
    GameObject* wait = nullptr;
    GameObject* extra = nullptr;
    engine::Text* label = nullptr;
    int rewards = 0;
    int fails = 0;
};

TEST_F(WatchAdButtonTest, WaitsWithACountdownAndPollsTwiceASecondUntilAnAdvertIsReady) {
    Build();
    ASSERT_TRUE(SetUpAd());
    ExpectWaiting();
    // The label shows whole seconds rounded down: one frame into 10 s a little under 10 is left,
    // so it reads 9. After about 3.2 s, 6.8 are left and it reads 6.
    runner->Step();
    EXPECT_EQ(label->text(), "9");  // never 10

    // Polling: a poll 0.5 s after the advert became ready switches the look.
    Seconds(3.2f);
    EXPECT_EQ(label->text(), "6");
    Ready(true);
    // Polls fall on each half second. The advert became ready at about 3.2 s, so at 3.4 s none has
    // seen it yet; by 3.8 s the one at 3.5 s has.
    Seconds(0.2f);
    ExpectWaiting();
    Seconds(0.4f);
    ExpectReady();
    EXPECT_FALSE(Timer()->IsRunning());
    const std::string last = label->text();
    Seconds(2);
    EXPECT_EQ(label->text(), last);  // a stopped timer leaves its last text
}

TEST_F(WatchAdButtonTest, CountsDownToAnEmptyLabelAndKeepsPollingWhileTheGameIsPaused) {
    Build();
    // With game time stopped, both the countdown and the polls must run on real time, or a button
    // on a paused screen would wait for ever.
    GameCore::SetTimeScale(0);
    SetUpAd();
    // 9.5 s leaves half a second, shown as 0. The 0.6 s after that passes the 10 s mark, and the
    // label turns empty instead of negative.
    Seconds(9.5f);
    EXPECT_EQ(label->text(), "0");
    Seconds(0.6f);
    EXPECT_EQ(label->text(), "");
    // Long after the countdown has ended the timer must still run, because it drives the polls.
    Seconds(20);
    EXPECT_TRUE(Timer()->IsRunning());
    ExpectWaiting();
    Ready(true);
    Seconds(0.6f);
    ExpectReady();
}

TEST_F(WatchAdButtonTest, ServesOnePlaceForItsLifetime) {
    Ready(true);
    Build();
    ASSERT_TRUE(SetUpAd());
    ExpectReady();
    int otherRewards = 0;
    // A second placement is refused, and its callbacks are dropped with it: the click below must
    // reward the first caller alone.
    EXPECT_FALSE(ad->Setup(
        "ad_rewarded_other", [&] { ++otherRewards; }, nullptr, 5));
    EXPECT_EQ(ad->placement, kPlace);

    button->Click();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(otherRewards, 0);
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(CorePlatform::record().rewarded.size(), 1u);
    EXPECT_EQ(CorePlatform::record().rewarded[0], kPlace);
}

TEST_F(WatchAdButtonTest, AClickWithoutAReadyAdvertShowsNothing) {
    Build();
    SetUpAd();
    // The button is not interactable while it waits, so the handler is called directly to reach
    // its own check for a ready advert.
    ad->OnClick();
    EXPECT_TRUE(CorePlatform::record().rewarded.empty());
    EXPECT_EQ(rewards, 0);
}

TEST_F(WatchAdButtonTest, AnAdvertClosedWithoutTheRewardFailsAndWaitsAgainWithAFreshCountdown) {
    Ready(true, /*earned=*/false);
    Build();
    SetUpAd();
    runner->Step();
    // The advert layer has nothing left after this one.
    ad->onFail = [this] {
        ++fails;
        Ready(false);
    };
    button->Click();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fails, 1);
    ExpectWaiting();
    runner->Step();
    // Back at 9, so the wait began again from the full 10 s.
    EXPECT_EQ(label->text(), "9");
    EXPECT_TRUE(Timer()->IsRunning());
}

TEST_F(WatchAdButtonTest, AFailedAdvertWithAnotherReadyGoesStraightBackToTheWatchLook) {
    Ready(true, /*earned=*/false);
    Build();
    SetUpAd();
    button->Click();
    EXPECT_EQ(fails, 1);
    ExpectReady();
}

TEST_F(WatchAdButtonTest, HideStopsAndShrinksTheButtonToNothing) {
    Build();
    SetUpAd();
    ad->Hide();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(Timer()->IsRunning());
    Seconds(0.1f);
    const float midway = ad->transform()->localScale().x;
    // Caught in the middle of the exit. The upper limit is 1.2 and not 1, which leaves room for a
    // slight swell before the shrink.
    EXPECT_GT(midway, 0.f);
    EXPECT_LT(midway, 1.2f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(ad->transform()->localScale().x, 0.f);
    // The button retires by scale alone; its object stays active.
    EXPECT_TRUE(ad->gameObject()->activeSelf());
}

TEST_F(WatchAdButtonTest, WithoutATimerItNeverPollsAndKeepsTheSceneLook) {
    Build(/*withTimer=*/false);
    // Both looks now differ from the ready state, so any refresh while waiting would show.
    watch->SetActive(false);
    SetUpAd();
    Ready(true);
    Seconds(2);
    EXPECT_FALSE(watch->activeSelf());
    EXPECT_TRUE(wait->activeSelf());
    // Its owner's recheck still brings it up to date.
    ad->Recheck(10);
    ExpectReady();
}

TEST_F(WatchAdButtonTest, ARecheckBeforeSetupDoesNothing) {
    Build();
    // With the watch look off, a recheck that acted without a placement would be seen to change
    // something.
    watch->SetActive(false);
    ad->Recheck(10);
    EXPECT_FALSE(watch->activeSelf());
    EXPECT_TRUE(wait->activeSelf());
}

}  // namespace

// The whole way: the button, the game facade, the SDK's ads manager and the
// local advert network (headless, so the advert plays to its end at once).
class WatchAdButtonThroughTheSdkTest : public WatchAdButtonTest {
protected:
    void SetUp() override {
        WatchAdButtonTest::SetUp();
        // The base class forced "not ready"; clearing that lets the SDK's own answer through.
        CorePlatform::record().rewardedReady.reset();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/qs-ads-e2e-XXXXXX";
        folder = mkdtemp(pattern);
        engine::DataFolder::UseForTests(folder);
        engine::Settings::Set("config-host", "");
        engine::Settings::Set("ad-latency", "0");
        PlovikKitInternal::AdMediation::SetCurrent(nullptr);  // a fresh local network
    }
    void TearDown() override {
        // The network is dropped while its settings and folder still exist.
        PlovikKitInternal::AdMediation::SetCurrent(nullptr);
        engine::Settings::Set("ad-latency", "");
        WatchAdButtonTest::TearDown();
        engine::DataFolder::UseForTests("");
        // With an error code the removal reports a failure instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
};

TEST_F(WatchAdButtonThroughTheSdkTest, ARewardedOfferGrantsItsRewardThroughTheLocalNetwork) {
    PlovikKitApp::Init();
    // The limit of 600 frames turns a dialog that never opens into a failure instead of an endless
    // run.
    ASSERT_TRUE(runner->RunUntil([] { return PlovikKitUI::isOpen(); }, 600));  // a fresh player is asked first
    PlovikKitUI::Instance().Accept();
    // Consent comes first, then the wait for an advert to load, so that the button built below is
    // ready from its first look.
    ASSERT_TRUE(runner->RunUntil([] { return PlovikKit::isRewardedAvailable(kPlace); }, 600));
    Build();
    ASSERT_TRUE(SetUpAd());
    ExpectReady();
    button->Click();
    runner->RunFrames(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(fails, 0);
    // One finished advert must book exactly one impression; the check is fatal because the next
    // line reads that entry.
    ASSERT_EQ(PlovikKitInternal::ImpressionRevenueStore::Instance().data().Data.size(), 1u);
    EXPECT_EQ(PlovikKitInternal::ImpressionRevenueStore::Instance().data().Data[0].Type, "r");
}
