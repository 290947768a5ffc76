/*
 * Checks what the player's record unlocks, what it equips, and what it still reports as locked.
 * Outfits and accessories are judged against an unlock order that remote settings can replace,
 * masks only by comparing counts with the catalogues. Unlock calls add a number to the owned list
 * and, if asked, put the item on. Changing the host's outfit can also raise an event, which some
 * tests count.
 */
#include "core/Progress.h"
#include "core/SaveData.h"

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "tests/core/CoreFixture.h"

namespace {

class ProgressTest : public core_test::CoreTest {};

TEST_F(ProgressTest, AFreshRecordHasEverythingOrderedStillLocked) {
    Progress p;
    EXPECT_TRUE(p.HasLockedOutfits(true));
    EXPECT_TRUE(p.HasLockedOutfits(false));
    EXPECT_TRUE(p.HasLockedPresenterOutfits());
    EXPECT_TRUE(p.HasLockedAccessories(true));
    EXPECT_TRUE(p.HasLockedAccessories(false));
    EXPECT_EQ(p.NextLockedAccessory(true), 1);
}

TEST_F(ProgressTest, UnlockingTwiceNeverReEquips) {
    Progress p;
    p.UnlockOutfit(true, 2, true);
    // Number 0 is owned from the start, so the list already holds it before the first unlock.
    EXPECT_EQ(p.unlocked_male_cloths, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(p.player_m_outfit, 2);
    p.player_m_outfit = 0;
    p.UnlockOutfit(true, 2, true);
    // Outfit 2 is already owned, so the second call does not put it back on over the player's
    // later choice.
    EXPECT_EQ(p.player_m_outfit, 0);
    p.UnlockMask(false, 3, true);
    EXPECT_EQ(p.player_f_accessory_mask, 3);
    p.UnlockMask(false, 4, false);
    // Mask 4 is unlocked without being equipped, so mask 3 stays on.
    EXPECT_EQ(p.player_f_accessory_mask, 3);
}

TEST_F(ProgressTest, AccessoriesFillTheirSlotByCatalogueTypeAndAlwaysLog) {
    Progress p;
    p.player_m_accessory_mask = 2;
    p.UnlockAccessory(true, 2, true);  // entry 2 is glasses
    EXPECT_EQ(p.player_m_accessory_glasses, 2);
    EXPECT_EQ(p.player_m_accessory_hat, 0);
    // Only the slot that matches the item's type changes, so glasses leave the worn mask alone.
    EXPECT_EQ(p.player_m_accessory_mask, 2);
    p.UnlockAccessory(true, 2, true);
    // The repeated unlock writes its log line again even though the item was already owned.
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_TRUE(Logged("Unlocked male accessory number 2"));
    p.UnlockAccessory(false, 3, true);  // a hat
    EXPECT_EQ(p.player_f_accessory_hat, 3);
    EXPECT_TRUE(Logged("Unlocked female accessory number 3"));
}

TEST_F(ProgressTest, HostOutfitsRaiseTheEventOnlyWhenEquippedAndAsked) {
    int raised = 0;
    GameEvents::onPresenterOutfitChanged.Add([&] { ++raised; });
    Progress p;
    p.UnlockPresenterOutfit(3, true, false);
    EXPECT_EQ(p.presenter_outfit, 3);
    EXPECT_EQ(raised, 0);
    p.UnlockPresenterOutfit(4, false, true);
    EXPECT_EQ(raised, 0);
    p.UnlockPresenterOutfit(1, true, true);
    // The first call raises the event, and the second finds outfit 1 already owned and stays
    // silent, so the count is 1.
    p.UnlockPresenterOutfit(1, true, true);
    EXPECT_EQ(raised, 1);
}

TEST_F(ProgressTest, NextLockedAccessoryFollowsTheOrderNotTheNumbers) {
    remote().accessory_player_m_unlock_order = "3,1,2";
    Progress p;
    p.unlocked_male_accessories = {0, 3};
    // The order is 3, 1, 2 and 3 is owned, so 1 comes next. Once all three are owned the answer is
    // -1.
    EXPECT_EQ(p.NextLockedAccessory(true), 1);
    p.unlocked_male_accessories = {0, 1, 2, 3};
    EXPECT_EQ(p.NextLockedAccessory(true), -1);
    EXPECT_FALSE(p.HasLockedAccessories(true));
}

TEST_F(ProgressTest, BlankOrdersHaveNothingLockedAndBadOnesFallBack) {
    Progress p;
    EXPECT_FALSE(Progress::Check("", p.unlocked_male_cloths));
    EXPECT_FALSE(Progress::Check("   ", p.unlocked_male_cloths));
    // Unreadable parts are passed over: 0 is owned and x is skipped, but 5 is still locked. In
    // "0,,x" only the owned 0 can be read, so nothing is locked.
    EXPECT_TRUE(Progress::Check("0, x, 5", p.unlocked_male_cloths));
    EXPECT_FALSE(Progress::Check("0,,x", p.unlocked_male_cloths));
    remote().chestroom_player_m_unlock_order = " ";
    EXPECT_FALSE(p.HasLockedOutfits(true));
    remote().accessory_player_f_unlock_order = "1,,2";
    // Here one empty part rejects the whole remote order, and the built-in order of seven is used.
    EXPECT_EQ(Progress::AccessoryOrder(false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(Logged("Remote accessory_player_f_unlock_order \"1,,2\" can't be read"));
}

TEST_F(ProgressTest, MaskChecksCompareCountsWithTheCatalogues) {
    Progress p;  // male catalogue: 5 masks, female: 4
    p.unlocked_male_masks = {0, 1, 2, 3};
    EXPECT_TRUE(p.HasLockedMasks(true));
    // Only the counts are compared. 9 makes five entries, so the male masks count as complete
    // although 4 is not in the list.
    p.unlocked_male_masks.push_back(9);
    EXPECT_FALSE(p.HasLockedMasks(true));
    EXPECT_FALSE(p.AllMasksUnlocked());
    p.unlocked_female_masks = {0, 7, 8, 9};
    EXPECT_TRUE(p.AllMasksUnlocked());
}

TEST_F(ProgressTest, UnlockEverythingEquipsNothingAndRefreshesTheAccessoryFlag) {
    GameCore::LoadGame();
    // The flag has to be set beforehand, or the check at the end could pass without
    // UnlockEverything() having refreshed it.
    ASSERT_TRUE(GameCore::accessoriesLocked);
    int raised = 0;
    GameEvents::onPresenterOutfitChanged.Add([&] { ++raised; });
    Progress& p = GameCore::save->progress;
    p.UnlockEverything();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(p.player_m_outfit, 0);
    EXPECT_EQ(p.presenter_outfit, 0);
    EXPECT_EQ(p.player_f_accessory_hat, 0);
    EXPECT_FALSE(p.HasLockedOutfits(true) || p.HasLockedOutfits(false) || p.HasLockedPresenterOutfits());
    EXPECT_FALSE(p.HasLockedAccessories(true) || p.HasLockedAccessories(false));
    // -1 means the order holds no further locked accessory.
    EXPECT_EQ(p.NextLockedAccessory(true), -1);
    EXPECT_EQ(p.NextLockedAccessory(false), -1);
    EXPECT_TRUE(p.AllMasksUnlocked());
    EXPECT_FALSE(GameCore::accessoriesLocked);
}

}  // namespace
