/*
 * Pictures a hat or a pair of glasses with a live model and writes the chosen one into the saved
 * progress. Refresh passes the locked check on to Recheck, which compares the item's id with the
 * worn slot, shows the state and then builds the preview. Ids here are catalogue indices, not grid
 * positions: ItemId turns one into the other, and both Recheck and Equip go through it, so that
 * the comparison and the write mean the same item.
 */
#include "meta/UICustomizeCellAcc.h"

#include "core/Accessory.h"
#include "core/AccessoryData.h"
#include "core/GameCore.h"
#include "core/Progress.h"
#include "core/TransformExtensions.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/render/Renderer.h"

namespace {

AccessoryData::AccessoryType TypeOf(CustomizeTab tab) {
    return tab == CustomizeTab::Glasses ? AccessoryData::AccessoryType::Glasses : AccessoryData::AccessoryType::Hats;
}

// Returns a reference to the saved field itself, so Equip changes the progress through it. A tab
// other than Glasses falls to the hat slot.
std::int32_t& WornSlot(Progress& p, bool male, CustomizeTab tab) {
    if (tab == CustomizeTab::Glasses) return male ? p.player_m_accessory_glasses : p.player_f_accessory_glasses;
    return male ? p.player_m_accessory_hat : p.player_f_accessory_hat;
}

}  // namespace

void UICustomizeCellAcc::Refresh() {
    if (spot) spot->gameObject()->SetActive(isUnlocked);
    if (LockedCheck()) Recheck(target, true);
}

int UICustomizeCellAcc::ItemId() const {
    AccessoryData* data = customize::Accessories(customize::IsMale(target));
    if (!data) return 0;
    // The tab views are built on first use; the grid built them already.
    if (tab == CustomizeTab::Glasses)
        data->Glasses();
    else
        data->Hats();
    return data->CatalogueIndex(TypeOf(tab), index);
}

void UICustomizeCellAcc::Recheck(CustomizeTarget t, bool withPicture) {
    if (t == CustomizeTarget::Presenter || !isUnlocked) return;
    Progress* progress = customize::SavedProgress();
    const bool male = customize::IsMale(t);
    AccessoryData* data = customize::Accessories(male);
    if (!progress || !data || data->accessories.empty()) return;
    const int id = ItemId();
    // The clamp keeps the lookup inside the list, so an id of -1 reads entry 0; the worn test
    // below still uses the raw id.
    const AccessoryData::Accessory& entry =
        data->accessories[std::clamp<std::size_t>(std::max(id, 0), 0, data->accessories.size() - 1)];
    isSelected = id == WornSlot(*progress, male, tab);
    ShowState();
    const bool hasModel = static_cast<bool>(entry.accessory);
    if (withPicture && hasModel) ShowPreview(entry.accessory);
    if (noAccessory) noAccessory->SetActive(!hasModel && isUnlocked);
}

void UICustomizeCellAcc::ShowPreview(const engine::Template& model) {
    if (!spot) return;
    // Recheck can run again on the same cell; without emptying the holder first, the copies would
    // pile up.
    TransformExtensions::DestroyChildrenImmediate(spot.get());
    engine::GameObject* copy = engine::Templates::Instantiate(model, spot.get());
    if (!copy) return;
    if (auto* accessory = copy->GetComponent<Accessory>()) accessory->Setup(1);
    // The cell's copy lives inside the canvas and is drawn with it by the
    // interface camera, so it goes on the interface's layer.
    TransformExtensions::SetLayerRecursively(copy, engine::Layers::kUI);
    if (scrollMaskShader) {
        auto renderers = copy->GetComponentsInChildren<engine::Renderer>();
        if (!renderers.empty() && renderers.front()->material())
            renderers.front()->material()->SetShader(scrollMaskShader);
    }
    copy->transform()->SetLocalEulerAngles({0, -20, 0});
    GameCore::ResizeObjectForUI(copy, spot.get(), -0.5f, 600, 0.175f, 0.125f);
}

bool UICustomizeCellAcc::Equip() {
    Progress* progress = customize::SavedProgress();
    if (target == CustomizeTarget::Presenter || !progress) return false;
    const bool male = customize::IsMale(target);
    const int id = ItemId();
    std::int32_t& slot = WornSlot(*progress, male, tab);
    // Read before the write, as slot refers to the saved field and would give the new id
    // afterwards.
    const std::int32_t previous = slot;
    slot = id;
    // A hat or glasses and a mask are never worn together.
    if (id != 0) (male ? progress->player_m_accessory_mask : progress->player_f_accessory_mask) = 0;
    return id == previous;
}
