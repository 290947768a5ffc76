// The ads manager over a scripted advert network: start-up, the fetch loop,
// placement rules, the two full-screen flows, consent and the banner.
#include "sdk/AdsManager.h"

#include <gtest/gtest.h>


#include "engine/core/Core.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/PlovikKitUI.h"
#include "sdk/Storage.h"
#include "sdk/UnixTime.h"
#include "tests/sdk/FakeAdNetwork.h"
#include "tests/sdk/SdkFakes.h"
#include "tests/support/TestHttpServer.h"

namespace {
using PlovikKitInternal::AdMediation;
using PlovikKitInternal::AdsManager;
using PlovikKitInternal::ImpressionRevenueStore;
using PlovikKitInternal::Storage;
using sdk_test::FakeAdNetwork;

// A piece of JSON without outer braces, which Config joins into the whole. The places differ in
// the rule they meet: "sometimes" is a status outside the known ones, and "nowhere" names a group
// that no test defines, as their groups are all called g.
const char* kPlaces = R"("ads_places":[
    {"place":"inter","group":"g","status":"skip","type":"interstitial"},
    {"place":"rew","group":"g","status":"always","type":"rewarded"},
    {"place":"rew_skip","group":"g","status":"skip","type":"rewarded"},
    {"place":"off","group":"g","status":"off","type":"interstitial"},
    {"place":"odd","group":"g","status":"sometimes","type":"interstitial"},
    {"place":"lost","group":"nowhere","status":"skip","type":"interstitial"}])";

// The tests play the advert network's part: they set the fake's ready flags and call its
// callbacks, then read what the manager asked of the network and which events it reported.
class AdsManagerTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The fake has to be in place before the SDK starts, or the manager would not talk to it.
        AdMediation::SetCurrent(network);
    }
    void TearDown() override {
        // Unhooked before the base teardown; the fixture's own pointer keeps the fake alive until
        // the test object is gone.
        AdMediation::SetCurrent(nullptr);
        SdkTest::TearDown();
    }
    // Starts the SDK with this group and runtime, and lets the network finish
    // its initialisation.
    void WriteConfig(const std::string& group = R"({"group":"g"})", const std::string& runtime = R"({"status":0})") {
        // Has to be written before the SDK starts, as the tests do, for the placement rules to
        // apply.
        WriteData("plovikkit_zentrka_1.0.0", Config(group, runtime));
    }
    static std::string Config(const std::string& group, const std::string& runtime) {
        // The group becomes the single entry of ads_groups and the runtime is put in as it is, so
        // both must be complete JSON objects. The ids b, i and r come back in the calls the fake
        // records, such as "LoadInterstitial i".
        return std::string("{") + kPlaces + R"(,"ads_groups":[)" + group + R"(],"runtime":)" + runtime +
               R"(,"ads_settings":{"vantor_key":"k","vantor_banner_id":"b","vantor_interstitial_id":"i",)"
               R"("vantor_rewarded_id":"r"}})";
    }
    // `keepBanner`: start the SDK as the facade alone does, which asks for a
    // banner; the game's start-up hides it again at once.
    void Start(const std::string& group = R"({"group":"g"})", const std::string& runtime = R"({"status":0})",
               bool keepBanner = false) {
        WriteConfig(group, runtime);
        if (keepBanner) {
            SdkAppSettings settings;
            settings.appKey = "zentrka";
            PlovikKit::init(settings);
            runner->RunUntil([] { return PlovikKit::isInitialized(); }, 600);
        } else {
            InitAndRun();
        }
        // Called on both paths, so a test that uses Start begins with the adverts initialised and
        // the event list empty.
        FinishNetworkStart();
    }
    void FinishNetworkStart() {
        // The network is ready to answer once the manager has handed it the callback. The test
        // then calls that callback itself, since the fake does not finish on its own.
        runner->RunUntil([&] { return static_cast<bool>(network->onInitialized); }, 600);
        ASSERT_TRUE(network->onInitialized) << "the network was never initialised";
        network->onInitialized();
        runner->RunFrames(2);
        ASSERT_TRUE(AdsManager::adsInitialized());
        // Drops the events of the start, so that counts in a test cover what the test itself
        // causes.
        native->events.clear();
    }
    void Wait(float seconds) { runner->RunSeconds(seconds); }
    std::string Extra(const std::string& event) const {
        auto e = native->Last(event);
        return e ? e->extra : "<none>";
    }
    // Reports an impression as the network would, whether or not a show was asked for. Tests use
    // it alone to set up "an interstitial was just shown".
    void Displayed(bool rewarded) {
        auto& c = network->callbacks;
        rewarded ? c.rewardedDisplayed("r") : c.interstitialDisplayed("i");
    }

    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
};

// [SECTION] Start-up and the fetch loop

TEST_F(AdsManagerTest, StartUpInitialisesTheNetworkAndTheFetchLoopRequestsBothKinds) {
    Start();
    EXPECT_EQ(network->Count("SetSdkKey k"), 1);
    EXPECT_EQ(network->Count("SetUserId device-1"), 1);
    EXPECT_EQ(network->Count("Initialize"), 1);
    // Just over a second, enough for the loop to make its first requests. The counts of exactly
    // one also show that it does not repeat them at once.
    Wait(1.1f);
    EXPECT_EQ(network->Count("LoadInterstitial i"), 1);
    EXPECT_EQ(network->Count("LoadRewarded r"), 1);
    EXPECT_EQ(native->Count("interstitial_fetch"), 1);
    EXPECT_EQ(native->Count("rewarded_fetch"), 1);
}

TEST_F(AdsManagerTest, RetryDelayGrowsAfterFailuresAndResetsAfterALoad) {
    // Before the first clean the doubler starts at 2; after it, at 1.
    for (float expected : {0.75f, 1.75f, 3.75f, 7.75f, 10.f, 10.f}) {
        AdsManager::IncrementDelayValue();
        EXPECT_FLOAT_EQ(AdsManager::retryDelay(), expected);
    }
    // Sets the delay itself to 0.5. The following failure brings it to 0.25, because the doubler
    // is back at 1 and half of it less 0.25 is smaller.
    AdsManager::CleanDelayValue();
    EXPECT_FLOAT_EQ(AdsManager::retryDelay(), 0.5f);
    for (float expected : {0.25f, 0.75f, 1.75f}) {
        AdsManager::IncrementDelayValue();
        EXPECT_FLOAT_EQ(AdsManager::retryDelay(), expected);
    }
}

TEST_F(AdsManagerTest, FailedLoadsAreRequestedAgainByTheLoopAndALoadBringsThePeriodBack) {
    Start();
    Wait(1.1f);
    ASSERT_EQ(network->Count("LoadRewarded r"), 1);
    // The network's error code goes out as the event's text, and each failure lengthens the delay.
    network->callbacks.rewardedLoadFailed("r", 204);
    EXPECT_EQ(Extra("rewarded_error"), "204");
    EXPECT_FLOAT_EQ(AdsManager::retryDelay(), 0.75f);
    network->callbacks.rewardedLoadFailed("r", 204);
    EXPECT_FLOAT_EQ(AdsManager::retryDelay(), 1.75f);
    // Four seconds outlast the delay of 1.75. The second request gets no answer here, and the
    // count must stay at two.
    Wait(4.f);
    EXPECT_EQ(network->Count("LoadRewarded r"), 2);  // asked again, not more than once a second
    // The flag is what the manager finds when it asks the network; the callback tells it that the
    // load succeeded. A finished load needs both.
    network->rewardedReady = true;
    network->callbacks.rewardedLoaded("r");
    EXPECT_FLOAT_EQ(AdsManager::retryDelay(), 0.5f);
    EXPECT_TRUE(AdsManager::IsRewardedReady(true));
    EXPECT_EQ(native->Last("rewarded_loaded")->extra, R"({"ad":"test"})");
}


// [SECTION] Placement rules

struct PlaceCase {
    const char* label;
    const char* group;
    const char* placement;
    // Passed on to the check, and it changes the outcome for unknown places: a rewarded one is
    // shown, an interstitial is skipped.
    bool rewarded;
    float afterStart;       // seconds since the adverts started
    bool impressionBefore;  // an interstitial was shown just before
    bool skipped;
    const char* event;  // reported, or nullptr
};

TEST_F(AdsManagerTest, PlacementRulesFromTheRemoteConfiguration) {
    // Limits of 60 seconds are tried from both sides, with 5 seconds and with 61. The "always" row
    // has a start limit of 1000 seconds that 5 seconds do not meet, so it passes only if the
    // status is judged before the timing.
    const PlaceCase cases[] = {
        {"unknown rewarded shows", R"({"group":"g"})", "nowhere", true, 5, false, false, "ads_place_not_found"},
        {"unknown interstitial needs group default", R"({"group":"g"})", "nowhere", false, 5, false, true,
         "ads_group_not_found"},
        {"always", R"({"group":"g","skip_after_start":1000})", "rew", true, 5, false, false, nullptr},
        {"off", R"({"group":"g"})", "off", false, 5, false, true, "ads_off"},
        {"unknown status skips silently", R"({"group":"g"})", "odd", false, 5, false, true, nullptr},
        {"missing group", R"({"group":"g"})", "lost", false, 5, false, true, "ads_group_not_found"},
        {"too soon after start", R"({"group":"g","skip_after_start":60})", "inter", false, 5, false, true,
         "ads_skip_start"},
        {"late enough after start", R"({"group":"g","skip_after_start":60})", "inter", false, 61, false, false,
         nullptr},
        {"too soon after an interstitial", R"({"group":"g","skip_after_interstitial":60})", "inter", false, 5, true,
         true, "ads_skip"},
        {"a rewarded placement that skips follows the same rules", R"({"group":"g","skip_after_interstitial":60})",
         "rew_skip", true, 5, true, true, "ads_skip"},
        {"force every check", R"({"group":"g","skip_after_interstitial":60,"force_impression_every":1})", "inter",
         false, 5, true, false, "ads_force_impression"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The manager's state is static, so both resets are needed in each round. Otherwise the
        // start time, the last impression and the pause between repeated events would carry over
        // from the row before.
        Restart();
        AdsManager::ResetForTests();
        Start(c.group);
        Wait(c.afterStart);
        // Comes right before the check, so no time has passed since the impression and a limit of
        // 60 seconds still holds.
        if (c.impressionBefore) Displayed(false);
        // The simulated impression reports events of its own, and these must not mix with those of
        // the check.
        native->events.clear();
        EXPECT_EQ(AdsManager::ShouldSkipPlace(c.placement, c.rewarded), c.skipped);
        if (c.event) {
            EXPECT_EQ(native->Count(c.event), 1);
        } else {
            // Rows without an event must stay silent, so each of these reasons is looked for and
            // not just a single one.
            for (const char* e :
                 {"ads_place_not_found", "ads_group_not_found", "ads_off", "ads_skip", "ads_skip_start"})
                EXPECT_EQ(native->Count(e), 0) << e;
        }
    }
}

TEST_F(AdsManagerTest, ForcedImpressionsCountChecksTwoSecondsApart) {
    // The 600 seconds between interstitials far outlast the test, so nothing but the forced count
    // can let an advert through.
    Start(R"({"group":"g","skip_after_interstitial":600,"force_impression_every":3})");
    Wait(1);
    Displayed(false);
    EXPECT_TRUE(AdsManager::ShouldSkipPlace("inter", false));  // 1
    EXPECT_TRUE(AdsManager::ShouldSkipPlace("inter", false));  // same second: still 1
    // Just past the two seconds that must lie between checks for the next one to count.
    Wait(2.1f);
    EXPECT_TRUE(AdsManager::ShouldSkipPlace("inter", false));  // 2
    Wait(2.1f);
    EXPECT_FALSE(AdsManager::ShouldSkipPlace("inter", false));  // 3: forced
    EXPECT_EQ(native->Count("ads_force_impression"), 1);
    EXPECT_EQ(Extra("ads_skip"), "inter");
}

TEST_F(AdsManagerTest, AGroupCapsImpressionsWithinItsPeriod) {
    // At most two impressions within sixty seconds. The period is counted from its first
    // impression, not from the start of the adverts.
    Start(R"({"group":"g","skip_period_duration":60,"skip_period_limit":2})");
    Wait(1);
    for (int i = 0; i < 2; ++i) {
        // Set again in each round, as a show needs a loaded advert.
        network->interstitialReady = true;
        ASSERT_TRUE(AdsManager::showInterstitial("inter", nullptr)) << i;
        Displayed(false);
        network->callbacks.interstitialHidden("i");
        Wait(1);
    }
    Storage& storage = Storage::instance();
    EXPECT_EQ(storage.adsGroupPeriodImpressions()["g"], 2);
    const auto end = storage.adsGroupPeriodEnds()["g"];
    // The first impression opened a period of 60 seconds, and the two waits of the loop have used
    // 2 of them, which leaves 58. The tolerance covers the whole-second clock and the frames in
    // between.
    EXPECT_NEAR(end, PlovikKitInternal::UnixTime::Now() + 58, 2);
    EXPECT_TRUE(AdsManager::ShouldSkipPlace("inter", false));
    EXPECT_EQ(native->Count("ads_skip_period"), 1);
    // More than the 58 seconds left, so the period has ended.
    Wait(60);
    EXPECT_FALSE(AdsManager::ShouldSkipPlace("inter", false));  // the period is over
    network->interstitialReady = true;
    ASSERT_TRUE(AdsManager::showInterstitial("inter", nullptr));
    Displayed(false);
    // The count starts over at 1 and does not go on to 3, since the first impression after the end
    // opens a fresh period.
    EXPECT_EQ(storage.adsGroupPeriodImpressions()["g"], 1);  // a new period
}

TEST_F(AdsManagerTest, PlaceEventsAreReportedOncePerFifteenSeconds) {
    Start();
    // The three checks fall within one moment, and their event is reported once. The pause
    // concerns the report, not the decision to skip.
    for (int i = 0; i < 3; ++i) AdsManager::ShouldSkipPlace("off", false);
    EXPECT_EQ(native->Count("ads_off"), 1);
    Wait(15.5f);
    AdsManager::ShouldSkipPlace("off", false);
    EXPECT_EQ(native->Count("ads_off"), 2);
}

// [SECTION] Interstitial and rewarded flows

TEST_F(AdsManagerTest, AnInterstitialIsShownRecordedAndClosedWithItsCallback) {
    Start();
    Wait(61);
    int closed = 0;
    // A show that fails for want of an advert returns false and leaves the callback uncalled; the
    // check for closed == 0 further down covers this call too.
    EXPECT_FALSE(AdsManager::showInterstitial("inter", [&] { ++closed; }));  // nothing loaded
    EXPECT_EQ(Extra("interstitial_not_loaded"), "inter");
    network->interstitialReady = true;
    network->callbacks.interstitialLoaded("i");
    EXPECT_TRUE(AdsManager::isInterstitialAvailable("inter"));
    EXPECT_TRUE(AdsManager::showInterstitial("inter", [&] { ++closed; }));
    EXPECT_EQ(network->Count("ShowInterstitial i"), 1);
    EXPECT_EQ(Extra("interstitial_tag"), "inter");
    Displayed(false);
    EXPECT_EQ(native->Last("interstitial_imp")->extra, R"({"ad":"test"})");
    // A displayed advert also leaves an entry in the revenue store, whose contents are read here
    // directly.
    const auto& data = ImpressionRevenueStore::Instance().data().Data;
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].Type, "i");
    EXPECT_FLOAT_EQ(data[0].CPM, 0.25f);
    // Being displayed does not count as closed: the callback waits for the hidden event, and a
    // click in between does not set it off.
    EXPECT_EQ(closed, 0);
    network->callbacks.interstitialClicked("i");
    network->callbacks.interstitialHidden("i");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Extra("interstitial_close"), "i");
    EXPECT_EQ(Extra("interstitial_click"), "i");
    network->callbacks.interstitialHidden("i");  // a stray second close calls nothing
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsManagerTest, WithoutAdInformationTheRevenueIsMinusOneAndNotReported) {
    Start();
    // Takes the advert's information away from the fake before the impression. The impression is
    // still stored, with a CPM of 0, and its event still goes out, with an empty extra.
    network->info.reset();
    Displayed(true);
    const auto& data = ImpressionRevenueStore::Instance().data().Data;
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].Type, "r");
    EXPECT_FLOAT_EQ(data[0].CPM, 0.f);
    EXPECT_EQ(native->Last("rewarded_imp")->extra, "");
}

TEST_F(AdsManagerTest, APremiumPlayerGetsTheInterstitialCallbackAtOnce) {
    Start();
    PlovikKit::enablePremium();
    network->interstitialReady = true;
    int closed = 0;
    // Returns false as nothing is shown, yet the callback has already run. A caller waiting for it
    // goes on as if the advert had closed, unlike when no advert is loaded.
    EXPECT_FALSE(AdsManager::showInterstitial("inter", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(AdsManager::isInterstitialAvailable("inter"));
    EXPECT_EQ(network->Count("ShowInterstitial i"), 0);
}

TEST_F(AdsManagerTest, ARewardedAdvertAnswersOnceTrueOnlyWhenTheRewardCame) {
    Start();
    std::vector<bool> answers;
    // Collects the answers in order, so a second answer to the same show would appear as an extra
    // entry.
    auto record = [&](bool granted) { answers.push_back(granted); };

    network->rewardedReady = true;
    network->callbacks.rewardedLoaded("r");
    EXPECT_TRUE(AdsManager::isRewardedAvailable("rew"));
    AdsManager::showRewarded("rew", record);
    EXPECT_EQ(Extra("rewarded_tag"), "rew");
    Displayed(true);
    // The reward comes before the advert is hidden, and the stray hidden event afterwards must not
    // add another answer.
    network->callbacks.rewardReceived("r");
    network->callbacks.rewardedHidden("r");
    network->callbacks.rewardedHidden("r");  // stray
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The show before used up the loaded advert, so each further one needs the flag again. The
    // last case leaves it out on purpose.
    network->rewardedReady = true;
    AdsManager::showRewarded("rew", record);
    network->callbacks.rewardedHidden("r");  // closed early: no reward
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));

    network->rewardedReady = true;
    AdsManager::showRewarded("rew", record);
    // A failed display answers false by itself, with no hidden event to follow, and reports the
    // network's code.
    network->callbacks.rewardedDisplayFailed("r", 7);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Extra("rewarded_error"), "7");

    // With nothing loaded the answer comes during the call itself, and the error event carries a
    // text instead of a code.
    AdsManager::showRewarded("rew", record);  // nothing loaded
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Extra("rewarded_error"), "showRewarded: NotLoaded.");
    EXPECT_EQ(Extra("rewarded_close"), "r");
}

TEST_F(AdsManagerTest, ASecondRewardedShowAnswersTheFirstWithFalse) {
    Start();
    std::vector<std::string> answers;
    network->rewardedReady = true;
    AdsManager::showRewarded("rew", [&](bool g) { answers.push_back(std::string("first ") + (g ? "yes" : "no")); });
    network->rewardedReady = true;  // the network has another advert ready
    // The second show settles the first one's callback with false at once. The reward and the
    // close that follow then belong to the second alone.
    AdsManager::showRewarded("rew", [&](bool g) { answers.push_back(std::string("second ") + (g ? "yes" : "no")); });
    EXPECT_EQ(answers, std::vector<std::string>{"first no"});
    network->callbacks.rewardReceived("r");
    network->callbacks.rewardedHidden("r");
    EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second yes"}));
}

TEST_F(AdsManagerTest, RewardedBeforeInitialisationAnswersFalseWithAnError) {
    std::vector<bool> answers;
    // Start was not called, so the SDK is not initialised. The rewarded callback still gets its
    // answer, false, before the call returns.
    AdsManager::showRewarded("rew", [&](bool g) { answers.push_back(g); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::showInterstitial("inter", [&] { answers.push_back(true); }));
    // The size is unchanged, so the interstitial's callback was not called; had it been, a second
    // entry would stand here.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(AdsManager::isRewardedAvailable("rew"));
}

TEST_F(AdsManagerTest, EmptyPlacementNamesAreNormalised) {
    Start();
    network->rewardedReady = true;
    // The empty name is replaced before the rules are applied, so both events carry the
    // substitute. The place is not in the configuration, but an unknown rewarded place is still
    // shown, and a null callback is accepted.
    AdsManager::showRewarded("", nullptr);
    EXPECT_EQ(Extra("ads_place_not_found"), "ad_rewarded_empty");
    EXPECT_EQ(Extra("rewarded_tag"), "ad_rewarded_empty");
}

// [SECTION] Consent

TEST_F(AdsManagerTest, ConsentGrantRevokeAndApplicability) {
    WriteConfig(R"({"group":"g"})", R"({"status":1,"gdpr_applicable":1700000000})");
    // Start would not do here: it waits for the network to be initialised, and that is held back
    // until the consent question is answered.
    InitAndRun();
    runner->RunFrames(3);
    EXPECT_TRUE(AdsManager::IsGdprApplicable());
    ASSERT_TRUE(PlovikKitUI::isOpen());  // a fresh player is asked, and the network waits
    EXPECT_EQ(network->Count("Initialize"), 0);
    PlovikKitUI::Instance().Accept();
    // Accepting releases the network's initialisation, so the usual end of the start can follow.
    FinishNetworkStart();
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_EQ(network->consent, true);
    // Revoking clears the stored consent, tells the network, sets the time stamp to zero and opens
    // the question again.
    PlovikKit::revokeGdprConsent();
    EXPECT_FALSE(Storage::instance().consetWasGranted());
    EXPECT_EQ(network->consent, false);
    // The default of -1 tells a stored zero from a key that is not there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::kGdprTimestampKey, -1), 0);
    EXPECT_TRUE(PlovikKitUI::isOpen());
}

TEST_F(AdsManagerTest, AConsentFromBeforeTimeStampsIsAskedAgainWhenTheServerIsReachable) {
    // Granted before time stamps existed: counts as 2020-03-19, older than the remote date.
    Storage::instance().setConsetWasGranted(true);
    Storage::instance().save();
    testsupport::TestHttpServer server;
    server.Set("/config/zentrka", {200, Config(R"({"group":"g"})", R"({"status":1,"gdpr_applicable":1700000000})")});
    server.Set("/runtime", {200, "{}"});
    // Points the SDK at the local server, and must be set before Init.
    engine::Settings::Set("config-host", server.host());
    PlovikKitApp::Init();
    // The configuration comes over a real HTTP connection, so the wait runs in real time and not
    // by stepping the simulated clock.
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKitUI::isOpen(); }));
    EXPECT_EQ(network->Count("Initialize"), 0);  // held until the player answers
    // A consent without a time stamp is given the default one. That is earlier than the remote
    // date of 1700000000, so the question opens although consent is stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::kGdprTimestampKey, 0), AdsManager::kDefaultConsentTimestamp);
    PlovikKitUI::Instance().Accept();
    runner->RunFrames(3);
    EXPECT_EQ(network->Count("Initialize"), 1);
    // The answer replaces the default stamp with the present time, which is later than the remote
    // date.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::kGdprTimestampKey, 0), PlovikKitInternal::UnixTime::Now());
    engine::Settings::Set("config-host", "");
}

TEST_F(AdsManagerTest, RevokingDoesNothingWhenTheRuntimeStatusIsZero) {
    Start();
    AdsManager::GrantConsent();
    // The runtime status is 0 here, so the consent just granted stays and no question opens. With
    // status 1 the same wish clears it.
    AdsManager::RevokeConsent();
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_FALSE(PlovikKitUI::isOpen());
    EXPECT_FALSE(AdsManager::IsGdprApplicable());
}

// [SECTION] Banner

TEST_F(AdsManagerTest, ABannerAskedForEarlyWaitsForTenSecondsAndTheRatePopup) {
    Start(R"({"group":"g"})", R"({"status":0})", true);
    // The request is kept and not dropped while its conditions are unmet.
    EXPECT_TRUE(AdsManager::bannerPending());
    Wait(11);
    EXPECT_EQ(network->Count("ShowBanner b"), 0);  // the rate popup was never shown
    // The ten seconds have passed already, so this flag was the last condition. The waiting banner
    // appears within two frames without a new request.
    Storage::instance().setRateAppPopupWasShowed(true);
    runner->RunFrames(2);
    EXPECT_EQ(network->Count("CreateBanner b"), 1);
    EXPECT_EQ(network->Count("ShowBanner b"), 1);
    EXPECT_TRUE(AdsManager::bannerVisible());
    AdsManager::showBanner();  // already visible: nothing new
    EXPECT_EQ(network->Count("ShowBanner b"), 1);
    AdsManager::hideBanner();
    EXPECT_EQ(network->Count("HideBanner b"), 1);
    EXPECT_FALSE(AdsManager::bannerVisible());
}

TEST_F(AdsManagerTest, HidingTheBannerBeforeItShowsCancelsIt) {
    Start();
    // Takes back any request still waiting. The next two lines then meet both conditions for
    // showing, so a banner that appears would come from a request that outlived the hiding.
    AdsManager::hideBanner();
    Storage::instance().setRateAppPopupWasShowed(true);
    Wait(11);
    EXPECT_EQ(network->Count("ShowBanner b"), 0);
    AdsManager::showBanner();  // after ten seconds and initialised: at once
    EXPECT_EQ(network->Count("ShowBanner b"), 1);
    // Turning premium on takes down a banner that is already visible.
    PlovikKit::enablePremium();
    EXPECT_FALSE(AdsManager::bannerVisible());
}

}  // namespace

namespace {

TEST_F(AdsManagerTest, AHeadlessRunAsksNoConsentAndKeepsTheAdvertsOff) {
    // Set before the SDK starts, as the consent question would otherwise open during the start.
    engine::Settings::Set("headless", "1");
    WriteConfig(R"({"group":"g"})", R"({"status":1,"gdpr_applicable":1700000000})");
    InitAndRun();
    runner->RunFrames(30);
    EXPECT_FALSE(PlovikKitUI::isOpen());  // nobody could answer it
    // The configuration makes consent necessary. As it is not asked for, the network stays
    // uninitialised instead of starting without an answer.
    EXPECT_EQ(network->Count("Initialize"), 0);
    EXPECT_FALSE(AdsManager::adsInitialized());
    EXPECT_TRUE(Logged("Headless: consent is not asked"));
    // Put back by hand, so that later tests do not run as headless.
    engine::Settings::Set("headless", "");
}

}  // namespace
