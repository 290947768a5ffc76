/*
 * Checks which event each analytics call hands to the SDK and which arguments are left out on the
 * way. A recorder takes the place of the SDK's native side, and the runtime information is marked
 * ready before each test. The tests then call the tracking functions and look the events up by
 * name, so a given name may be tracked once per test.
 */
#include "core/GameAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/PlovikKitNative.h"
#include "sdk/RuntimeInfoManager.h"
#include "sdk/SdkIdentity.h"
#include "tests/support/EngineFixture.h"

namespace {
using PlovikKitInternal::EventRecord;

// The SDK's native side, keeping the analytics events it is handed.
class EventRecorder : public PlovikKitNative {
public:
    std::vector<EventRecord> events;
    void pingSocial() override {}
    void updatePartnerAds() override {}
    void SetIDFVToPlovikPromo(const std::string&) override {}
    void showRateAppPopup() override {}
    void init(const std::string&, const std::string&, const std::string&, std::int32_t) override {}
    // The one override that keeps anything; the others are empty or return fixed values to satisfy
    // the interface.
    void trackFull(const EventRecord& e) override { events.push_back(e); }
    void trackServiceId() override {}
    void trackSDKVersions() override {}
    void trackAvailableMemory() override {}
    void trackServiceEvent(const std::string&, const std::string&) override {}
    void trackSocialEvent(const std::string&, const std::string&) override {}
    void trackServiceEventWithValue(const std::string&, float) override {}
    void trackFullServiceEvent(const std::string&, float, const std::string&) override {}
    void trackFullSocialEvent(const std::string&, float, const std::string&) override {}
    void setCrashReporterParam(const std::string&, const std::string&) override {}
    std::int32_t getApplicationStartTimestamp() override { return 0; }
    void SetDebugFlag(std::int32_t) override {}
    std::string localeLanguage() override { return "en"; }
    bool socialSdkInitialized() override { return false; }
};

class GameAnalyticsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        // The recorder is installed before the SDK is marked ready, so anything sent from that
        // moment on reaches it.
        PlovikKitNative::SetCurrent(recorder);
        SdkIdentity id;
        id.appVersion = "1.0.0";
        PlovikKitInternal::RuntimeInfoManager::SetReadyForTests(id);
    }
    void TearDown() override {
        // Detached before the base class tears the engine down, so the recorder does not stay
        // current for a later test.
        PlovikKitNative::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    // Finds the event with this name and fails if there is none or more than one. The reference
    // points into the recorder's vector, which may move when it grows, so it must be read before
    // the next event is tracked.
    const EventRecord& Only(const std::string& name) {
        const EventRecord* found = nullptr;
        for (const auto& e : recorder->events) {
            if (e.eventName != name) continue;
            EXPECT_EQ(found, nullptr) << "two " << name;
            found = &e;
        }
        if (!found) ADD_FAILURE() << "no " << name;
        // The failure above does not end the test, so a blank record is returned. It is static
        // because a reference to a local one would dangle.
        static const EventRecord none;
        return found ? *found : none;
    }
    std::shared_ptr<EventRecorder> recorder = std::make_shared<EventRecorder>();
};

TEST_F(GameAnalyticsTest, ChunksAreNamedByLevelAndOneBasedStage) {
    EXPECT_EQ(GameAnalytics::ChunkName(1, 0), "1_1");
    // The stage counts from 0 and is written from 1, so level 3 with stage 1 becomes "3_2".
    EXPECT_EQ(GameAnalytics::ChunkName(3, 1), "3_2");
}

TEST_F(GameAnalyticsTest, EachCallReachesTheSdkWithTheLevelAndASecondValueOfZero) {
    GameAnalytics::TrackLevelStarted(4);
    // The chunk name arrives in extra and the level in param1, while the named values are written
    // into extra2.
    GameAnalytics::TrackChunkStarted(GameAnalytics::ChunkName(2, 1), 4,
                                     {{"mode", std::string("Question")}, {"played", 3}});
    EXPECT_EQ(Only("level_started").level, 4);
    const EventRecord& chunk = Only("chunk_started");
    EXPECT_EQ(chunk.param1, 4);
    EXPECT_EQ(chunk.extra, "2_2");
    EXPECT_NE(chunk.extra2.find("Question"), std::string::npos);

    GameAnalytics::TrackLevelCompleted(4, "not passed on");
    const EventRecord& completed = Only("level_completed");
    EXPECT_EQ(completed.level, 4);
    EXPECT_EQ(completed.param2, 0);
    // The text given with a completed level must not turn up in either text field of the event.
    EXPECT_EQ(completed.extra.find("not passed on"), std::string::npos);
    EXPECT_EQ(completed.extra2.find("not passed on"), std::string::npos);

    GameAnalytics::TrackLevelFailed(5, "nor this");
    const EventRecord& failed = Only("level_failed");
    EXPECT_EQ(failed.level, 5);
    EXPECT_EQ(failed.param2, 0);
    EXPECT_EQ(failed.extra.find("nor this"), std::string::npos);

    GameAnalytics::TrackStageStarted(9, 2);
    GameAnalytics::TrackStageCompleted(9, 2, "ignored");
    EXPECT_EQ(Only("level_stage_started").param3, 2);
    EXPECT_EQ(Only("level_stage_completed").param3, 2);
    EXPECT_EQ(Only("level_stage_completed").param2, 0);
    // A custom event, in contrast, passes both numbers and its text on unchanged.
    GameAnalytics::TrackEvent("custom", 7, 8, "value");
    EXPECT_EQ(Only("custom").param1, 7);
    EXPECT_EQ(Only("custom").param2, 8);
    EXPECT_EQ(Only("custom").extra, "value");
}

TEST_F(GameAnalyticsTest, DevLogDropsWhatItIsGiven) {
    GameAnalytics::DevLog("Index is too high");
    GameAnalytics::DevLog("");
    EXPECT_TRUE(recorder->events.empty());
    // The text must be missing from the log as well as from the events, so DevLog leaves no trace
    // in either place.
    for (const auto& line : logLines()) EXPECT_EQ(line.find("Index is too high"), std::string::npos);
}

}  // namespace
