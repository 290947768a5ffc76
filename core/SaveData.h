// SaveData: the one saved game: where the player stands (level, stage, keys,
// cash, completed stages, gender, slot-machine spins, opponent's name) and the
// nested records of the rest. Saved as compact JSON under "save_game" by
// GameCore; members in declaration order, missing ones keep their defaults.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Cooldowns.h"
#include "core/DebugSave.h"
#include "core/Modes.h"
#include "core/Progress.h"
#include "core/Score.h"
#include "core/Settings.h"
#include "engine/io/Record.h"

struct SaveData {
    static constexpr std::array<std::string_view, 13> names = {
        "JOHN", "JIMMY", "STEVE", "BILLY", "ALEX", "PAUL", "JAMES", "LUCAS", "JACK", "LUKE", "LEO", "LEVI", "RYAN",
    };

    std::int32_t level = 1;
    std::int32_t stage = 0;
    std::int32_t keys = 0;
    std::int32_t cash = 0;
    // Stages completed over the whole game (the number analytics and the
    // interstitial gate count); a failed level takes its stages off again.
    std::int32_t completions = 0;
    // -1 none chosen yet, 0 male, 1 female.
    std::int32_t characterId = -1;
    std::int32_t slotMachineSpins = 0;
    std::string opponent_name;
    Settings settings;
    Modes modes;
    Score scores;
    Progress progress;
    Cooldowns cooldowns;
    DebugSave debug;

    // A fresh game: level 1, stage 0, new settings, modes and scores, a drawn opponent.
    SaveData& ResetSave();
    void PickOpponentName();
    // Draws a name first when none is set.
    const std::string& OpponentName();

    void CompleteStage(HintMode kind);
    void NextLevel();
    // A level ends without being won (takeBack: its stages leave completions).
    void ResetStage(bool takeBack);
    // Debug step back over the last completed stage of this level.
    void StageBack();

    // In 64 bits: a stored cash or a price at the limit cannot overflow.
    bool HasEnoughCash(std::int32_t amount) const {
        return static_cast<std::int64_t>(cash) - static_cast<std::int64_t>(amount) >= 0;
    }
    // One chest-room key more, three at most (a stored count at the limit stays within it).
    void AddKey() { keys = keys >= 3 ? 3 : keys + 1; }
    // Never below 0.
    void AddCash(std::int32_t amount);
    bool IsFemale() const { return characterId == 1; }
    bool AnyAccessoriesLocked() const;
};
QS_RECORD(SaveData, level, stage, keys, cash, completions, characterId, slotMachineSpins, opponent_name, settings,
          modes, scores, progress, cooldowns, debug)
