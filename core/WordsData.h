// WordsData: everything a stage needs about its hidden answer: the ten clue
// kinds' data sets, the letter sets the letter options are drawn from, and
// per clue kind its name, icon, clue template and tutorial text. At the first
// game load the remote `level_overrides` and `level_extras` patch the
// question, drawing and description sets in memory; nothing is written back.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HintDataSet.h"
#include "core/HintMode.h"
#include "engine/core/Templates.h"
#include "engine/ui/Sprite.h"

class WordsData {
public:
    struct HintData {
        std::string name;
        engine::SpritePtr icon;
        engine::Template clueTemplate;
        std::string tutorial;
    };
    using Hints = std::map<HintMode, HintData>;

    QuestionData questions;
    PuzzleData puzzles;
    DescriptionData descriptions;
    UnmaskData unmasks;
    MissingWordData missingWord;
    FlipperData flippers;
    DrawingData drawings;
    WhatsMissingData whatsMissings;
    BreakerData breakers;
    PaintballData paintballs;
    std::string alphabet;
    std::string commonLetters;
    std::string numeric;
    Hints hintMap;

    void ApplyOverrides(std::string_view json);
    void ApplyExtraLevels(std::string_view json);
    // The same patches read already (nothing: the text was no such record).
    void ApplyOverrides(const std::optional<Overrides>& overrides);
    void ApplyExtraLevels(const std::optional<ExtraLevels>& extras);

    // Records in the kind's set; -1 (logged "No such mode! <kind>") for no clue kind.
    int GetLevelCount(HintMode kind) const;
    // The alphabet upper-cased; the digits alone for an all-digit answer; both
    // for an answer with digits among letters.
    std::vector<char> GetLettersFor(const Answer& answer) const;
    // The answer of the kind's current record (its play count, wrapped), as
    // authored; "ERROR" for no clue kind, "" for an empty set.
    std::string GetCurrentAnswer(HintMode kind) const;
    // The kind's record at index modulo the set's length; null (logged) for
    // an empty set or no clue kind.
    const Answer* RecordAt(HintMode kind, int index) const;

    // Loads the data assets under assets/data/words; a missing or malformed
    // file is logged by name and the rest is still read.
    static WordsData LoadFromAssets();

private:
    void OnOverridesParsed(bool success, const Overrides& overrides);
    void OnExtrasParsed(bool success, const ExtraLevels& extras);
};
