/*
 * Turns clue kinds into names for log lines and checks that a number is playable.
 */
#include "core/HintMode.h"

#include "core/EnumNames.h"

namespace {
// Indexed by the enum's number, so the order here must follow HintMode exactly.
constexpr std::array<std::string_view, kHintModeCount> kNames = {
    "Invalid", "Question",    "Drawing",      "Puzzle",  "Description", "Unmask",
    "Flipper", "MissingWord", "WhatsMissing", "Breaker", "Paintball",
};
}

std::optional<std::string_view> EnumName(HintMode mode) { return enum_names::FromTable(kNames, mode); }
std::string ToText(HintMode mode) { return enum_names::Text(EnumName(mode), mode); }

bool IsClueKind(HintMode mode) {
    const int n = static_cast<int>(mode);
    return n >= 1 && n < kHintModeCount;
}
