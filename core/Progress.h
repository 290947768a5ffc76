// Progress: what the player has unlocked and wears: outfits, accessories (hats
// and glasses) and masks of the male and the female player, the host's outfit,
// the chest room's counters and the breaker tutorial flag. Item 0 of every
// unlock list is always unlocked. Saved inside SaveData; nothing here saves.
//
// The unlock orders come from the remote configuration, as comma-separated
// ids. A blank order means no order (nothing counts as locked); an order that
// cannot be read is replaced by its built-in default, with a warning.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/Record.h"

struct Progress {
    std::int32_t player_m_outfit = 0;
    std::int32_t player_m_accessory_hat = 0;
    std::int32_t player_m_accessory_glasses = 0;
    std::int32_t player_m_accessory_mask = 0;
    std::int32_t player_f_outfit = 0;
    std::int32_t player_f_accessory_hat = 0;
    std::int32_t player_f_accessory_glasses = 0;
    std::int32_t player_f_accessory_mask = 0;
    std::int32_t presenter_outfit = 0;
    std::int32_t chest_room_offset = 0;
    std::int32_t presenter_chestroom = 0;
    std::int32_t player_chestroom = 0;
    bool breaker_tutorial_passed = false;
    std::vector<std::int32_t> unlocked_presenter_cloths{0};
    std::vector<std::int32_t> unlocked_male_cloths{0};
    std::vector<std::int32_t> unlocked_female_cloths{0};
    std::vector<std::int32_t> unlocked_male_accessories{0};
    std::vector<std::int32_t> unlocked_female_accessories{0};
    std::vector<std::int32_t> unlocked_male_masks{0};
    std::vector<std::int32_t> unlocked_female_masks{0};

    void UnlockOutfit(bool male, int id, bool equip);
    void UnlockAccessory(bool male, int id, bool equip);
    void UnlockMask(bool male, int id, bool equip);
    void UnlockPresenterOutfit(int id, bool equip, bool notify);

    // True when some id of the order is not unlocked; false for a blank order.
    static bool Check(std::string_view order, const std::vector<std::int32_t>& unlocked);
    static bool Check(const std::vector<int>& order, const std::vector<std::int32_t>& unlocked);

    bool HasLockedOutfits(bool male) const;
    bool HasLockedOutfits() const;  // the saved gender
    bool HasLockedPresenterOutfits() const;
    bool HasLockedAccessories(bool male) const;
    // The first id of the gender's accessory order not yet unlocked, or -1.
    std::int32_t NextLockedAccessory(bool male) const;
    bool HasLockedMasks(bool male) const;
    bool AllMasksUnlocked() const;
    // Debug: unlocks every ordered item and every mask, equips nothing.
    void UnlockEverything();

    // The remote unlock orders, read at each use.
    static std::vector<int> ChestRoomOrder(bool male);
    static std::vector<int> PresenterOrder();
    static std::vector<int> AccessoryOrder(bool male);
};
QS_RECORD(Progress, player_m_outfit, player_m_accessory_hat, player_m_accessory_glasses, player_m_accessory_mask,
          player_f_outfit, player_f_accessory_hat, player_f_accessory_glasses, player_f_accessory_mask,
          presenter_outfit, chest_room_offset, presenter_chestroom, player_chestroom, breaker_tutorial_passed,
          unlocked_presenter_cloths, unlocked_male_cloths, unlocked_female_cloths, unlocked_male_accessories,
          unlocked_female_accessories, unlocked_male_masks, unlocked_female_masks)
