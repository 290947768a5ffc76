#include "core/GameAnalytics.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class GameAnalyticsTest : public testing_support::EngineTest {};

TEST_F(GameAnalyticsTest, ChunksAreNamedByLevelAndOneBasedStage) {
    EXPECT_EQ(GameAnalytics::ChunkName(1, 0), "1_1");
    EXPECT_EQ(GameAnalytics::ChunkName(3, 1), "3_2");
}

TEST_F(GameAnalyticsTest, ReportsBeforeTheSdkIsReadyAndDevLogStaySilent) {
    GameAnalytics::TrackLevelStarted(1);
    GameAnalytics::TrackChunkStarted(GameAnalytics::ChunkName(1, 0), 1, {{"mode", std::string("Question")}, {"played", 0}});
    GameAnalytics::TrackLevelCompleted(1, "ignored");
    GameAnalytics::TrackLevelFailed(1);
    GameAnalytics::DevLog("Index is too high");
    GameAnalytics::DevLog("");
    for (const auto& line : logLines()) EXPECT_EQ(line.find("Index is too high"), std::string::npos);
}

}  // namespace
