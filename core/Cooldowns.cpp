/*
 * Runs the win counters that decide when reward offers come due. Keys and the slot machine count
 * down and answer in one call, so each ask uses up a win. The accessory counter splits this:
 * CountStageWon lowers it and AccessoryDue only tests it. A due answer draws the next length at
 * once.
 */
#include "core/Cooldowns.h"

#include "core/GameTunables.h"
#include "core/MTRandom.h"
#include "core/Utilities.h"
#include "engine/core/Saturating.h"

namespace {
int Draw(const GameTunables::Range& range) {
    MTRandom fresh;  // a new default-state source for every draw, as the offers were tuned with
    return Utilities::RandomRange(fresh, range.min, range.max);
}

// A counter of n answers false n - 1 times and true on the n-th ask, then redraws.
template <class DrawFn>
bool CountDown(std::int32_t& counter, DrawFn draw) {
    if (counter < 0) draw();
    // A counter of 3 goes 2, 1, 0 and answers false, false, true; one already at 0 is due without
    // a decrement.
    if (counter > 0) {
        --counter;
        if (counter != 0) return false;
    }
    draw();
    return true;
}
}  // namespace

void Cooldowns::InitCooldowns() {
    if (keys_cooldown < 0) DrawKeysCooldown();
    if (accessory_cooldown < 0) DrawAccessoryCooldown();
    if (slot_machine_cooldown < 0) DrawSlotMachineCooldown();
}

void Cooldowns::DrawKeysCooldown() {
    const int index = keys_index;
    // The index moves on before the look-up, which still uses the old one; saturating keeps a
    // long-lived save from overflowing.
    keys_index = engine::SaturatingAdd(index, 1);
    keys_cooldown = GameTunables::EntryAt(GameTunables::Get().chestroom_keys_cooldown, index);
}

void Cooldowns::DrawAccessoryCooldown() {
    const GameTunables& tunables = GameTunables::Get();
    // The test reads the old counter before it is overwritten: below 0 picks the first-offer
    // range, otherwise the regular one.
    accessory_cooldown = Draw(accessory_cooldown < 0 ? tunables.first_accessory_cooldown : tunables.accessory_cooldown);
}

void Cooldowns::DrawSlotMachineCooldown() { slot_machine_cooldown = Draw(GameTunables::Get().slot_machine_cooldown); }

void Cooldowns::CountStageWon() { --accessory_cooldown; }

bool Cooldowns::AccessoryDue() {
    if (accessory_cooldown > 0) return false;
    DrawAccessoryCooldown();
    return true;
}

bool Cooldowns::KeysDue() {
    return CountDown(keys_cooldown, [this] { DrawKeysCooldown(); });
}

bool Cooldowns::SlotMachineDue() {
    return CountDown(slot_machine_cooldown, [this] { DrawSlotMachineCooldown(); });
}
