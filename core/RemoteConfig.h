// RemoteConfig: the one place the game core reads its remote tunables from.
// Fields are read at every use and never copied, so a configuration that
// arrives later in the run takes effect at the next read.
//
// Remote number lists and ranges that cannot be read (a bad entry, a minimum
// above its maximum) are answered with the field's built-in default and a
// warning, so a bad remote value never stops the game.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/PlovikKitGameConfig.h"

class RemoteConfig {
public:
    // The record the publisher SDK currently holds (built-in defaults until a
    // remote configuration has been applied).
    static const PlovikKitGameConfig& Get();
    // Tests: a record served instead of the SDK's until the next engine reset.
    static PlovikKitGameConfig& OverrideForTests();
    static const PlovikKitGameConfig& BuiltIn();

    using TextField = std::string PlovikKitGameConfig::*;
    using IntField = std::int32_t PlovikKitGameConfig::*;

    // A comma-separated number list; the built-in list when the remote one is
    // no list of integers.
    static std::vector<int> IntList(TextField field, std::string_view name);
    // Entry min(index, count - 1) of a comma-separated list, with the same fallback.
    static int IntAt(TextField field, std::string_view name, int index);
    // A [min, max] range; the built-in range when min is above max.
    static std::pair<int, int> Range(IntField min, IntField max, std::string_view name);
};
