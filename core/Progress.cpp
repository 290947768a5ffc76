/*
 * Records unlocked outfits, accessories and masks, puts them on when asked, and answers what is
 * still locked. The unlock methods go through AddOnce, so unlocking an item again neither
 * duplicates it nor equips it. Locked outfits and accessories are found by comparing an order,
 * fetched from the tunables at each call, with the matching unlocked list. Masks have no order and
 * are judged by their number in the game resources.
 */
#include "core/GameTunables.h"
#include "core/SaveData.h"
#include "core/Progress.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "engine/core/Log.h"

namespace {
bool Contains(const std::vector<std::int32_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Adds the id once; true when it was new.
bool AddOnce(std::vector<std::int32_t>& list, int id) {
    if (Contains(list, id)) return false;
    list.push_back(id);
    return true;
}

int MaskCount(bool male) {
    // Without resources the count is 0, so HasLockedMasks answers false, AllMasksUnlocked answers
    // true and UnlockEverything adds no masks.
    if (!GameRefs::resources) return 0;
    return static_cast<int>(GameRefs::resources->GetAccData(male).masks.size());
}
}  // namespace

std::vector<int> Progress::ChestRoomOrder(bool male) {
    const GameTunables& tunables = GameTunables::Get();
    return male ? tunables.chestroom_player_m_unlock_order : tunables.chestroom_player_f_unlock_order;
}

std::vector<int> Progress::PresenterOrder() { return GameTunables::Get().chestroom_presenter_unlock_order; }

std::vector<int> Progress::AccessoryOrder(bool male) {
    const GameTunables& tunables = GameTunables::Get();
    return male ? tunables.accessory_player_m_unlock_order : tunables.accessory_player_f_unlock_order;
}

void Progress::UnlockOutfit(bool male, int id, bool equip) {
    // AddOnce must stay on the left of the &&: it does the unlocking, and with equip tested first
    // an item unlocked without being worn would not be stored.
    if (AddOnce(male ? unlocked_male_cloths : unlocked_female_cloths, id) && equip)
        (male ? player_m_outfit : player_f_outfit) = id;
}

void Progress::UnlockAccessory(bool male, int id, bool equip) {
    // Hats is the fallback when no resources are set, so an equipped id then goes to the hat slot.
    AccessoryData::AccessoryType type = AccessoryData::AccessoryType::Hats;
    if (GameRefs::resources) type = GameRefs::resources->GetAccessory(male, id).type;
    engine::Log::Info("core", engine::Str("Unlocked ", male ? "male" : "female", " accessory number ", id));
    // AddOnce comes first here too, so the id is stored even when equip is false.
    if (!AddOnce(male ? unlocked_male_accessories : unlocked_female_accessories, id) || !equip) return;
    if (type == AccessoryData::AccessoryType::Hats)
        (male ? player_m_accessory_hat : player_f_accessory_hat) = id;
    else
        (male ? player_m_accessory_glasses : player_f_accessory_glasses) = id;
}

void Progress::UnlockMask(bool male, int id, bool equip) {
    if (AddOnce(male ? unlocked_male_masks : unlocked_female_masks, id) && equip)
        (male ? player_m_accessory_mask : player_f_accessory_mask) = id;
}

void Progress::UnlockPresenterOutfit(int id, bool equip, bool notify) {
    if (!AddOnce(unlocked_presenter_cloths, id) || !equip) return;
    // Set before the event fires, so listeners that read the field see the new outfit. The event
    // needs a new id, equip and notify together.
    presenter_outfit = id;
    if (notify) GameEvents::onPresenterOutfitChanged.Invoke();
}

bool Progress::Check(std::string_view order, const std::vector<std::int32_t>& unlocked) {
    if (MathUtils::IsBlank(order)) return false;
    // Entries that are no number are skipped rather than stopping the check.
    std::vector<int> ids;
    for (auto part : MathUtils::SplitParts(order, ','))
        if (auto id = MathUtils::ParseInt(part)) ids.push_back(*id);
    // For "1,x,4" the ids are 1 and 4; if only 0 and 1 are unlocked, the missing 4 makes the
    // answer true.
    return Check(ids, unlocked);
}

bool Progress::Check(const std::vector<int>& order, const std::vector<std::int32_t>& unlocked) {
    // An empty order gives false: nothing in it can be locked.
    return std::any_of(order.begin(), order.end(), [&](int id) { return !Contains(unlocked, id); });
}

bool Progress::HasLockedOutfits(bool male) const {
    return Check(ChestRoomOrder(male), male ? unlocked_male_cloths : unlocked_female_cloths);
}

bool Progress::HasLockedOutfits() const {
    // With no save present the male player is assumed.
    const bool female = GameCore::save && GameCore::save->IsFemale();
    return HasLockedOutfits(!female);
}

bool Progress::HasLockedPresenterOutfits() const { return Check(PresenterOrder(), unlocked_presenter_cloths); }

bool Progress::HasLockedAccessories(bool male) const {
    return Check(AccessoryOrder(male), male ? unlocked_male_accessories : unlocked_female_accessories);
}

std::int32_t Progress::NextLockedAccessory(bool male) const {
    const auto& unlocked = male ? unlocked_male_accessories : unlocked_female_accessories;
    // The order decides, not the size of the id: for 3, 1, 4 with 0 and 3 unlocked, the answer is
    // 1.
    for (int id : AccessoryOrder(male))
        if (!Contains(unlocked, id)) return id;
    return -1;
}

bool Progress::HasLockedMasks(bool male) const {
    const auto& unlocked = male ? unlocked_male_masks : unlocked_female_masks;
    // Compares counts, not ids, which works as long as the list has no duplicates (AddOnce sees to
    // that) and holds only ids of existing masks.
    return static_cast<int>(unlocked.size()) < MaskCount(male);
}

bool Progress::AllMasksUnlocked() const {
    return static_cast<int>(unlocked_male_masks.size()) >= MaskCount(true) &&
           static_cast<int>(unlocked_female_masks.size()) >= MaskCount(false);
}

void Progress::UnlockEverything() {
    for (int id : ChestRoomOrder(true)) UnlockOutfit(true, id, false);
    for (int id : ChestRoomOrder(false)) UnlockOutfit(false, id, false);
    // notify has no effect here, because equip is false and UnlockPresenterOutfit returns before
    // the event.
    for (int id : PresenterOrder()) UnlockPresenterOutfit(id, false, true);
    for (int id : AccessoryOrder(true)) UnlockAccessory(true, id, false);
    for (int id : AccessoryOrder(false)) UnlockAccessory(false, id, false);
    // Mask ids are positions from 0 to the count minus 1. Mask 0 is in the list by default and is
    // passed over by AddOnce.
    for (int i = 0; i < MaskCount(true); ++i) UnlockMask(true, i, false);
    for (int i = 0; i < MaskCount(false); ++i) UnlockMask(false, i, false);
    // Called once, after all the lists are filled, so the refresh comes after the last unlock.
    GameCore::RefreshProgressFlags();
}
