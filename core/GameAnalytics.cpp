/*
 * Passes progress and custom events to the publisher SDK, narrowing them to what its calls take.
 * The text given with a completed or failed level or stage is dropped and a constant 0 is passed,
 * and stage events lose their level. DevLog stands apart: its messages go to an installed sink,
 * not to the SDK.
 */
#include "core/GameAnalytics.h"

#include "engine/core/Log.h"
#include "sdk/PlovikKit.h"

void GameAnalytics::TrackLevelStarted(std::int32_t level) { PlovikKit::trackLevelStarted(level); }
void GameAnalytics::TrackLevelCompleted(std::int32_t level, std::string_view) {
    PlovikKit::trackLevelCompleted(level, 0);
}
void GameAnalytics::TrackLevelFailed(std::int32_t level, std::string_view) { PlovikKit::trackLevelFailed(level, 0); }

void GameAnalytics::TrackChunkStarted(const std::string& name, std::int32_t level, const Parameters& parameters) {
    PlovikKit::trackChunkStarted(name, level, parameters);
}

// The stage goes out exactly as given, without the 1 that ChunkName adds.
void GameAnalytics::TrackStageStarted(std::int32_t, std::int32_t stage) { PlovikKit::trackLevelStageStarted(stage); }
void GameAnalytics::TrackStageCompleted(std::int32_t, std::int32_t stage, std::string_view) {
    PlovikKit::trackLevelStageCompleted(stage, 0);
}
void GameAnalytics::TrackStageFailed(std::int32_t, std::int32_t stage, std::string_view) {
    PlovikKit::trackLevelStageFailed(stage, 0);
}

void GameAnalytics::TrackEvent(const std::string& name, const std::string& value) {
    PlovikKit::trackEvent(name, value);
}

void GameAnalytics::TrackEvent(const std::string& name, std::int32_t first, std::int32_t second,
                               const std::string& value) {
    PlovikKit::trackEvent(name, first, second, value);
}

namespace {
// Returns a reference so that the setter can replace the stored sink through it.
std::function<void(std::string_view)>& DevLogSink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}
}  // namespace

void GameAnalytics::DevLog(std::string_view message) {
    // Calling an empty std::function would throw, so without a sink the message is dropped.
    if (DevLogSink()) DevLogSink()(message);
}

void GameAnalytics::SetDevLogSinkForTests(std::function<void(std::string_view)> sink) {
    // Passing an empty function switches the sink off again.
    DevLogSink() = std::move(sink);
}

std::string GameAnalytics::ChunkName(std::int32_t level, std::int32_t stage) {
    // Stages count from 0 in the argument but from 1 in the name: level 12, stage 0 gives "12_1".
    return engine::Str(level, "_", stage + 1);
}
