/*
 * Moves the saved game through stages and levels, keeping stage, completions, modes and scores in
 * step. Counters saturate or clamp instead of overflowing.
 */
#include "core/SaveData.h"

#include <algorithm>

#include "core/CollectionExtensions.h"
#include "engine/core/Saturating.h"

// Keys, cash, completions, characterId, spins, progress and cooldowns are left as they stand.
SaveData& SaveData::ResetSave() {
    level = 1;
    stage = 0;
    settings = Settings{};
    modes = Modes{};
    scores = Score{};
    PickOpponentName();
    return *this;
}

void SaveData::PickOpponentName() { opponent_name = std::string(CollectionExtensions::RandomElement(names)); }

const std::string& SaveData::OpponentName() {
    if (opponent_name.empty()) PickOpponentName();
    return opponent_name;
}

void SaveData::CompleteStage(HintMode kind) {
    completions = engine::SaturatingAdd(completions, 1);
    stage = engine::SaturatingAdd(stage, 1);
    modes.RecordCompletion(kind);
}

void SaveData::NextLevel() {
    level = engine::SaturatingAdd(level, 1);
    ResetStage(false);
}

void SaveData::ResetStage(bool takeBack) {
    PickOpponentName();
    // Must run before stage is cleared, since stage says how much to take off: 12 completions with
    // 3 stages become 9.
    if (takeBack) completions = engine::SaturatingSub(completions, stage);
    stage = 0;
    modes.current_modes.clear();
    scores.Reset();
}

void SaveData::StageBack() {
    if (stage <= 0) return;
    --stage;
    modes.UndoLastCompletion();
}

void SaveData::AddCash(std::int32_t amount) {
    // The sum is formed in 64 bits and then clamped: 50 with -80 gives -30, stored as 0.
    const long long sum = static_cast<long long>(cash) + amount;
    cash = static_cast<std::int32_t>(std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

bool SaveData::AnyAccessoriesLocked() const {
    return progress.HasLockedAccessories(false) || progress.HasLockedAccessories(true);
}
