// RemoteConfig: where the game's tunables come from: the configuration the
// publisher SDK holds in force, or a test's own record. The game reads them
// through GameTunables, which parses this configuration once each time
// another one takes effect.
#pragma once
#include "sdk/PlovikKitGameConfig.h"

class RemoteConfig {
public:
    // The record the publisher SDK currently holds (built-in defaults until a
    // remote configuration has been applied), or the test's record.
    static const PlovikKitGameConfig& Get();
    // Tests: a record served instead of the SDK's until the next engine reset.
    static PlovikKitGameConfig& OverrideForTests();
    static bool IsOverriddenForTests();
    static const PlovikKitGameConfig& BuiltIn();
};
