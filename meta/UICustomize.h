// UICustomize: the dress-up screen. The player picks whom to dress (the male
// or the female contestant, or the host) and a category tab (clothes, hats,
// glasses, masks), taps an unlocked item of the grid to put it on, and sees
// the result on a live 3D preview standing on a stand that rises into view.
// Choosing the male or female contestant also sets the saved gender; tapping
// the item already worn closes the screen. Closing it tells the match that
// the contestants' and the host's looks changed.
//
// The preview people stand on the Character layer (9), away from the studio,
// where only the preview camera of `previewRig` sees them; its picture is
// shown inside the stand (docs/layers.md). The rig is on only while the
// screen is open.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/CustomizeTarget.h"
#include "ui/UIPanel.h"

class Character;
class UICustomizeCell;
class UICustomizeReplacer;

class UICustomize : public UIPanel {
public:
    // Set by the scene.
    engine::Ref<engine::RectTransform> stand;
    engine::Ref<Character> player;
    engine::Ref<Character> presenter;
    engine::Template cellTemplate;
    engine::Template cellAccTemplate;
    engine::Template cellMaskTemplate;
    engine::Ref<engine::Transform> grid;
    engine::Ref<engine::Text> disclaimer;
    engine::Ref<engine::GameObject> previewRig;  // the preview camera and light

    bool initialised = false;
    CustomizeTarget target = CustomizeTarget::MalePlayer;
    CustomizeTab tab = CustomizeTab::Cloths;
    std::vector<engine::Ref<UICustomizeCell>> cells;

    UICustomizeReplacer* Replacer();

    void OnMaleSelection();
    void OnFemaleSelection();
    void OnPresenterSelection();
    void OnClothsTab();
    void OnAccessoriesTab();
    void OnGlassesTab();
    void OnMasksTab();

    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectTarget(CustomizeTarget t);
    void RebuildGrid();
    void UpdatePreview();
    void OnCellSelected(bool alreadyWorn);
    int ItemIdAt(int position) const;

    static constexpr float kStandHidden = -700;
    static constexpr float kStandShown = 1500;

private:
    void SetTab(CustomizeTab t, const char* text);
    void BuildCells(const engine::Template& t, int count, const std::vector<std::int32_t>& unlockedIds, bool byItemId);
    engine::Ref<UICustomizeReplacer> replacer_;
};
