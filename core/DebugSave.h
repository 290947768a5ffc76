// DebugSave: the debug menu's overrides inside the saved game.
#pragma once
#include <cstdint>

#include "core/HintMode.h"
#include "engine/io/Record.h"

struct DebugSave {
    // The level driver plays `mode` instead of the scheduled clue kind.
    bool debugLevels = false;
    HintMode mode = HintMode::Question;
    // Offset of the background gradient of the game canvas.
    std::int32_t bgOffset = 0;
};
QS_RECORD(DebugSave, debugLevels, mode, bgOffset)
