// StageOutcome: how a stage ended, raised through GameEvents::onStageOutcome.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class StageOutcome : std::int32_t {
    None = 0,
    StageWon = 1,
    LevelWon = 2,
    LevelFail = 3,
};

std::optional<std::string_view> EnumName(StageOutcome outcome);
std::string ToText(StageOutcome outcome);
