/*
 * Loads clue records from JSON assets, patches three of the sets, and looks records up by clue
 * kind. A patch may come as text or already read; both forms end in the same handler, which leaves
 * the sets alone on failure. LoadFromAssets builds a new object, so patches belong after it, on
 * the object kept in use. Record lookups go through RecordAt and Wrapped, so a growing play count
 * cycles through a set instead of running off its end.
 */
#include "core/WordsData.h"

#include <cctype>

#include "core/CollectionExtensions.h"
#include "core/DataAsset.h"
#include "core/GameCore.h"
#include "core/GameCoreJson.h"
#include "core/HintRecordsJson.h"
#include "core/SaveData.h"
#include "core/TemplateJson.h"
#include "engine/core/Log.h"

namespace {
// Maps an index of either sign onto a record: with 5 records, 7 gives 2 and -1 gives 4. The empty
// check must come first, as the remainder by zero is undefined. The result points into set.hints,
// so it may dangle once that vector changes.
template <class Set>
const Answer* Wrapped(const Set& set, int index) {
    if (set.hints.empty()) {
        engine::Log::Error("core", "No elements in the list!");
        return nullptr;
    }
    const int count = static_cast<int>(set.hints.size());
    int at = index % count;
    // The remainder takes the sign of the index, so a negative one needs a single shift up.
    if (at < 0) at += count;
    return &set.hints[static_cast<std::size_t>(at)];
}

void NoSuchMode(HintMode kind) { engine::Log::Error("core", engine::Str("No such mode! ", ToText(kind))); }

// [SECTION] Asset files

struct Letters {
    std::string alphabet;
    std::string commonLetters;
    std::string numeric;
};
QS_RECORD(Letters, alphabet, commonLetters, numeric)

struct KindEntry {
    HintMode kind = HintMode::Invalid;
    std::string name;
    engine::SpritePtr icon;
    engine::Template clueTemplate;
    std::string tutorial;
};
QS_RECORD(KindEntry, kind, name, icon, clueTemplate, tutorial)

struct KindMap {
    std::vector<KindEntry> kinds;
};
QS_RECORD(KindMap, kinds)
}  // namespace

void WordsData::ApplyOverrides(std::string_view json) {
    // The callback holds a raw this, so the object must still be at the same address when it runs.
    GameCore::ParseJson<Overrides>(json, [this](bool ok, Overrides o) { OnOverridesParsed(ok, o); });
}

void WordsData::ApplyOverrides(const std::optional<Overrides>& overrides) {
    // An absent value travels as false plus an empty record, which the handler ignores.
    OnOverridesParsed(overrides.has_value(), overrides.value_or(Overrides{}));
}

void WordsData::OnOverridesParsed(bool success, const Overrides& overrides) {
    if (!success) {
        engine::Log::Info("core", "Failed to parse overrides json");
        return;
    }
    questions.ApplyOverrides(overrides.questions, "questions");
    drawings.ApplyOverrides(overrides.drawings, "drawings");
    descriptions.ApplyOverrides(overrides.descriptions, "descriptions");
}

void WordsData::ApplyExtraLevels(std::string_view json) {
    GameCore::ParseJson<ExtraLevels>(json, [this](bool ok, ExtraLevels e) { OnExtrasParsed(ok, e); });
}

void WordsData::ApplyExtraLevels(const std::optional<ExtraLevels>& extras) {
    OnExtrasParsed(extras.has_value(), extras.value_or(ExtraLevels{}));
}

void WordsData::OnExtrasParsed(bool success, const ExtraLevels& extras) {
    if (!success) {
        engine::Log::Info("core", "Failed to parse extras json");
        return;
    }
    // A set's size is the divisor in Wrapped, so growth can change the current record: play count
    // 12 means record 2 of 10, but record 12 of 15.
    questions.AddExtraLevels(extras.questions);
    drawings.AddExtraLevels(extras.drawings);
    descriptions.AddExtraLevels(extras.descriptions);
}

int WordsData::GetLevelCount(HintMode kind) const {
    switch (kind) {
        case HintMode::Question: return static_cast<int>(questions.hints.size());
        case HintMode::Drawing: return static_cast<int>(drawings.hints.size());
        case HintMode::Puzzle: return static_cast<int>(puzzles.hints.size());
        case HintMode::Description: return static_cast<int>(descriptions.hints.size());
        case HintMode::Unmask: return static_cast<int>(unmasks.hints.size());
        case HintMode::Flipper: return static_cast<int>(flippers.hints.size());
        case HintMode::MissingWord: return static_cast<int>(missingWord.hints.size());
        case HintMode::WhatsMissing: return static_cast<int>(whatsMissings.hints.size());
        case HintMode::Breaker: return static_cast<int>(breakers.hints.size());
        case HintMode::Paintball: return static_cast<int>(paintballs.hints.size());
        // -1 keeps an unknown kind apart from an empty set, which gives 0.
        default: NoSuchMode(kind); return -1;
    }
}

// A kind added to HintMode needs a case both here and in GetLevelCount, or it ends in the default
// branch.
const Answer* WordsData::RecordAt(HintMode kind, int index) const {
    switch (kind) {
        case HintMode::Question: return Wrapped(questions, index);
        case HintMode::Drawing: return Wrapped(drawings, index);
        case HintMode::Puzzle: return Wrapped(puzzles, index);
        case HintMode::Description: return Wrapped(descriptions, index);
        case HintMode::Unmask: return Wrapped(unmasks, index);
        case HintMode::Flipper: return Wrapped(flippers, index);
        case HintMode::MissingWord: return Wrapped(missingWord, index);
        case HintMode::WhatsMissing: return Wrapped(whatsMissings, index);
        case HintMode::Breaker: return Wrapped(breakers, index);
        case HintMode::Paintball: return Wrapped(paintballs, index);
        default: NoSuchMode(kind); return nullptr;
    }
}

std::vector<char> WordsData::GetLettersFor(const Answer& answer) const {
    std::vector<char> letters;
    // onlyNumbers counts just when numeric is set as well; alone it still yields the alphabet. The
    // cast to unsigned char matters because toupper is undefined for negative values other than
    // EOF.
    if (!(answer.numeric && answer.onlyNumbers))
        for (char c : alphabet) letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (answer.numeric) letters.insert(letters.end(), numeric.begin(), numeric.end());
    return letters;
}

std::string WordsData::GetCurrentAnswer(HintMode kind) const {
    if (!IsClueKind(kind)) {
        NoSuchMode(kind);
        return "ERROR";
    }
    // Without a save the first record is used. The raw play count may exceed the set's size, since
    // RecordAt wraps it.
    const int index = GameCore::save ? GameCore::save->modes.PlayCount(kind) : 0;
    const Answer* record = RecordAt(kind, index);
    return record ? record->answer : std::string();
}

WordsData WordsData::LoadFromAssets() {
    WordsData data;
    const std::string dir = "data/words/";
    DataAsset::Read(dir + "questions.json", data.questions);
    DataAsset::Read(dir + "puzzles.json", data.puzzles);
    DataAsset::Read(dir + "descriptions.json", data.descriptions);
    DataAsset::Read(dir + "unmasks.json", data.unmasks);
    DataAsset::Read(dir + "missing_words.json", data.missingWord);
    DataAsset::Read(dir + "flippers.json", data.flippers);
    DataAsset::Read(dir + "drawings.json", data.drawings);
    DataAsset::Read(dir + "whats_missing.json", data.whatsMissings);
    DataAsset::Read(dir + "breakers.json", data.breakers);
    DataAsset::Read(dir + "paintballs.json", data.paintballs);
    Letters letters;
    // Read into a temporary, so the three strings stay empty unless the read succeeds.
    if (DataAsset::Read(dir + "letters.json", letters)) {
        data.alphabet = letters.alphabet;
        data.commonLetters = letters.commonLetters;
        data.numeric = letters.numeric;
    }
    KindMap kinds;
    if (DataAsset::Read(dir + "clue_kinds.json", kinds)) {
        for (auto& k : kinds.kinds) {
            if (!IsClueKind(k.kind)) {
                engine::Log::Error("core", engine::Str("Data asset ", dir, "clue_kinds.json names no clue kind ",
                                                       static_cast<int>(k.kind)));
                continue;
            }
            // A later entry of the same kind replaces the earlier one. The values are matched by
            // position, so their order must follow the fields of HintData.
            data.hintMap[k.kind] = {k.name, k.icon, k.clueTemplate, k.tutorial};
        }
    }
    return data;
}
