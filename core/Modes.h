// Modes: the player's progress through the clue kinds: which are unlocked and
// played, how many stages of each were completed (also the index of each
// kind's next answer), which kind unlocks next and after how many won levels,
// and the kinds drawn for the level in progress. Saved inside SaveData.
//
// Kinds unlock in the order of the remote table `game_mode_requirements`:
// pairs of [kind, won levels], 0 meaning unlocked from the start.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HintMode.h"
#include "engine/io/Record.h"
#include "engine/io/SerializableMap.h"

using PlayedMap = engine::SerializableMap<HintMode, std::int32_t>;

struct Modes {
    static constexpr const char* kBuiltInRequirements = "[[1,0],[2,0],[3,1],[5,2],[4,3],[8,3]]";

    // Not saved: the unlock table of the tunables at first use, kept for the
    // run, since the saved state was reconciled with it (InitModes).
    std::vector<std::vector<int>> requirements;

    std::int32_t skips = 0;
    std::int32_t cooldown = -1;
    HintMode next_unlock = HintMode::Invalid;
    std::vector<HintMode> current_modes;
    std::vector<HintMode> played_modes;
    std::vector<HintMode> unlocked_modes;
    std::vector<HintMode> completion_order;
    PlayedMap map;

    // The unlock table, taken from GameTunables at first use.
    const std::vector<std::vector<int>>& Requirements();
    // The won levels a kind needs in the table; 0 when it has no pair.
    int RequiredLevels(HintMode kind);

    // Start-up reconciliation of the saved state with the table.
    void InitModes();
    void PickNextUnlock();
    void AddUnlocked(HintMode kind);
    void RecordCompletion(HintMode kind);
    void UndoLastCompletion();
    std::int32_t PlayCount(HintMode kind) const;
    // Records of a kind that could not make a stage move its data index on
    // like played ones, so the next stage of the kind takes the next record.
    void PassOverRecords(HintMode kind, int records);

    // The clue kind of a stage (level from 1, stage from 0, stages of the
    // match): the remote `game_mode_sequence` at row level + skips - 1 while
    // the stage lies inside it, else the list generated for this level.
    HintMode StageKind(int level, int stage, int stages);
    // Fills current_modes: the unlocked kinds shuffled and padded to `stages`,
    // a kind not yet played put in front.
    void GenerateModes(int stages);
    static constexpr const char* kBuiltInSequence =
        "[[1,2,1,2,1],[3,2,1,3,2],[1,3,2,3,2],[5,3,2,5,3],[1,2,3,5,2],[3,5,1,2,5]]";

    bool IsUnlocked(HintMode kind) const;
    bool IsPlayed(HintMode kind) const;

    // Parses a requirements text; a table naming no clue kind falls back to
    // the built-in one.
    static std::vector<std::vector<int>> ReadRequirements(const std::string& text);
};
QS_RECORD(Modes, skips, cooldown, next_unlock, current_modes, played_modes, unlocked_modes, completion_order, map)
