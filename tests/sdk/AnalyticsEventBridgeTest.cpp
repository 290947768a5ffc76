#include "sdk/AnalyticsEventBridge.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitDesktopNative.h"
#include "sdk/SdkJson.h"
#include "tests/sdk/SdkFakes.h"

namespace {
using PlovikKitInternal::AnalyticsEventBridge;
using PlovikKitInternal::SdkJson;
using PlovikKitInternal::SdkParams;

class AnalyticsEventBridgeTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        MakeRuntimeReady();
    }
    // Moves the runner's clock instead of sleeping, so the durations checked below are exact whole
    // seconds.
    void Wait(float seconds) { runner->clock().Advance(seconds); }
    std::int32_t Param1(const std::string& name) const { return native->Last(name).value().param1; }
};

TEST_F(AnalyticsEventBridgeTest, NothingIsSentBeforeTheRuntimeInformationIsReady) {
    Restart();  // not ready
    PlovikKit::trackEvent("x");
    PlovikKit::trackLevelStarted(1);
    PlovikKit::logServiceEvent("svc", PlovikKit::OptText("p"));
    PlovikKit::setCrashReporterParam("k", "v");
    // Calls made too early are dropped rather than queued, and silently: neither the native side
    // nor the log shows them.
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(logLines().empty());
    PlovikKit::trackEventWithoutInit("early", "why");  // the one way to send before
    ASSERT_EQ(native->events.size(), 1u);
    EXPECT_EQ(native->events[0].extra, "why");
    EXPECT_EQ(native->events[0].operatingSystem, "TestOS 1");
    EXPECT_EQ(native->events[0].appVersion, "1.0.0");
}

TEST_F(AnalyticsEventBridgeTest, EventRecordCarriesItsEighteenValuesInOrder) {
    // These three stored values supply the level, softBalance and hardBalance that end the record:
    // 7, 300 and 2.
    engine::PlayerPrefs::SetInt("PLOVIKKIT_ANALYTIC_LEVEL", 7);
    engine::PlayerPrefs::SetInt("PLOVIKKIT_ANALYTIC_SCURRENCY", 300);
    engine::PlayerPrefs::SetInt("PLOVIKKIT_ANALYTIC_HCURRENCY", 2);
    InitAndRun();
    // Starting up sends events of its own, such as plovikkit_loaded, so they are cleared to make
    // the tracked event the first in the list.
    native->events.clear();
    // The call takes the tag second, yet the record places it after extra2. param3 and param4 have
    // no argument here and stay 0. Comparing the whole JSON text pins the order of the keys as
    // well as their values.
    PlovikKit::trackTagEvent("evt", "tg", 1, 2, "ex", "ex2");
    PlovikKitInternal::EventRecord r = native->events.at(0);
    const std::string expected = R"({"appKey":"zentrka","advertisingId":"","vendorId":"device-1",)"
                                 R"("operatingSystem":"TestOS 1","deviceModel":"Test Phone","appVersion":"1.0.0",)"
                                 R"("segment":0,"eventName":"evt","param1":1,"param2":2,"extra":"ex","param3":0,)"
                                 R"("param4":0,"extra2":"ex2","tag":"tg","level":7,"softBalance":300,"hardBalance":2})";
    EXPECT_EQ(engine::ToJson(r), expected);
}

TEST_F(AnalyticsEventBridgeTest, ShorterTrackEventFormsFillTheRightFields) {
    // The number of integers picks the form. With three, the one string goes to extra; with one,
    // the two strings go to extra and extra2 and the unused numbers stay 0; with none, the single
    // string is extra.
    PlovikKit::trackEvent("a", 1, 2, 3, "x");
    EXPECT_EQ(native->Last("a")->param3, 3);
    EXPECT_EQ(native->Last("a")->extra, "x");
    PlovikKit::trackEvent("b", 4, "x", "y");
    EXPECT_EQ(native->Last("b")->param1, 4);
    EXPECT_EQ(native->Last("b")->param2, 0);
    EXPECT_EQ(native->Last("b")->extra2, "y");
    PlovikKit::trackEvent("c", "only");
    EXPECT_EQ(native->Last("c")->extra, "only");
}

TEST_F(AnalyticsEventBridgeTest, DurationsCountFromTheMatchingStartOnly) {
    // Level, stage and extra each keep their own start, all taken here at the same moment, so
    // after 12 seconds each matching end reports 12.
    PlovikKit::trackLevelStarted(3);
    PlovikKit::trackLevelStageStarted(1);
    PlovikKit::trackLevelExtraStarted("bonus");
    Wait(12);
    PlovikKit::trackLevelStageCompleted(1, 0);
    EXPECT_EQ(Param1("level_stage_completed"), 12);
    EXPECT_EQ(native->Last("level_stage_completed")->param3, 1);
    // Stage 2 was never started, so its duration is 0 and not the 12 seconds that belong to stage
    // 1.
    PlovikKit::trackLevelStageCompleted(2, 0);
    EXPECT_EQ(Param1("level_stage_completed"), 0);
    PlovikKit::trackLevelExtraCompleted("bonus", 5);
    EXPECT_EQ(Param1("level_extra_completed"), 12);
    EXPECT_EQ(native->Last("level_extra_completed")->tag, "bonus");
    PlovikKit::trackLevelExtraFailed("other", 0);
    EXPECT_EQ(Param1("level_extra_failed"), 0);
    // Ending level 4 while level 3 is the started one gives 0 and leaves the start of level 3 in
    // place, which is why the next call still reports 12.
    PlovikKit::trackLevelCompleted(4, 0);
    EXPECT_EQ(Param1("level_completed"), 0);
    PlovikKit::trackLevelCompleted(3, 0);
    EXPECT_EQ(Param1("level_completed"), 12);
    Wait(3);
    PlovikKit::trackLevelFailed(3, 0);  // the start is kept after a completion
    EXPECT_EQ(Param1("level_failed"), 15);
    EXPECT_EQ(native->Last("level_failed")->level, 3);
}

TEST_F(AnalyticsEventBridgeTest, ChunksCloseOnceAndOnlyWithAPositiveNumber) {
    PlovikKit::trackChunkCompleted();
    EXPECT_EQ(native->Count("chunk_completed"), 0);

    // A chunk numbered 0 counts as no open chunk, so completing it sends nothing.
    PlovikKit::trackChunkStarted("zero", 0);
    PlovikKit::trackChunkCompleted();
    EXPECT_EQ(native->Count("chunk_completed"), 0);

    PlovikKit::trackChunkStarted("first", 1, SdkParams{{"k", std::string("v")}});
    EXPECT_EQ(native->Last("chunk_started")->extra2, R"({"k":"v"})");
    // Starting a second chunk replaces the open one without a closing event for it. The failure
    // below therefore reports number 2, 4 seconds and the name "second", and the first chunk is
    // never closed.
    PlovikKit::trackChunkStarted("second", 2);
    Wait(4);
    PlovikKit::trackChunkFailed(SdkParams{{"n", 3}});
    ASSERT_EQ(native->Count("chunk_failed"), 1);
    EXPECT_EQ(native->Last("chunk_failed")->param1, 2);
    EXPECT_EQ(native->Last("chunk_failed")->param2, 4);
    EXPECT_EQ(native->Last("chunk_failed")->extra, "second");
    EXPECT_EQ(native->Last("chunk_failed")->extra2, R"({"n":3})");
    // The failure has already closed the chunk, so a completion after it has nothing to report.
    PlovikKit::trackChunkCompleted();
    EXPECT_EQ(native->Count("chunk_completed"), 0);

    // A level completion closes the open chunk after its own event.
    PlovikKit::trackChunkStarted("third", 3);
    // Only the last two names are compared, since the earlier chunk events are still in the list.
    PlovikKit::trackLevelCompleted(1, 0);
    const auto names = native->EventNames();
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
              (std::vector<std::string>{"level_completed", "chunk_completed"}));
}

TEST_F(AnalyticsEventBridgeTest, OffersAreThrottledPerPlacementAndKind) {
    // Traced by the clock: "a" is sent at 0 s and dropped at 4 s, while "b" and the interstitial
    // "a" pass because each has its own timer. At 5 s "a" is sent again, so the dropped attempt
    // did not restart the wait.
    PlovikKit::trackRewardedOffer("a");
    Wait(4);
    PlovikKit::trackRewardedOffer("a");
    PlovikKit::trackRewardedOffer("b");
    PlovikKit::trackInterstitialOffer("a");
    EXPECT_EQ(native->Count("rewarded_offer"), 2);
    EXPECT_EQ(native->Count("interstitial_offer"), 1);
    Wait(1);
    PlovikKit::trackRewardedOffer("a");
    EXPECT_EQ(native->Count("rewarded_offer"), 3);
    EXPECT_EQ(native->Last("rewarded_offer")->param1, 0);  // no advert network
    EXPECT_EQ(native->Last("rewarded_offer")->extra, "a");
}

TEST_F(AnalyticsEventBridgeTest, BalancesAreStoredBeforeTheEvent) {
    // The arguments are the change and the balance before it: 10 on top of 90 gives 100, and
    // spending 10 from 90 gives 80. The event already carries the new balance.
    PlovikKit::trackSoftIncome(10, 90);
    EXPECT_EQ(native->Last("soft_income")->softBalance, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_ANALYTIC_SCURRENCY"), 100);
    PlovikKit::trackSoftOutcome(10, 90, "shop");
    EXPECT_EQ(native->Last("soft_outcome")->softBalance, 80);
    EXPECT_EQ(native->Last("soft_outcome")->extra, "shop");
    // Hard currency follows the same rule: 1 + 2 stores 3, then 3 - 1 stores 2.
    PlovikKit::trackHardIncome(1, 2);
    PlovikKit::trackHardOutcome(1, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_ANALYTIC_HCURRENCY"), 2);
    PlovikKit::trackItem("hat", 1, PlovikKit::ItemSource::Ads);
    EXPECT_EQ(native->Last("item")->param2, 2);
    EXPECT_EQ(native->Last("item")->extra2, "");
}

TEST_F(AnalyticsEventBridgeTest, TutorialStepsAreReportedOnceByASubstringTestOfTheHistory) {
    PlovikKit::trackTutorialStep("t", "10");
    PlovikKit::trackTutorialStep("t", "1");  // "t_1" is inside "t_10, "
    PlovikKit::trackTutorialStep("t", "2");
    PlovikKit::trackTutorialStep("t", "2");
    // Four calls give two events: step "1" is taken for a part of "10", and the second "2" is a
    // repeat.
    EXPECT_EQ(native->Count("tutorial_step"), 2);
    // param1 is the running count of reported steps and extra2 the step's own name; both read 2
    // here only by coincidence.
    EXPECT_EQ(native->Last("tutorial_step")->param1, 2);
    EXPECT_EQ(native->Last("tutorial_step")->extra2, "2");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PLOVIKKIT_TUTORIAL_HISTORY"), "t_10, t_2, ");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_TUTORIAL_STEP"), 2);
}

TEST_F(AnalyticsEventBridgeTest, ARestartKeepsLevelBalancesTutorialAndCountsStarts) {
    InitAndRun();
    PlovikKit::trackLevelStarted(6);
    PlovikKit::trackSoftIncome(5, 20);
    PlovikKit::trackTutorialStep("intro", "1");
    EXPECT_EQ(native->Last("plovikkit_loaded")->param2, 1);

    Restart();
    InitAndRun();
    // The very first event after the restart must already carry the stored level 6 and the balance
    // 5 + 20 = 25, so both have to be loaded before anything is sent.
    EXPECT_EQ(native->events.front().level, 6);
    EXPECT_EQ(native->events.front().softBalance, 25);
    EXPECT_EQ(native->Last("plovikkit_loaded")->param2, 2);
    // Step "1" is found in the stored history and dropped, so "2" becomes the second reported step
    // and not the third.
    PlovikKit::trackTutorialStep("intro", "1");
    PlovikKit::trackTutorialStep("intro", "2");
    EXPECT_EQ(native->Last("tutorial_step")->param1, 2);
    PlovikKit::trackAplicationLoaded();
    EXPECT_EQ(native->Last("app_loaded")->param2, 2);
}

TEST_F(AnalyticsEventBridgeTest, PackedParametersFollowInsertionOrderWithTypeMarkers) {
    // Each entry is written as key, value and type, and the closing marker follows the last entry
    // too. Booleans are spelled True and False with a capital.
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(SdkParams{{"flag", true}, {"v", 1.5f}}),
              "flag%|%True%|%bool}&%&{v%|%1.5%|%float}&%&{");
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(SdkParams{{"a", std::string("x")}, {"n", 5}}),
              "a%|%x%|%string}&%&{n%|%5%|%int}&%&{");
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(std::nullopt), "");
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(SdkParams{}), "");
    // A JSON value is packed as compact text, and a 64-bit number is marked int just like a 32-bit
    // one.
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(
                  SdkParams{{"j", PlovikKitInternal::SdkJsonValue{engine::JsonOut::array({1, 2})}},
                            {"big", std::int64_t{1} << 40}}),
              "j%|%[1,2]%|%json}&%&{big%|%1099511627776%|%int}&%&{");
    // An absent value stops the packing; what was packed is still sent.
    EXPECT_EQ(SdkJson::ConvertDictionaryToJSPN(SdkParams{{"a", false}, {"gone", std::monostate{}}, {"b", 1}}),
              "a%|%False%|%bool}&%&{");
}

TEST_F(AnalyticsEventBridgeTest, ServiceAndSocialEventsGoToTheirNativeMethods) {
    // An empty event name drops the call. A key with a value is packed as a one-entry dictionary
    // and takes the full method with a sum of 0, while an empty key falls back to the plain method
    // and loses its value.
    PlovikKit::logServiceEvent("", PlovikKit::OptText("ignored"));
    PlovikKit::logServiceEvent("svc", std::nullopt);
    PlovikKit::logServiceEvent("full", std::nullopt, SdkParams{{"k", 2}});
    PlovikKit::logServiceEvent("pair", PlovikKit::OptText("key"), PlovikKitInternal::SdkValue(std::string("val")));
    PlovikKit::logServiceEvent("nopair", PlovikKit::OptText(""), PlovikKitInternal::SdkValue(1));
    PlovikKit::logSocialEvent("soc", 2.5f, std::nullopt);
    PlovikKit::setCrashReporterParam("", "v");
    PlovikKit::setCrashReporterParam("k", "v");
    std::vector<std::string> seen;
    // Each call is flattened to its method and arguments joined by bars, so one comparison checks
    // order, routing and arguments together. Absent parameters show up as an empty last argument.
    for (const auto& c : native->calls) {
        std::string line = c.method;
        for (const auto& a : c.args) line += "|" + a;
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "trackServiceEvent|svc|",
                        "trackFullServiceEvent|full|0.000000|k%|%2%|%int}&%&{",
                        "trackFullServiceEvent|pair|0.000000|key%|%val%|%string}&%&{",
                        "trackServiceEvent|nopair|",
                        "trackFullSocialEvent|soc|2.500000|",
                        "setCrashReporterParam|k|v",
                    }));
    EXPECT_FALSE(PlovikKit::isSocialSdkInitialized());
}

TEST_F(AnalyticsEventBridgeTest, DesktopStandInWritesOneJsonLinePerCall) {
    auto desktop = std::make_shared<PlovikKitDesktopNative>();
    // From here the static calls write to a log file in the data folder instead of reaching the
    // recording native.
    PlovikKitNative::SetCurrent(desktop);
    PlovikKit::trackEvent("hello", 3);
    PlovikKit::logSocialEvent("soc", 1.5f, SdkParams{{"a", 1}});
    desktop->SetIDFVToPlovikPromo("v");
    const auto text = engine::TextFile::Read(DataPath("plovikkit_native.log")).value_or("");
    std::vector<std::string> lines;
    // Only text ended by a newline is collected, so the count of three also proves that the last
    // record was terminated.
    for (std::size_t p = 0, n; (n = text.find('\n', p)) != std::string::npos; p = n + 1)
        lines.push_back(text.substr(p, n - p));
    ASSERT_EQ(lines.size(), 3u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["class"], "by.plovikgames.PlovikKitEvents");
    EXPECT_EQ(first["method"], "trackFull");
    // An event travels as one argument holding an object of 18 fields, whereas the social call
    // below passes its three arguments separately.
    EXPECT_EQ(first["args"][0].size(), 18u);
    EXPECT_EQ(first["args"][0]["eventName"], "hello");
    EXPECT_EQ(first["args"][0]["param1"], 3);
    EXPECT_EQ(
        lines[1],
        R"({"class":"by.plovikgames.PlovikKitEvents","method":"trackFullSocialEvent","args":["soc",1.5,"a%|%1%|%int}&%&{"]})");
    EXPECT_EQ(lines[2], R"({"class":"by.plovikgames.PlovikKit","method":"SetIDFVToPlovikPromo","args":["v"]})");
    // The start time it answers stays the same for the process.
    EXPECT_EQ(desktop->getApplicationStartTimestamp(), desktop->getApplicationStartTimestamp());
    EXPECT_LE(desktop->getApplicationStartTimestamp(), static_cast<std::int32_t>(engine::Time::UtcNowSeconds()));
}

}  // namespace

namespace {
// Both counters start at the largest 32-bit value, where adding one would overflow. They must stay
// there, and the tutorial event must still be sent with that number.
TEST_F(AnalyticsEventBridgeTest, CountersStoredAtTheirLimitStayThere) {
    engine::PlayerPrefs::SetInt("PLOVIKKIT_ANALYTIC_START_COUNT", 2147483647);
    engine::PlayerPrefs::SetInt("PLOVIKKIT_TUTORIAL_STEP", 2147483647);
    InitAndRun();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_ANALYTIC_START_COUNT"), 2147483647);
    PlovikKit::trackTutorialStep("intro", "1");
    EXPECT_EQ(native->Last("tutorial_step")->param1, 2147483647);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PLOVIKKIT_TUTORIAL_STEP"), 2147483647);
}
}  // namespace
