// The dress-up grid's cells: their locked, unlocked and worn looks, what a
// tap puts on (and takes off) in the saved game, and the shake of a locked item.
#include <gtest/gtest.h>

#include "core/RemoteConfig.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/tween/Tweens.h"
#include "meta/UICustomizeCellAcc.h"
#include "meta/UICustomizeCellMask.h"
#include "tests/scenes/CustomizeFixture.h"

namespace scenes_test {
namespace {

// Checks the dress-up cells by seeding the saved game, opening the real screen on one target and
// tab, and then reading a cell's state or calling its OnSelect as a tap would. The saved game is
// the shared state: tests write unlock lists and worn ids through progress() before OpenOn, and
// read the same fields again after a tap. Two parameterised suites cover the looks and the rule
// between masks and other accessories. The remaining tests follow single stories: tapping what is
// worn, dressing one target, shaking a locked item, and saving and loading.
class CustomizeCellsTest : public CustomizeTest {
protected:
    void SetUp() override {
        CustomizeTest::SetUp();
        RemoteConfig::OverrideForTests().customize_disable_missing_items = 0;  // locked items shown too
    }
    // Opens the screen on a target and a tab.
    void OpenOn(CustomizeTarget target, CustomizeTab tab) {
        // The tab is assigned directly and the target chosen after it, so that SelectTarget
        // already finds the wanted tab. The step lets a frame pass before a test looks at the
        // cells.
        Open();
        panel->tab = tab;
        panel->SelectTarget(target);
        runner->Step();
    }
};

struct LookCase {
    const char* name;
    CustomizeTarget target;
    CustomizeTab tab;
    int position;
    bool unlocked;
    bool worn;
    // The values index the array of expected sprites in the test below, so their order must match
    // it: Locked is 0 and Worn is 3.
    enum { Locked, HostLocked, Unlocked, Worn } look;
    bool pictureShown;  // the thumbnail, or the 3D copy for hats and glasses
    bool noneShown;
};

class CellLooks : public CustomizeCellsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CellLooks, ShowLockedUnlockedOrWorn) {
    const LookCase& c = GetParam();
    Progress& p = progress();
    // The presenter counts as male here. The clothes branches ask for him first, so this matters
    // only for hats and masks, where a presenter case would use the male player's fields.
    const bool male = c.target != CustomizeTarget::FemalePlayer;
    // Position 2 of the male hats is hat 3; position 2 of every other grid is item 2.
    const int id = c.tab == CustomizeTab::Hats && c.position == 2 ? 3 : c.position;
    // Makes the id's state in the list match the case, whatever the fresh save holds. Locking
    // removes every copy of the id. Id 0, the "none" choice, is never added, and an id already
    // present would simply be listed twice.
    auto unlock = [&](std::vector<std::int32_t>& list) {
        if (c.unlocked && id != 0) list.push_back(id);
        if (!c.unlocked) list.erase(std::remove(list.begin(), list.end(), id), list.end());
    };
    switch (c.tab) {
        case CustomizeTab::Cloths:
            unlock(c.target == CustomizeTarget::Presenter ? p.unlocked_presenter_cloths
                   : male                                 ? p.unlocked_male_cloths
                                                          : p.unlocked_female_cloths);
            // The nested conditional yields the field itself, not a copy, so the id is assigned
            // straight to the outfit of the chosen target.
            if (c.worn)
                (c.target == CustomizeTarget::Presenter ? p.presenter_outfit
                 : male                                 ? p.player_m_outfit
                                                        : p.player_f_outfit) = id;
            break;
        case CustomizeTab::Hats:
            unlock(male ? p.unlocked_male_accessories : p.unlocked_female_accessories);
            // For a case that is not worn, hat 1 is put on instead. The hat cases use ids 0 and 3,
            // so the cell under test is then surely not the worn one.
            if (c.worn)
                (male ? p.player_m_accessory_hat : p.player_f_accessory_hat) = id;
            else
                (male ? p.player_m_accessory_hat : p.player_f_accessory_hat) = 1;
            break;
        // Reached by the mask cases, the only others in the table. A glasses case added there
        // would also land here and change masks, so it would need a branch of its own.
        default:
            unlock(male ? p.unlocked_male_masks : p.unlocked_female_masks);
            if (c.worn)
                (male ? p.player_m_accessory_mask : p.player_f_accessory_mask) = id;
            else
                (male ? p.player_m_accessory_mask : p.player_f_accessory_mask) = 1;
            break;
    }
    // As with hats, outfit 1 is worn in place of the tested outfit 2, so that a save's default
    // outfit cannot make the cell look worn.
    if (!c.worn && c.tab == CustomizeTab::Cloths)
        (c.target == CustomizeTarget::Presenter ? p.presenter_outfit
         : male                                 ? p.player_m_outfit
                                                : p.player_f_outfit) = 1;
    OpenOn(c.target, c.tab);

    UICustomizeCell* cell = Cell(c.position);
    ASSERT_NE(cell, nullptr);
    // Taken from the cell's own sprites, in the order of the look enum: HostLocked is 1 and so
    // picks presenterLocked.
    const engine::SpritePtr expected[] = {cell->locked, cell->presenterLocked, cell->unlocked, cell->selected};
    EXPECT_EQ(cell->image->sprite(), expected[c.look]);
    EXPECT_EQ(cell->isSelected, c.worn);
    if (auto* acc = dynamic_cast<UICustomizeCellAcc*>(cell)) {
        EXPECT_EQ(acc->spot->gameObject()->activeSelf(), c.pictureShown);
        // A shown spot may still be empty. For NoHatShowsNone both flags are true: the spot is
        // active but must hold no model, while the "none" sign is on.
        EXPECT_EQ(acc->spot->childCount() > 0, c.pictureShown && !c.noneShown);
        EXPECT_EQ(acc->noAccessory->activeSelf(), c.noneShown);
    } else {
        const bool iconShown = cell->icon->gameObject()->activeSelf();
        EXPECT_EQ(iconShown, c.pictureShown);
        if (iconShown) {
            EXPECT_NE(cell->icon->sprite(), nullptr);
        }
        // Outfit cells fail this cast, so for them noneShown is not checked at all.
        if (auto* mask = dynamic_cast<UICustomizeCellMask*>(cell)) {
            EXPECT_EQ(mask->noAccessory->activeSelf(), c.noneShown);
        }
    }
}

using T = CustomizeTarget;
using B = CustomizeTab;
// WornHatShowsItsModel, traced: position 2 becomes hat 3, which is unlocked and put on, and the
// cell at position 2 must then show the selected sprite and a model. The "none" cells differ: a
// hat's keeps its spot active, a mask's hides its icon. The lambda turns each case's name into a
// test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellLooks,
    ::testing::Values(
        LookCase{"PlayersLockedOutfit", T::MalePlayer, B::Cloths, 2, false, false, LookCase::Locked, false, false},
        LookCase{"HostsLockedOutfit", T::Presenter, B::Cloths, 2, false, false, LookCase::HostLocked, false, false},
        LookCase{"UnlockedOutfit", T::FemalePlayer, B::Cloths, 2, true, false, LookCase::Unlocked, true, false},
        LookCase{"WornOutfit", T::Presenter, B::Cloths, 2, true, true, LookCase::Worn, true, false},
        LookCase{"LockedHat", T::MalePlayer, B::Hats, 2, false, false, LookCase::Locked, false, false},
        LookCase{"WornHatShowsItsModel", T::MalePlayer, B::Hats, 2, true, true, LookCase::Worn, true, false},
        LookCase{"NoHatShowsNone", T::MalePlayer, B::Hats, 0, true, false, LookCase::Unlocked, true, true},
        LookCase{"LockedMask", T::FemalePlayer, B::Masks, 2, false, false, LookCase::Locked, false, false},
        LookCase{"WornMask", T::FemalePlayer, B::Masks, 2, true, true, LookCase::Worn, true, false},
        LookCase{"NoMaskShowsNone", T::MalePlayer, B::Masks, 0, true, false, LookCase::Unlocked, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomizeCellsTest, TappingTheWornOutfitClosesTheScreenAndChangesNothing) {
    progress().unlocked_male_cloths = {0, 1, 2};
    progress().player_m_outfit = 2;
    OpenOn(T::MalePlayer, B::Cloths);
    // Taken after opening, so anything that opening itself writes is not held against the tap.
    // Comparing the whole save as text catches a change in any stored field, not just the outfit.
    const std::string before = engine::ToJson(*GameCore::save);
    Cell(2)->OnSelect();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(engine::ToJson(*GameCore::save), before);
}

// An outfit dresses the grid's own target: the host's outfit never changes
// what the contestants wear, nor theirs his.
TEST_F(CustomizeCellsTest, AnOutfitDressesOnlyItsOwnTarget) {
    Progress& p = progress();
    p.unlocked_presenter_cloths = {0, 1, 3};
    p.unlocked_male_cloths = {0, 4};
    p.player_m_outfit = 0;
    p.player_f_outfit = 0;
    p.presenter_outfit = 0;
    OpenOn(T::Presenter, B::Cloths);
    Cell(3)->OnSelect();
    // Putting on something new leaves the screen open, unlike a tap on what is already worn.
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(p.presenter_outfit, 3);
    EXPECT_EQ(p.player_m_outfit, 0);
    EXPECT_EQ(p.player_f_outfit, 0);
    panel->SelectTarget(T::MalePlayer);
    Cell(4)->OnSelect();
    EXPECT_EQ(p.player_m_outfit, 4);
    EXPECT_EQ(p.player_f_outfit, 0);
    EXPECT_EQ(p.presenter_outfit, 3);
    // Only the new outfit shows as worn.
    EXPECT_TRUE(Cell(4)->isSelected);
    // Outfit 0 was the one worn until the tap, so its cell must have lost its mark.
    EXPECT_FALSE(Cell(0)->isSelected);
}

struct DressCase {
    const char* name;
    CustomizeTarget target;
    CustomizeTab tab;
    int position;
    // Worn before: hat, glasses, mask; and after.
    int before[3];
    // Same order as before: hat, glasses, mask, with 0 for nothing worn. The test loops over both
    // arrays with one index.
    int after[3];
};

class Exclusion : public CustomizeCellsTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(Exclusion, AMaskAndAHatOrGlassesAreNeverWornTogether) {
    const DressCase& c = GetParam();
    Progress& p = progress();
    const bool male = c.target == T::MalePlayer;
    // All ids used by the cases are unlocked, so a tap puts the item on; a locked one would only
    // shake.
    p.unlocked_male_accessories = p.unlocked_female_accessories = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    p.unlocked_male_masks = p.unlocked_female_masks = {0, 1, 2, 3, 4, 5};
    // Pointers to the saved fields of the case's gender, in the order of the before and after
    // arrays, so one loop can seed them and another compare them.
    std::int32_t* worn[3] = {male ? &p.player_m_accessory_hat : &p.player_f_accessory_hat,
                             male ? &p.player_m_accessory_glasses : &p.player_f_accessory_glasses,
                             male ? &p.player_m_accessory_mask : &p.player_f_accessory_mask};
    for (int i = 0; i < 3; ++i) *worn[i] = c.before[i];
    OpenOn(c.target, c.tab);
    Cell(c.position)->OnSelect();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*worn[i], c.after[i]) << "slot " << i;
    // The other gender keeps what it wears.
    EXPECT_EQ(male ? p.player_f_accessory_mask : p.player_m_accessory_mask, 0);
}

// HatTakesOffTheMaskKeepsGlasses starts with hat 1, glasses 4 and mask 2; the tap on hat 5 must
// leave 5, 4, 0. The two "none" cases start from a mask worn together with a hat, which taps on
// real items would not leave behind, to show that choosing nothing clears its own slot and no
// other.
INSTANTIATE_TEST_SUITE_P(
    Cells, Exclusion,
    ::testing::Values(DressCase{"MaskTakesOffHatAndGlasses", T::MalePlayer, B::Masks, 3, {5, 2, 0}, {0, 0, 3}},
                      DressCase{"NoMaskKeepsHatAndGlasses", T::MalePlayer, B::Masks, 0, {5, 2, 3}, {5, 2, 0}},
                      // Female hats: 0, 1, 3, 5, 6, 8; position 3 is hat 5.
                      DressCase{"HatTakesOffTheMaskKeepsGlasses", T::FemalePlayer, B::Hats, 3, {1, 4, 2}, {5, 4, 0}},
                      // Male glasses: 0, 2, 4, 7; position 2 is glasses 4.
                      DressCase{"GlassesTakeOffTheMaskKeepTheHat", T::MalePlayer, B::Glasses, 2, {3, 0, 5}, {3, 4, 0}},
                      DressCase{"NoHatKeepsTheMask", T::FemalePlayer, B::Hats, 0, {1, 0, 2}, {0, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened from the pause panel, where the game's clock stands still.
TEST_F(CustomizeCellsTest, TwoQuickTapsOnALockedItemShakeItOnceEvenOverThePause) {
    engine::Time::SetTimeScale(0);
    progress().unlocked_male_cloths = {0};
    OpenOn(T::MalePlayer, B::Cloths);
    UICustomizeCell* cell = Cell(1);
    ASSERT_FALSE(cell->isUnlocked);
    engine::Transform* shaken = cell->image->transform();
    // Read before the first tap, while nothing moves, so it can serve as the place to which the
    // shake must return.
    const engine::Vec3 rest = shaken->localPosition();
    cell->OnSelect();
    runner->Step();
    EXPECT_TRUE(engine::tween::IsTweening(shaken));
    cell->OnSelect();
    EXPECT_EQ(engine::tween::Kill(shaken, true), 1);  // one shake, not two; done, it is back in place
    // With the first shake ended, a new tap must be able to start another. This one is left to run
    // out by itself: four punches of 0.075 s take 0.3 s, within the 0.5 s run, though the time
    // scale is 0.
    cell->OnSelect();
    runner->RunSeconds(0.5f);  // two pairs of 0.075 s punches
    EXPECT_FALSE(engine::tween::IsTweening(shaken));
    EXPECT_NEAR(shaken->localPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(shaken->localPosition().y, rest.y, 0.01f);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(progress().player_m_outfit, 0);  // nothing put on
    engine::Time::SetTimeScale(1);
}

// What the player puts on is written into the loaded game per target and
// stored with the next save.
TEST_F(CustomizeCellsTest, WhatIsPutOnIsKeptPerTargetInTheSavedGame) {
    Progress& p = progress();
    p.unlocked_male_cloths = {0, 1};
    p.unlocked_female_cloths = {0, 3};
    p.unlocked_presenter_cloths = {0, 2};
    p.unlocked_female_accessories = {0, 2};
    p.unlocked_male_masks = {0, 4};
    OpenOn(T::MalePlayer, B::Cloths);
    Cell(1)->OnSelect();
    panel->OnMasksTab();
    Cell(4)->OnSelect();
    panel->OnFemaleSelection();
    panel->OnGlassesTab();
    Cell(1)->OnSelect();  // glasses 2
    panel->OnClothsTab();
    Cell(3)->OnSelect();
    panel->OnPresenterSelection();
    Cell(2)->OnSelect();
    GameCore::SaveGame();

    // Drops the game in memory, so the values below can only come from what SaveGame stored. The
    // reference p dangles from here on, which is why the checks read through a new one.
    GameCore::save.reset();
    GameCore::LoadGame();
    const Progress& saved = GameCore::save->progress;
    EXPECT_EQ(saved.player_m_outfit, 1);
    EXPECT_EQ(saved.player_m_accessory_mask, 4);
    EXPECT_EQ(saved.player_f_outfit, 3);
    EXPECT_EQ(saved.player_f_accessory_glasses, 2);
    // The male player's mask 4 must not have reached the female player.
    EXPECT_EQ(saved.player_f_accessory_mask, 0);
    EXPECT_EQ(saved.presenter_outfit, 2);
    EXPECT_EQ(GameCore::save->characterId, 1);
}

}  // namespace
}  // namespace scenes_test
