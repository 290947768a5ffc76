// HintDataSet: one clue kind's data set: the ordered list of its records. The
// position in the list is that kind's level counted from 0.
#pragma once
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/GameAnalytics.h"
#include "core/HintRecords.h"
#include "core/LevelOverrides.h"
#include "engine/core/Log.h"
#include "engine/io/Record.h"

template <class Record>
struct HintDataSet {
    std::vector<Record> hints;
    QS_RECORD_IN(HintDataSet, hints)

    // Patches records by index: the answer and the text (or drawing JSON);
    // every other field keeps its authored value. An index outside the set is
    // skipped and the next override applied: one past the end goes to the
    // silent diagnostic hook, a negative one to the log.
    void ApplyOverrides(const std::optional<TextOverrides>& patch, std::string_view setName) {
        if (!patch) return;
        for (const auto& o : patch->overrides) {
            if (o.index >= static_cast<int>(hints.size())) {
                GameAnalytics::DevLog("Index is too high");
                continue;
            }
            if (o.index < 0) {  // would index before the list: skipped too, but worth a visible line
                engine::Log::Warning("core",
                                     engine::Str("Override index ", o.index, " is outside the ", setName, "; skipped"));
                continue;
            }
            Record& r = hints[static_cast<std::size_t>(o.index)];
            r.answer = o.answer;
            if constexpr (std::is_same_v<Record, DrawingHintData>)
                r.json = o.hint;
            else
                r.text = o.hint;
        }
    }

    void AddExtraLevels(const std::vector<Record>& records) {
        hints.insert(hints.end(), records.begin(), records.end());
    }
};

using QuestionData = HintDataSet<TextHintData>;
using DrawingData = HintDataSet<DrawingHintData>;
using PuzzleData = HintDataSet<TextureHintData>;
using DescriptionData = HintDataSet<TextHintData>;
using UnmaskData = HintDataSet<SpriteHintData>;
using FlipperData = HintDataSet<TextureHintData>;
using MissingWordData = HintDataSet<TextHintData>;
using WhatsMissingData = HintDataSet<WhatsMissingHintData>;
using BreakerData = HintDataSet<ModelHintData>;
using PaintballData = HintDataSet<ModelHintData>;
