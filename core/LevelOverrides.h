// The remote patches of the word data: `level_overrides` rewrites the answer
// and clue text of existing question, drawing and description records by
// position; `level_extras` appends whole records to those three sets.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/HintRecords.h"
#include "engine/io/Record.h"

struct TextOverrides {
    struct Override {
        std::int32_t index = 0;
        std::string answer;
        std::string hint;  // the new text, or the new drawing JSON
    };
    std::vector<Override> overrides;
};
QS_RECORD(TextOverrides::Override, index, answer, hint)
QS_RECORD(TextOverrides, overrides)

// Absent sections stay absent.
struct Overrides {
    std::optional<TextOverrides> questions;
    std::optional<TextOverrides> drawings;
    std::optional<TextOverrides> descriptions;
};
QS_RECORD(Overrides, questions, drawings, descriptions)

struct ExtraLevels {
    std::vector<TextHintData> questions;
    std::vector<TextHintData> descriptions;
    std::vector<DrawingHintData> drawings;
};
QS_RECORD(ExtraLevels, questions, descriptions, drawings)
