// HintMode: the clue kind of a stage, stored in the saved game as its number.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class HintMode : std::int32_t {
    Invalid = 0,
    Question = 1,
    Drawing = 2,
    Puzzle = 3,
    Description = 4,
    Unmask = 5,
    Flipper = 6,
    MissingWord = 7,
    WhatsMissing = 8,
    Breaker = 9,
    Paintball = 10,
};

inline constexpr int kHintModeCount = 11;  // Invalid and the ten clue kinds

// The enumerator's name; none for a number that names no clue kind.
std::optional<std::string_view> EnumName(HintMode mode);
// The name, or the number when the value names no enumerator (for log lines).
std::string ToText(HintMode mode);
// One of the ten playable kinds (Question to Paintball).
bool IsClueKind(HintMode mode);
