/*
 * Turns a stage outcome into its name through one table.
 */
#include "core/StageOutcome.h"

#include "core/EnumNames.h"

namespace {
// Entries follow the enum's values 0 to 3, so a new outcome needs its name at the same place.
constexpr std::array<std::string_view, 4> kNames = {"None", "StageWon", "LevelWon", "LevelFail"};
}

std::optional<std::string_view> EnumName(StageOutcome outcome) { return enum_names::FromTable(kNames, outcome); }
std::string ToText(StageOutcome outcome) { return enum_names::Text(EnumName(outcome), outcome); }
