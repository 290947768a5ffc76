/*
 * Keeps the unlock and play state of the clue kinds and picks the kind for each stage. The unlock
 * table, copied once from the tunables, drives InitModes and PickNextUnlock, which set next_unlock
 * together with its cooldown. StageKind reads the configured sequence first and otherwise
 * current_modes, which GenerateModes draws from unlocked_modes and which is reused until it is
 * emptied. RecordCompletion and UndoLastCompletion keep the counts in map and the history in
 * completion_order in step.
 */
#include "core/GameTunables.h"
#include "core/Modes.h"

#include <algorithm>

#include "core/CollectionExtensions.h"
#include "core/QzUtils.h"
#include "core/SerializableMapExtensions.h"
#include "engine/core/Log.h"

namespace {
bool Contains(const std::vector<HintMode>& list, HintMode kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}
}  // namespace

std::vector<std::vector<int>> Modes::ReadRequirements(const std::string& text) {
    auto table = QzUtils::JsonWrap2<int>::FromJson(text, kBuiltInRequirements);
    // A pair needs a kind and its levels; shorter entries are skipped.
    std::erase_if(table, [](const std::vector<int>& pair) { return pair.size() < 2; });
    // The pairs are taken in their order; only a table that names no clue kind
    // at all (so that nothing could ever be played) gives way to the built-in one.
    const bool namesAKind = std::any_of(table.begin(), table.end(), [](const std::vector<int>& pair) {
        // pair[0] can be read unchecked because the short entries are already erased.
        // RequiredLevels, InitModes and PickNextUnlock also index pairs without a size test, so
        // they need a table in this form.
        return IsClueKind(static_cast<HintMode>(pair[0]));
    });
    if (!namesAKind) {
        engine::Log::Warning("core", engine::Str("Remote game_mode_requirements ", text,
                                                 " unlocks no clue kind; using the built-in table"));
        table = QzUtils::JsonWrap2<int>::FromJson(kBuiltInRequirements, "");
    }
    return table;
}

const std::vector<std::vector<int>>& Modes::Requirements() {
    // Copied only while the member is empty, so later changes to the tunables don't reach a table
    // already in use.
    if (requirements.empty()) requirements = GameTunables::Get().game_mode_requirements;
    return requirements;
}

int Modes::RequiredLevels(HintMode kind) {
    for (const auto& pair : Requirements())
        if (static_cast<HintMode>(pair[0]) == kind) return pair[1];
    return 0;
}

void Modes::InitModes() {
    const auto& table = Requirements();
    // Remembered before the loop, which may change next_unlock; the test at the end asks whether
    // the kind that was saved is still in the table.
    const HintMode saved = next_unlock;
    bool found = false;
    for (const auto& pair : table) {
        const auto kind = static_cast<HintMode>(pair[0]);
        const int levels = pair[1];
        if (levels != 0) {
            // A running countdown is left alone, so a saved cooldown of 2 survives a restart. Only
            // when none is running does the first locked kind met here start one.
            if (cooldown <= 0 && !IsUnlocked(kind)) {
                cooldown = levels;
                next_unlock = kind;
            }
        } else if (!IsUnlocked(kind)) {
            unlocked_modes.push_back(kind);
            // The awaited kind has become free, so its countdown ends, and a later pair in this
            // loop can claim the cooldown.
            if (next_unlock == kind) {
                cooldown = -1;
                next_unlock = HintMode::Invalid;
            }
        }
        found = found || saved == kind;
    }
    if (!table.empty() && found) return;
    // Reached when the saved kind is not in the table, as when it was removed: the countdown
    // restarts from the first locked kind.
    PickNextUnlock();
}

void Modes::PickNextUnlock() {
    cooldown = -1;
    next_unlock = HintMode::Invalid;
    // Table order decides. With the built-in table and kinds 1, 2 and 3 unlocked, kind 5 is next
    // after 2 levels. When nothing is locked, -1 and Invalid remain.
    for (const auto& pair : Requirements()) {
        const auto kind = static_cast<HintMode>(pair[0]);
        if (!IsUnlocked(kind)) {
            cooldown = pair[1];
            next_unlock = kind;
            return;
        }
    }
}

void Modes::AddUnlocked(HintMode kind) {
    if (!IsUnlocked(kind)) unlocked_modes.push_back(kind);
}

void Modes::RecordCompletion(HintMode kind) {
    SerializableMapExtensions::AddToValue(map, kind, 1);
    // The history takes every completion, repeats included, so that UndoLastCompletion can step
    // back one at a time, while played_modes holds a kind once.
    completion_order.push_back(kind);
    if (!IsPlayed(kind)) played_modes.push_back(kind);
}

void Modes::UndoLastCompletion() {
    if (completion_order.empty()) return;
    const HintMode last = completion_order.back();
    auto it = map.find(last);
    // The count never drops below zero here. The kind stays in played_modes, so GenerateModes
    // doesn't treat it as new again.
    if (it != map.end() && it->second > 0) SerializableMapExtensions::AddToValue(map, last, -1);
    completion_order.pop_back();
}

void Modes::PassOverRecords(HintMode kind, int records) {
    // Leaves completion_order alone, since nothing was played: an undo after two passed records
    // and one completion lowers the count from 3 to 2.
    if (records > 0) SerializableMapExtensions::AddToValue(map, kind, records);
}

std::int32_t Modes::PlayCount(HintMode kind) const { return SerializableMapExtensions::GetValueOrZero(map, kind); }

HintMode Modes::StageKind(int level, int stage, int stages) {
    const auto& sequence = GameTunables::Get().game_mode_sequence;
    // In the built-in sequence, level 4 with no skips is row 3, so stage 0 plays kind 5. The row
    // and stage are tested for being negative before the casts to size_t, which would turn them
    // into huge indices.
    const int row = level + skips - 1;
    if (row >= 0 && row < static_cast<int>(sequence.size()) && stage >= 0 &&
        stage < static_cast<int>(sequence[static_cast<std::size_t>(row)].size()))
        return static_cast<HintMode>(sequence[static_cast<std::size_t>(row)][static_cast<std::size_t>(stage)]);
    // Generated once for the level: a stage beyond the list plays its last kind.
    if (current_modes.empty()) GenerateModes(stages);
    return CollectionExtensions::ElementAtClamped(current_modes, stage);
}

void Modes::GenerateModes(int stages) {
    std::vector<HintMode> pool;
    for (HintMode kind : unlocked_modes)
        if (kind != HintMode::Invalid) pool.push_back(kind);
    if (pool.empty()) {
        // Nothing unlocked (a remote table can leave it so): play questions.
        engine::Log::Warning("core", "No clue kind is unlocked; the level plays questions");
        pool.push_back(HintMode::Question);
    }
    auto list = CollectionExtensions::Shuffle(pool);
    // The shuffled pool is too short. With 3 kinds and 5 stages, 2 more come from a second
    // shuffle, which spreads the repeats; with 2 kinds, the 3 missing exceed the pool and are
    // drawn singly at random.
    if (static_cast<int>(list.size()) < stages) {
        const int n = stages - static_cast<int>(list.size());
        if (static_cast<int>(pool.size()) >= n) {
            const auto more = CollectionExtensions::Shuffle(pool);
            list.insert(list.end(), more.begin(), more.begin() + n);
        } else {
            for (int i = 0; i < n; ++i) list.push_back(CollectionExtensions::RandomElement(pool));
        }
    }
    // Only the first unplayed kind in unlock order is moved up. It is inserted, not swapped, so
    // the list grows by one and the kind may occur again further on.
    for (HintMode kind : unlocked_modes) {
        if (!IsPlayed(kind)) {
            list.insert(list.begin(), kind);
            break;
        }
    }
    // Cuts the surplus from the end, which keeps the new kind in front. The max stops a negative
    // stage count from becoming a huge size.
    if (static_cast<int>(list.size()) > stages) list.resize(static_cast<std::size_t>(std::max(stages, 0)));
    current_modes = list;
    engine::Log::Info("core", "levels:");
    CollectionExtensions::LogAll(current_modes);
}

bool Modes::IsUnlocked(HintMode kind) const { return Contains(unlocked_modes, kind); }
bool Modes::IsPlayed(HintMode kind) const { return Contains(played_modes, kind); }
