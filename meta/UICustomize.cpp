/*
 * Holds a chosen target and tab and rebuilds the whole grid from the saved progress whenever
 * either is picked. Each pick goes through SelectTarget, which swaps the screen's looks, rebuilds
 * the cells and ends in UpdatePreview. A tap on an unlocked cell writes the choice to the progress
 * in the cell first and then calls OnCellSelected, which refreshes the marks and the figure
 * without rebuilding. Target and tab outlive a closing, so a later opening of the same panel shows
 * them again.
 */
#include "meta/UICustomize.h"

#include <algorithm>

#include "audio/Sounds.h"
#include "core/AccessoryData.h"
#include "core/ChestRoomRewardsData.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/Progress.h"
#include "core/SaveData.h"
#include "core/TransformExtensions.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "meta/UICustomizeCell.h"
#include "meta/UICustomizeReplacer.h"
#include "people/Character.h"

UICustomizeReplacer* UICustomize::Replacer() {
    if (!replacer_) replacer_ = GetComponent<UICustomizeReplacer>();
    return replacer_.get();
}

void UICustomize::OnEnable() {
    UIPanel::OnEnable();
    if (previewRig) previewRig->SetActive(true);
    // Both figures start hidden; SelectTarget below reaches UpdatePreview, which turns on the one
    // that fits the target.
    if (player) player->gameObject()->SetActive(false);
    if (presenter) presenter->gameObject()->SetActive(false);
    if (!initialised) {
        initialised = true;
        // Only the first opening takes the target from the saved gender; with no save it is the
        // male contestant.
        const bool female = GameCore::save && GameCore::save->IsFemale();
        SelectTarget(female ? CustomizeTarget::FemalePlayer : CustomizeTarget::MalePlayer);
    } else {
        SelectTarget(target);
    }
    // Comes after SelectTarget, since the figure is inactive until UpdatePreview has switched it
    // on.
    if (target != CustomizeTarget::Presenter && player) player->SetTrigger("DressUp");

    if (stand) {
        // The rise runs on real time: the screen also opens over the stopped pause.
        engine::tween::Kill(stand.get());
        stand->SetAnchoredPosition({stand->anchoredPosition().x, kStandHidden});
        engine::tween::AnchorPosY(stand.get(), kStandShown, 0.5f)
            .SetDelay(0.25f)
            .SetEase(engine::Ease::OutBack, 1.1f)
            .SetTimeMode(engine::TimeMode::Real);
    }
    if (Sounds* sounds = GameRefs::sounds) sounds->MuffleMusic();
}

void UICustomize::OnDisable() {
    UIPanel::OnDisable();
    if (previewRig) previewRig->SetActive(false);
    if (Sounds* sounds = GameRefs::sounds) sounds->UnmuffleMusic();
}

// The events go out on every Hide, even when nothing was changed; a panel that is merely disabled
// sends neither.
void UICustomize::Hide() {
    UIPanel::Hide();
    GameEvents::onContestantsChanged();
    GameEvents::onPresenterOutfitChanged();
}

void UICustomize::OnMaleSelection() {
    if (GameCore::save) GameCore::save->characterId = 0;
    SelectTarget(CustomizeTarget::MalePlayer);
    if (player) player->SetTrigger("DressUp");
}

void UICustomize::OnFemaleSelection() {
    if (GameCore::save) GameCore::save->characterId = 1;
    SelectTarget(CustomizeTarget::FemalePlayer);
    if (player) player->SetTrigger("DressUp");
}

void UICustomize::OnPresenterSelection() { SelectTarget(CustomizeTarget::Presenter); }

// The tab is stored before SelectTarget runs, because both the replacer and the grid read it
// there.
void UICustomize::SetTab(CustomizeTab t, const char* text) {
    tab = t;
    if (disclaimer) disclaimer->SetText(text);
    SelectTarget(target);
}

void UICustomize::OnClothsTab() { SetTab(CustomizeTab::Cloths, "UNLOCK ITEMS IN LUCKY DRAW!"); }
void UICustomize::OnAccessoriesTab() { SetTab(CustomizeTab::Hats, "UNLOCK ITEMS FROM MYSTERIOUS BOX!"); }
void UICustomize::OnGlassesTab() { SetTab(CustomizeTab::Glasses, "UNLOCK ITEMS FROM MYSTERIOUS BOX!"); }
void UICustomize::OnMasksTab() { SetTab(CustomizeTab::Masks, "UNLOCK ITEMS IN LUCKY SHOP!"); }

void UICustomize::SelectTarget(CustomizeTarget t) {
    target = t;
    if (UICustomizeReplacer* r = Replacer()) r->Replace(target, tab);
    RebuildGrid();
}

// Turns a grid position into the id under which the item is recorded as unlocked. Masks use the
// position itself; hats and glasses look it up in their index list.
int UICustomize::ItemIdAt(int position) const {
    if (tab == CustomizeTab::Masks) return position;
    AccessoryData* data = customize::Accessories(customize::IsMale(target));
    if (!data) return position;
    const bool glasses = tab == CustomizeTab::Glasses;
    if (glasses)
        data->Glasses();
    else
        data->Hats();
    const std::vector<int>& ids = glasses ? data->glassesIndexes() : data->hatsIndexes();
    if (ids.empty()) return 0;
    // A position outside the list takes the nearest end. With ids 4, 7, 9, position 1 gives 7,
    // position 5 gives 9 and position -1 gives 4.
    return ids[std::clamp<std::size_t>(std::max(position, 0), 0, ids.size() - 1)];
}

// Makes one cell per position under the grid and stops at the first failure, as the same template
// would fail for the rest. With byItemId the unlocked list is searched by the id from ItemIdAt,
// otherwise by the position.
void UICustomize::BuildCells(const engine::Template& t, int count, const std::vector<std::int32_t>& unlockedIds,
                             bool byItemId) {
    const bool onlyUnlocked = GameTunables::Get().customize_disable_missing_items == 1;
    engine::Ref<UICustomize> self = this;
    for (int p = 0; p < count; ++p) {
        engine::GameObject* made = engine::Templates::Instantiate(t, grid.get());
        UICustomizeCell* cell = made ? made->GetComponent<UICustomizeCell>() : nullptr;
        if (!cell) {
            engine::Log::Error("meta", engine::Str("The dress-up cell template '", t.name, "' makes no cell"));
            if (made) engine::GameObject::Destroy(made);
            return;
        }
        const int id = byItemId ? ItemIdAt(p) : p;
        const bool isUnlocked = std::find(unlockedIds.begin(), unlockedIds.end(), id) != unlockedIds.end();
        // The cell receives its position, not the id. The callback holds a Ref and checks it at
        // the tap instead of relying on a bare pointer to the panel.
        cell->Set(target, p, isUnlocked, tab, [self](bool alreadyWorn) {
            if (UICustomize* panel = self.get()) panel->OnCellSelected(alreadyWorn);
        });
        cells.emplace_back(cell);
        // Locked cells are hidden rather than skipped, so the remaining cells keep their positions
        // and the index each one equips.
        if (onlyUnlocked && !isUnlocked) made->SetActive(false);
    }
}

void UICustomize::RebuildGrid() {
    // The references are dropped before their objects are destroyed, so cells holds none of the
    // old grid while the new one is built.
    cells.clear();
    if (grid) TransformExtensions::DestroyChildren(grid.get());
    Progress* progress = customize::SavedProgress();
    if (grid && progress) {
        const bool male = customize::IsMale(target);
        if (tab == CustomizeTab::Cloths || target == CustomizeTarget::Presenter) {
            // The host has only outfits, whatever tab is chosen.
            ChestRoomRewardsData* outfits = customize::Outfits(target);
            const int count = outfits ? static_cast<int>(outfits->rewards.size()) : 0;
            BuildCells(cellTemplate, count, customize::UnlockedOutfits(*progress, target), false);
        } else if (AccessoryData* data = customize::Accessories(male)) {
            if (tab == CustomizeTab::Masks) {
                BuildCells(cellMaskTemplate, static_cast<int>(data->masks.size()),
                           male ? progress->unlocked_male_masks : progress->unlocked_female_masks, false);
            } else {
                const auto& entries = tab == CustomizeTab::Glasses ? data->Glasses() : data->Hats();
                BuildCells(cellAccTemplate, static_cast<int>(entries.size()),
                           male ? progress->unlocked_male_accessories : progress->unlocked_female_accessories, true);
            }
        }
    }
    // Runs even when no grid could be built, so the figure still follows the target.
    UpdatePreview();
}

void UICustomize::UpdatePreview() {
    const bool host = target == CustomizeTarget::Presenter;
    if (player) player->gameObject()->SetActive(!host);
    if (presenter) presenter->gameObject()->SetActive(host);
    GameResources* resources = GameRefs::resources.get();
    // The figures are already switched by now; without resources or a save the visible one keeps
    // the model it has.
    if (!resources || !GameCore::save) return;
    if (host) {
        if (presenter) presenter->LoadModel(resources->GetPresenterModel());
        return;
    }
    if (!player) return;
    const bool male = customize::IsMale(target);
    player->LoadModel(resources->GetPlayerModel(male));
    player->UpdateAddonForPlayer(male, engine::Layers::kCharacter);
}

// Called after the cell has stored the choice, so the rechecks and the preview read the new
// outfit. On a repeated tap nothing differs and the panel closes.
void UICustomize::OnCellSelected(bool alreadyWorn) {
    if (alreadyWorn) {
        Hide();
        return;
    }
    // Every cell is rechecked because the one worn before must lose its mark; the thumbnails stay
    // as they are, hence false.
    for (auto& cell : cells)
        if (UICustomizeCell* c = cell.get()) c->Recheck(target, false);
    UpdatePreview();
    if (target == CustomizeTarget::Presenter) {
        if (presenter) presenter->SetTrigger("Dressup");
    } else if (player) {
        player->SetTrigger("Change");
    }
}
