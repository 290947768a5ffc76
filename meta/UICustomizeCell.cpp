/*
 * One grid cell. Set stores what the cell stands for and draws it. A tap either equips the item
 * and reports whether it was already worn, or shakes the picture of a locked one. The worn mark is
 * read from the saved progress at each Recheck, so it is current only after one.
 */
#include "meta/UICustomizeCell.h"

#include <algorithm>

#include "core/ChestRoomRewardsData.h"
#include "core/Progress.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UICustomizeCell::Set(CustomizeTarget t, int position, bool unlockedItem, CustomizeTab gridTab,
                          std::function<void(bool)> callback) {
    target = t;
    index = position;
    isUnlocked = unlockedItem;
    tab = gridTab;
    onSelected = std::move(callback);
    Refresh();
}

void UICustomizeCell::ShowState() {
    if (image) image->SetSprite(isSelected ? selected : unlocked);
}

bool UICustomizeCell::LockedCheck() {
    if (isUnlocked) return true;
    if (image) image->SetSprite(target == CustomizeTarget::Presenter ? presenterLocked : locked);
    return false;
}

// LockedCheck draws the locked picture itself; only an unlocked cell goes on to the worn mark and
// thumbnail.
void UICustomizeCell::Refresh() {
    if (icon) icon->gameObject()->SetActive(isUnlocked);
    if (LockedCheck()) Recheck(target, true);
}

int UICustomizeCell::ItemId() const { return index; }

void UICustomizeCell::Recheck(CustomizeTarget t, bool withPicture) {
    if (!isUnlocked) return;
    Progress* progress = customize::SavedProgress();
    ChestRoomRewardsData* outfits = customize::Outfits(t);
    if (!progress || !outfits || outfits->rewards.empty()) return;
    // The index is clamped only to choose the thumbnail: with 5 outfits, index 7 shows entry 4.
    // The worn comparison below uses the index as it is.
    const auto& entry = outfits->rewards[std::min<std::size_t>(std::max(index, 0), outfits->rewards.size() - 1)];
    isSelected = index == customize::WornOutfit(*progress, t);
    ShowState();
    if (withPicture && icon) icon->SetSprite(entry.thumbnail);
}

bool UICustomizeCell::Equip() {
    Progress* progress = customize::SavedProgress();
    if (!progress) return false;
    // Only the grid's own target: one outfit list never dresses the others.
    std::int32_t& worn = customize::WornOutfit(*progress, target);
    // worn is a reference into the progress, so the old value must be copied before the write, or
    // the comparison would always be true.
    const std::int32_t previous = worn;
    worn = index;
    return index == previous;
}

void UICustomizeCell::OnSelect() {
    if (isUnlocked) {
        const bool alreadyWorn = Equip();
        if (onSelected) onSelected(alreadyWorn);
        return;
    }
    if (!image) return;
    engine::Transform* shaken = image->transform();
    // Works because the sequence below names the same transform as its target. A second shake over
    // a running one could leave the picture off its place.
    if (engine::tween::IsTweening(shaken)) return;  // one shake at a time
    engine::tween::NewSequence()
        .Append(engine::tween::PunchPosition(shaken, {10, 0, 0}, 0.075f, 10, 1))
        .Append(engine::tween::PunchPosition(shaken, {-10, 0, 0}, 0.075f, 10, 1))
        .SetLoops(2)
        .SetTarget(shaken)
        // Real time: the screen is mostly opened over the stopped pause, where game time stands still.
        .SetTimeMode(engine::TimeMode::Real);
}
