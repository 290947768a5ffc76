/*
 * Pictures a mask by its thumbnail and writes the chosen one into the saved progress; the cell's
 * grid position is itself the saved id, so no catalogue lookup stands between them.
 */
#include "meta/UICustomizeCellMask.h"

#include <algorithm>

#include "core/AccessoryData.h"
#include "core/Progress.h"

void UICustomizeCellMask::Recheck(CustomizeTarget t, bool withPicture) {
    if (t == CustomizeTarget::Presenter || !isUnlocked) return;
    Progress* progress = customize::SavedProgress();
    const bool male = customize::IsMale(t);
    AccessoryData* data = customize::Accessories(male);
    if (!progress || !data || data->masks.empty()) return;
    const AccessoryData::Mask& entry =
        data->masks[std::clamp<std::size_t>(std::max(index, 0), 0, data->masks.size() - 1)];
    isSelected = index == (male ? progress->player_m_accessory_mask : progress->player_f_accessory_mask);
    ShowState();
    const bool hasModel = static_cast<bool>(entry.mask);
    if (withPicture && hasModel && icon) icon->SetSprite(entry.thumbnail);
    // An entry without a model is the choice of wearing nothing: its marker takes the place of the
    // icon, so the two are not shown together.
    const bool nothing = !hasModel && isUnlocked;
    if (noAccessory) noAccessory->SetActive(nothing);
    if (icon) icon->gameObject()->SetActive(!nothing);
}

bool UICustomizeCellMask::Equip() {
    Progress* progress = customize::SavedProgress();
    if (target == CustomizeTarget::Presenter || !progress) return false;
    const bool male = customize::IsMale(target);
    std::int32_t& mask = male ? progress->player_m_accessory_mask : progress->player_f_accessory_mask;
    // Kept before the write because mask refers to the saved field; a tap on the mask already worn
    // returns true.
    const std::int32_t previous = mask;
    mask = index;
    if (index != 0) {
        (male ? progress->player_m_accessory_glasses : progress->player_f_accessory_glasses) = 0;
        (male ? progress->player_m_accessory_hat : progress->player_f_accessory_hat) = 0;
    }
    return index == previous;
}
