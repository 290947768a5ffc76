/*
 * Runs the SDK's start-up and the calls a game makes afterwards against a fake device and a fake
 * native side, without a server. Init begins a chain of stages that advance by polling as frames
 * run, so tests that need the finished state step the engine until isInitialized holds. Results
 * are read from the calls and events recorded by `native`, from the SDK's static state and from
 * stored preferences. Configuration files and settings have to be in place before init, because
 * start-up reads them on its way.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "sdk/AdsManager.h"
#include "sdk/FpsReporter.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/PlovikKitBridje.h"
#include "sdk/PlovikKitUI.h"
#include "sdk/PlovikPromo.h"
#include "sdk/SdkLog.h"
#include "sdk/Storage.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using nlohmann::json;
using PlovikKitInternal::AdsManager;
using PlovikKitInternal::Storage;
using sdk_test::SdkTest;

class PlovikKitStartupTest : public SdkTest {};

// The game may ask for its settings before init and gets the built-in defaults, while the instance
// stays null until init creates it.
TEST_F(PlovikKitStartupTest, BeforeInitTheDefaultsAreInForceAndNothingIsInitialized) {
    EXPECT_FALSE(PlovikKit::isInitialized());
    EXPECT_FLOAT_EQ(PlovikKit::initializedProgress(), 0.f);
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 5);
    EXPECT_EQ(PlovikKit::GetInstance(), nullptr);
    // The same number goes to the native `init` call and into param1 of `app_start`, so a version
    // change touches those checks too.
    EXPECT_EQ(PlovikKit::GetVersion(), 2021051200);
}

TEST_F(PlovikKitStartupTest, StagesMoveOnePerPollWhileTheAdvertisingIdIsAwaited) {
    // The fake keeps the SDK's callback in `pending` instead of answering, so the test decides
    // when the wait ends.
    device->acceptsAdvertisingRequest = true;
    PlovikKitApp::Init();
    // The first fifth is reached inside Init, before a frame has run.
    EXPECT_FLOAT_EQ(PlovikKit::initializedProgress(), 0.2f);
    ASSERT_NE(PlovikKit::GetInstance(), nullptr);
    EXPECT_EQ(PlovikKit::GetInstance()->gameObject()->name(), "[PlovikKit]");

    // The wait has no limit but never holds the frame.
    runner->RunSeconds(3.f);
    EXPECT_EQ(PlovikKit::state(), InitState::Platform);
    // The line is required just when the debug switch is on; with it off the check passes either
    // way.
    EXPECT_TRUE(Logged("Waiting for RuntimeInfoManager") || !PlovikKitInternal::SdkLog::debugSwitch());

    ASSERT_TRUE(device->pending);
    // The answer arrives between frames. The callback merely hands it over, and the SDK picks it
    // up in its next poll.
    device->pending(std::string(""), true, "");
    EXPECT_EQ(PlovikKit::runtimeInfo().advertisingId, "");  // not taken over before the next poll
    std::vector<float> seen;
    // The condition doubles as a probe: it is called again and again while frames run and notes
    // the progress whenever it has changed.
    runner->RunUntil([&] {
        if (seen.empty() || seen.back() != PlovikKit::initializedProgress())
            seen.push_back(PlovikKit::initializedProgress());
        return PlovikKit::isInitialized();
    });
    // Seeing each fifth separately shows that no two stages were run within one poll; a skipped
    // stage would leave a gap such as 0.4 to 0.8.
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(PlovikKit::runtimeInfo().advertisingId, "00000000-0000-0000-0000-000000000000");
}

TEST_F(PlovikKitStartupTest, ReachesDoneWithoutServerAndCallsTheNativeSideInOrder) {
    // A process start three seconds in the past makes the loading time in param1 of
    // plovikkit_loaded at least 3. A slow run can add to it, hence the check for greater or equal.
    native->startTimestamp = static_cast<std::int32_t>(engine::Time::UtcNowSeconds()) - 3;
    InitAndRun();
    ASSERT_TRUE(PlovikKit::isInitialized());
    EXPECT_EQ(PlovikKit::runtimeInfo().vendorId, "device-1");
    EXPECT_EQ(PlovikKit::runtimeInfo().deviceModel, "Test Phone");
    EXPECT_EQ(PlovikKit::runtimeInfo().appVersion, "1.0.0");

    const auto methods = native->Methods();
    // Gives the position of the first call with that name, or the list's size if there is none.
    // That is why "init" is asserted to be present before its position is used as an index.
    auto at = [&](const std::string& m) { return std::find(methods.begin(), methods.end(), m) - methods.begin(); };
    ASSERT_LT(at("init"), static_cast<long>(methods.size()));
    EXPECT_EQ(native->calls[static_cast<std::size_t>(at("init"))].args,
              (std::vector<std::string>{"zentrka", "2021051200", "1.0.0", "0"}));
    // These checks fix the order of the calls but not their distance, so other calls may come in
    // between.
    EXPECT_LT(at("SetIDFVToPlovikPromo"), at("init"));
    EXPECT_LT(at("pingSocial"), at("updatePartnerAds"));
    EXPECT_LT(at("updatePartnerAds"), at("trackSDKVersions"));
    EXPECT_LT(at("trackSDKVersions"), at("trackServiceId"));

    const auto names = native->EventNames();
    // Just the first three events have a fixed place; what follows them may change without
    // breaking this test.
    const std::vector<std::string> startEvents(names.begin(), names.begin() + 3);
    EXPECT_EQ(startEvents, (std::vector<std::string>{"app_start", "language", "quizstage_engine"}));
    EXPECT_EQ(native->Last("app_start")->param1, 2021051200);
    EXPECT_EQ(native->Last("language")->extra, "en");
    ASSERT_TRUE(native->Last("plovikkit_loaded"));
    EXPECT_GE(native->Last("plovikkit_loaded")->param1, 3);
    EXPECT_EQ(native->Last("plovikkit_loaded")->param2, 1);  // first start
    // The start-up timing line is debug text: shown only behind the SDK's debug switch.
    EXPECT_EQ(Logged("PlovikTest: "), PlovikKitInternal::SdkLog::debugSwitch());
    EXPECT_NE(PlovikPromo::instance(), nullptr);
    EXPECT_NE(PlovikKitBridje::instance(), nullptr);
}

TEST_F(PlovikKitStartupTest, CrashReportsOfEarlierRunsAreSentOnce) {
    // Each stored report becomes an event of its own, in the order the device lists them. The
    // device's list must end up empty, or the next start would send the same reports again.
    device->reports = {{"2026-12-01 10:00", "first crash"}, {"2026-12-02 11:00", "second crash"}};
    InitAndRun();
    ASSERT_EQ(native->Count("crash_report"), 2);
    EXPECT_EQ(native->Last("crash_report")->extra, "second crash");
    EXPECT_TRUE(device->reports.empty());
}

TEST_F(PlovikKitStartupTest, PublisherKeyIsASettingThatIsEmptyByDefault) {
    EXPECT_EQ(SdkAppSettings().secretKey, "");
    // The settings object takes the key over when it is constructed, so the value has to be set
    // first.
    engine::Settings::Set("plovikkit-secret-key", "0123456789abcdef0123456789abcdef");
    SdkAppSettings settings;
    EXPECT_EQ(settings.secretKey, "0123456789abcdef0123456789abcdef");
    settings.appKey = "zentrka";
    // Raised before init so that the log search below also covers what the SDK prints in debug
    // mode.
    engine::PlayerPrefs::SetInt("plovikKitDebugFlag", 1);
    PlovikKit::init(settings);
    runner->RunUntil([] { return PlovikKit::isInitialized(); });
    engine::Settings::Set("plovikkit-secret-key", "");
    // Half of the key is searched for, so a shortened form of it in the log or in an event is
    // caught as well.
    EXPECT_FALSE(Logged("0123456789abcdef"));
    for (const auto& e : native->events) EXPECT_EQ(e.extra.find("0123456789abcdef"), std::string::npos);
}

TEST_F(PlovikKitStartupTest, ShippedConfigurationHoldsEveryPlacementAndTheDefaultGroup) {
    InitAndRun();
    const auto& config = PlovikKit::remoteConfig();
    // The names come from the constants the game itself uses. A placement missing from the shipped
    // file therefore fails here instead of showing up as an advert that never appears.
    for (const char* place : {PlovikKitApp::kInterstitialNextStage, PlovikKitApp::kInterstitialFailLevel,
                              PlovikKitApp::kInterstitialNextLevel, PlovikKitApp::kRewardedPlayerMaleGetKeys1,
                              PlovikKitApp::kRewardedPlayerMaleGetKeys2, PlovikKitApp::kRewardedPlayerFemaleGetKeys1,
                              PlovikKitApp::kRewardedPlayerFemaleGetKeys2, PlovikKitApp::kRewardedPresenterGetKeys1,
                              PlovikKitApp::kRewardedPresenterGetKeys2, PlovikKitApp::kRewardedPlayerMaleGetAccessory,
                              PlovikKitApp::kRewardedPlayerFemaleGetAccessory, PlovikKitApp::kRewardedModeSkipAhead,
                              PlovikKitApp::kRewardedSlotMachineGetCash}) {
        const auto* entry = config.findAdsPlace(place);
        // Asserted because the entry, and then its group, are dereferenced next.
        ASSERT_NE(entry, nullptr) << place;
        EXPECT_EQ(entry->group, "default");
        ASSERT_NE(config.findAdsGroup(*entry->group), nullptr);
    }
    // Matches the thirteen names above, so an extra placement in the file that has no constant
    // fails too.
    EXPECT_EQ(config.ads_places->size(), 13u);
    EXPECT_EQ(config.runtime.status, 1);
    EXPECT_NE(config.runtime.gdpr_applicable, 0);  // consent is asked, never assumed
    // The game settings it names are in force; every other one keeps its built-in default.
    json shipped = json::parse(PlovikKit::gameConfig().ToJson()), builtIn = json::parse(PlovikKitGameConfig{}.ToJson());
    // These three must differ from the built-in values. They are then removed from both sides, so
    // that the final comparison shows nothing else was changed.
    for (const char* key : {"game_mode_requirements", "game_mode_sequence", "interstitial_min_level"}) {
        EXPECT_NE(shipped[key], builtIn[key]) << key;
        shipped.erase(key);
        builtIn.erase(key);
    }
    EXPECT_EQ(shipped, builtIn);
}

TEST_F(PlovikKitStartupTest, DesktopStandInReceivesTheStartUpEvents) {
    PlovikKitNative::SetCurrent(nullptr);  // the desktop stand-in
    InitAndRun();
    ASSERT_TRUE(PlovikKit::isInitialized());
    const std::string log = engine::TextFile::Read(DataPath("plovikkit_native.log")).value_or("");
    // The last argument is a bare 0 in this log, while the fake records the arguments as strings.
    EXPECT_NE(log.find(R"("method":"init","args":["zentrka","2021051200","1.0.0",0])"), std::string::npos);
    EXPECT_NE(log.find(R"("eventName":"app_start")"), std::string::npos);
    EXPECT_NE(log.find(R"("eventName":"plovikkit_loaded")"), std::string::npos);
    EXPECT_NE(log.find(R"("method":"pingSocial")"), std::string::npos);
}

TEST_F(PlovikKitStartupTest, SecondInitKeepsTheFirstSettings) {
    InitAndRun();
    // kit, bridge, promo and the consent popup a fresh player is asked with
    const auto roots = engine::SceneManager::PersistentScene()->rootCount();
    EXPECT_EQ(roots, 4u);
    SdkAppSettings other;
    other.appKey = "other";
    // The second call is ignored as a whole: the first key stays, and a second set of root objects
    // would raise the count.
    PlovikKit::init(other);
    EXPECT_EQ(PlovikKit::config().appKey, "zentrka");
    EXPECT_EQ(engine::SceneManager::PersistentScene()->rootCount(), roots);  // nothing new
}

TEST_F(PlovikKitStartupTest, SegmentGoesIntoTheVersionTextAndOverrideWinsInEvents) {
    // The file name holds the app key and the app version, and the file is written before init so
    // that start-up finds it.
    WriteData("plovikkit_zentrka_1.0.0", R"({"runtime":{"segment":7}})");
    SdkAppSettings settings;
    settings.appKey = "zentrka";
    settings.segmentOverride = 2;
    PlovikKit::init(settings);
    runner->RunUntil([] { return PlovikKit::isInitialized(); });
    for (const auto& c : native->calls) {
        if (c.method == "init") {
            EXPECT_EQ(c.args[2], "1.0.0.7");
        }
    }
    EXPECT_EQ(native->Last("app_start")->segment, 2);
}

TEST_F(PlovikKitStartupTest, SurvivesSceneLoadsAndCountsFramesOnceInitialized) {
    InitAndRun();
    // An empty scene is enough: loading it replaces the current one, and the kit has to live on
    // because its root belongs to the persistent scene.
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    runner->RunFrames(3);
    ASSERT_NE(PlovikKit::GetInstance(), nullptr);
    EXPECT_GT(PlovikKitInternal::FpsReporter::frameCount(), 0);
}

TEST_F(PlovikKitStartupTest, PremiumSurvivesARestartAndHidesTheBanner) {
    InitAndRun();
    PlovikKit::enablePremium();
    EXPECT_TRUE(PlovikKit::isPremium());
    EXPECT_FALSE(AdsManager::bannerPending());
    EXPECT_EQ(native->Count("premium_enabled"), 1);

    // Premium is already true again before init, so it must come from storage and not from a
    // start-up stage.
    Restart();
    EXPECT_TRUE(PlovikKit::isPremium());
    SdkAppSettings settings;
    settings.appKey = "zentrka";
    PlovikKit::init(settings);
    EXPECT_FALSE(AdsManager::bannerPending());  // init asks for no banner

    PlovikKit::disablePremium();
    EXPECT_FALSE(PlovikKit::isPremium());
    // Ending premium asks for the banner again at once, without another init.
    EXPECT_TRUE(AdsManager::bannerPending());
}

TEST_F(PlovikKitStartupTest, WithoutAdvertNetworkRewardedAnswersFalseOnceAndNothingIsAvailable) {
    InitAndRun();
    int calls = 0;
    // Starts as true so that the false checked below must have been written by the callback.
    bool granted = true;
    PlovikKit::showRewarded(PlovikKitApp::kRewardedModeSkipAhead, [&](bool r) {
        ++calls;
        granted = r;
    });
    // No frame has run since the call: the answer came before showRewarded returned, and callers
    // have to be ready for that.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(granted);
    EXPECT_EQ(native->Last("rewarded_error")->extra, "showRewarded: Not initialized.");
    EXPECT_FALSE(PlovikKit::isRewardedAvailable(PlovikKitApp::kRewardedModeSkipAhead));
    bool closed = false;
    // An interstitial that cannot be shown says so by its return value and leaves the callback
    // uncalled, so the game has to carry on by itself on false.
    EXPECT_FALSE(PlovikKit::showInterstitial(PlovikKitApp::kInterstitialNextStage, [&] { closed = true; }));
    EXPECT_FALSE(closed);
    PlovikKit::showRewarded("x", nullptr);  // no callback is no crash
}

TEST_F(PlovikKitStartupTest, ClickTextJoinsScreenAndButton) {
    // Click events need the runtime information but not the whole start-up.
    MakeRuntimeReady();
    // With an empty screen name the separator is left out too: the text is "ok", not ":ok".
    PlovikKit::trackClick("", "ok");
    EXPECT_EQ(native->Last("click")->extra, "ok");
    PlovikKit::trackClick("menu", "ok");
    EXPECT_EQ(native->Last("click")->extra, "menu:ok");
}

TEST_F(PlovikKitStartupTest, ConsentRevokeOpensThePopupAndAcceptGrantsIt) {
    InitAndRun();
    EXPECT_TRUE(PlovikKitUI::isOpen());  // a fresh player is asked at start
    PlovikKitUI::Instance().Accept();
    runner->RunFrames(2);
    EXPECT_FALSE(PlovikKitUI::isOpen());
    // Drops the events of the first consent, so the counts below belong to the explicit revoke and
    // accept.
    native->events.clear();
    PlovikKit::revokeGdprConsent();  // runtime status is 1 by default
    EXPECT_EQ(native->Count("gdpr_revoke_consent"), 1);
    EXPECT_TRUE(PlovikKitUI::isOpen());
    EXPECT_TRUE(PlovikKitUI::popupObject()->activeSelf());
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_GDPR_TIMESTAMP", -1), 0);

    bool answer = false;
    PlovikKitUI::answered().Add([&](bool a) { answer = a; });
    PlovikKitUI::Instance().Accept();
    // The listener is called from within Accept, as no frame runs in between.
    EXPECT_TRUE(answer);
    EXPECT_FALSE(PlovikKitUI::isOpen());
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_EQ(native->Count("gdpr_grant_consent"), 1);

    PlovikKit::revokeGdprConsent();
    // Both answers close the popup; declining leaves the consent withdrawn.
    PlovikKitUI::Instance().Decline();
    EXPECT_FALSE(Storage::instance().consetWasGranted());
    EXPECT_FALSE(PlovikKitUI::isOpen());
}

TEST_F(PlovikKitStartupTest, RevokeDoesNothingBeyondTheEventWhenRuntimeStatusIsZero) {
    // The values pull in opposite directions: gdpr_applicable is not zero, but a status of 0 takes
    // precedence and the answer is a definite false, not an empty optional.
    WriteData("plovikkit_zentrka_1.0.0", R"({"runtime":{"status":0,"gdpr_applicable":5}})");
    InitAndRun();
    // Consent is granted first so that the revoke has something it could take away.
    PlovikKit::grantGdprConsent();
    PlovikKit::revokeGdprConsent();
    EXPECT_TRUE(Storage::instance().consetWasGranted());
    EXPECT_FALSE(PlovikKitUI::isOpen());
    EXPECT_EQ(PlovikKit::isGdprApplicable(), std::optional<bool>(false));
}

TEST_F(PlovikKitStartupTest, RatePopupsShareOneOncePerInstallGate) {
    // The first popup of either kind uses up the gate for both. The native count stays at 0
    // because the custom variant does not call the native popup and the later requests are
    // refused.
    EXPECT_TRUE(PlovikKit::showCustomRateAppPopup());
    EXPECT_FALSE(PlovikKit::showRateAppPopup());
    EXPECT_FALSE(PlovikKit::showCustomRateAppPopup());
    EXPECT_EQ(native->CountCalls("showRateAppPopup"), 0);
    // The gate is stored, so a restart does not open it again.
    Restart();
    EXPECT_FALSE(PlovikKit::showRateAppPopup());
}

}  // namespace
