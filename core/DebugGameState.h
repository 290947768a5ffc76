// DebugGameState and DebugLevelSource: the level-debugging list. The debug
// controller (debug/Debugger) is a DebugLevelSource; the level driver asks the
// scene's one source at every stage, before its normal choice of clue kind and
// answer, so the match never depends on the debug tools.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/io/Record.h"

// One stage to play: its clue kind and answer entry (-1: the kind's current entry).
struct DebugGameState {
    HintMode type = HintMode::Question;
    std::int32_t index = -1;
};
QS_RECORD(DebugGameState, type, index)

class DebugLevelSource : public engine::Component {
public:
    // When set, stage s plays entry s of debugLevels (wrapped by the list's length).
    bool levelDebugging = false;
    std::vector<DebugGameState> debugLevels;

    // The entry stage `stage` must play, or nothing for the normal choice.
    std::optional<DebugGameState> StageEntry(int stage) const;

    // The scene's source, set at creation; empty without one.
    static engine::Ref<DebugLevelSource> current;
    // What the scene's source asks of the stage; nothing without a source.
    static std::optional<DebugGameState> ForStage(int stage);

    void Awake() override { current = this; }
};
