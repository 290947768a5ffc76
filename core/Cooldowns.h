// Cooldowns: when the three recurring reward offers come: a chest-room key
// and an accessory unlock (counted in stages the player wins) and the slot
// machine (counted in levels the player wins). Each counter holds the wins
// still needed; -1 means not drawn yet. Saved inside SaveData.
//
// Key lengths come in order from the remote list `chestroom_keys_cooldown`,
// the last one repeating. Accessory and slot-machine lengths are drawn from a
// newly made default-state MTRandom each time, so a given range always yields
// the same length.
#pragma once
#include <cstdint>

#include "engine/io/Record.h"

struct Cooldowns {
    std::int32_t keys_cooldown = -1;
    std::int32_t keys_index = 0;
    std::int32_t accessory_cooldown = -1;
    std::int32_t slot_machine_cooldown = -1;

    // Draws every counter still below 0 (once per process, after loading).
    void InitCooldowns();
    void DrawKeysCooldown();
    void DrawAccessoryCooldown();
    void DrawSlotMachineCooldown();
    // A stage was won by the player.
    void CountStageWon();
    // At a stage's start: true (and a new length drawn) once the counter ran out.
    bool AccessoryDue();
    // Per stage won: counts down; true (and a new length drawn) when it runs out.
    bool KeysDue();
    // Per level won, as KeysDue.
    bool SlotMachineDue();
};
QS_RECORD(Cooldowns, keys_cooldown, keys_index, accessory_cooldown, slot_machine_cooldown)
