/*
 * Follows the counters that decide when keys, the slot machine and the accessory offer come up.
 * InitCooldowns draws a length for counters below zero and leaves the others alone. Asking for
 * keys or the slot machine counts down by itself, while the accessory counter falls through
 * CountStageWon and is merely read when asked. A counter that comes due is drawn again at once,
 * from remote lists and ranges or from the built-in ones if those are unusable.
 */
#include "core/Cooldowns.h"

#include <gtest/gtest.h>

#include "tests/core/CoreFixture.h"

namespace {

class CooldownsTest : public core_test::CoreTest {};

TEST_F(CooldownsTest, SetUpDrawsTheBuiltInLengths) {
    Cooldowns c;
    c.InitCooldowns();
    EXPECT_EQ(c.keys_cooldown, 2);
    EXPECT_EQ(c.keys_index, 1);
    EXPECT_EQ(c.accessory_cooldown, 4);
    EXPECT_EQ(c.slot_machine_cooldown, 3);
    // Counters already drawn stay as saved.
    Cooldowns saved{0, 5, 7, 1};
    saved.InitCooldowns();
    EXPECT_EQ(saved.keys_cooldown, 0);
    EXPECT_EQ(saved.accessory_cooldown, 7);
}

TEST_F(CooldownsTest, KeysComeAfterTheListedWinsTheLastLengthRepeating) {
    Cooldowns c;
    c.InitCooldowns();
    EXPECT_FALSE(c.KeysDue());
    // The length of 2 fell to 1 on the first ask and reaches 0 on this one. The next length, 3, is
    // drawn in the same call and the index moves on.
    EXPECT_TRUE(c.KeysDue());
    EXPECT_EQ(c.keys_cooldown, 3);
    EXPECT_EQ(c.keys_index, 2);
    EXPECT_FALSE(c.KeysDue());
    EXPECT_FALSE(c.KeysDue());
    EXPECT_TRUE(c.KeysDue());
    // The index has passed the end of the two-entry list, yet the length stays at the last entry,
    // 3.
    EXPECT_EQ(c.keys_index, 3);
    EXPECT_EQ(c.keys_cooldown, 3);
}

TEST_F(CooldownsTest, ACounterAtZeroIsDueOnEveryAsk) {
    remote().chestroom_keys_cooldown = "0";
    Cooldowns c{0, 0, -1, -1};
    // Every redraw gives 0 again, so no ask has to wait.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.KeysDue());
    // An undrawn counter is drawn and counted down in the same ask.
    remote().chestroom_keys_cooldown = "1";
    Cooldowns fresh;
    EXPECT_TRUE(fresh.KeysDue());
}

TEST_F(CooldownsTest, SlotMachineComesEveryThirdWonLevel) {
    Cooldowns c;
    c.InitCooldowns();
    EXPECT_FALSE(c.SlotMachineDue());
    EXPECT_FALSE(c.SlotMachineDue());
    EXPECT_TRUE(c.SlotMachineDue());
    EXPECT_EQ(c.slot_machine_cooldown, 3);
}

TEST_F(CooldownsTest, AccessoryOfferComesAfterTheCounterRunsOut) {
    Cooldowns c;
    c.InitCooldowns();
    for (int i = 0; i < 4; ++i) c.CountStageWon();
    EXPECT_EQ(c.accessory_cooldown, 0);
    EXPECT_TRUE(c.AccessoryDue());
    EXPECT_EQ(c.accessory_cooldown, 9);  // 8 + 1749605806 mod 3, every time
    c.accessory_cooldown = 1;
    // Asking early changes nothing; the counter stays at 1 until a stage is won.
    EXPECT_FALSE(c.AccessoryDue());
    EXPECT_EQ(c.accessory_cooldown, 1);
    // Below zero the first-offer range is used again.
    c.accessory_cooldown = -3;
    c.DrawAccessoryCooldown();
    EXPECT_EQ(c.accessory_cooldown, 4);
}

TEST_F(CooldownsTest, DrawsFromARangeAlwaysYieldTheSameLength) {
    remote().slot_machine_cooldown_min = 5;
    remote().slot_machine_cooldown_max = 5;
    Cooldowns c;
    c.DrawSlotMachineCooldown();
    EXPECT_EQ(c.slot_machine_cooldown, 5);
    c.accessory_cooldown = 0;
    c.DrawAccessoryCooldown();
    const int first = c.accessory_cooldown;
    // The counter is no longer below zero, so both draws use the later range and can be compared.
    c.DrawAccessoryCooldown();
    EXPECT_EQ(c.accessory_cooldown, first);
}

TEST_F(CooldownsTest, BadRemoteListsAndRangesFallBackToTheBuiltInDefaults) {
    remote().chestroom_keys_cooldown = "2,x";
    remote().accessory_cooldown_min = 10;
    remote().accessory_cooldown_max = 2;
    remote().slot_machine_cooldown_min = 4;
    remote().slot_machine_cooldown_max = 3;  // max = min - 1 would divide by zero
    // The negative counters are drawn by InitCooldowns, the keys from index 1; the accessory
    // counter of 0 is kept and already due.
    Cooldowns c{-1, 1, 0, -1};
    c.InitCooldowns();
    EXPECT_EQ(c.keys_cooldown, 3);  // entry 1 of the built-in "2,3"
    EXPECT_EQ(c.keys_index, 2);
    EXPECT_EQ(c.slot_machine_cooldown, 3);
    EXPECT_TRUE(c.AccessoryDue());
    EXPECT_EQ(c.accessory_cooldown, 9);
    EXPECT_TRUE(Logged("Remote chestroom_keys_cooldown \"2,x\" can't be read"));
    EXPECT_TRUE(Logged("Remote accessory_cooldown \"10..2\" can't be read"));
    EXPECT_TRUE(Logged("Remote slot_machine_cooldown \"4..3\" can't be read"));
}

}  // namespace
