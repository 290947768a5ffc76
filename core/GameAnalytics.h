// GameAnalytics: the thin layer through which the game reports its progress
// to the publisher SDK. Every stage is one SDK level, numbered by the saved
// game's `completions`; each call forwards to one SDK tracking call.
// DevLog is the game's diagnostic hook: it drops what it is given.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/SdkParams.h"

class GameAnalytics {
public:
    using Parameters = PlovikKitInternal::SdkParams;

    static void TrackLevelStarted(std::int32_t level);
    // The text is not passed on; the SDK's second value is always 0.
    static void TrackLevelCompleted(std::int32_t level, std::string_view text = {});
    static void TrackLevelFailed(std::int32_t level, std::string_view text = {});
    static void TrackChunkStarted(const std::string& name, std::int32_t level, const Parameters& parameters);
    static void TrackStageStarted(std::int32_t level, std::int32_t stage);
    static void TrackStageCompleted(std::int32_t level, std::int32_t stage, std::string_view text = {});
    static void TrackStageFailed(std::int32_t level, std::int32_t stage, std::string_view text = {});
    static void TrackEvent(const std::string& name, const std::string& value);
    static void TrackEvent(const std::string& name, std::int32_t first, std::int32_t second, const std::string& value);
    static void DevLog(std::string_view message);
    // Tests watch the hook through this; empty (the game's own state) drops.
    static void SetDevLogSinkForTests(std::function<void(std::string_view)> sink);

    // The chunk name of a stage: the level and the 1-based stage, "3_2".
    static std::string ChunkName(std::int32_t level, std::int32_t stage);
};
