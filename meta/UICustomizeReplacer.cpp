/*
 * Restyles the dress-up screen for a chosen target and tab. Replace goes through the whole map, so
 * the backdrops and buttons of the targets left behind are reset in the same pass, while the
 * matching entry also sets the shared curtains, grid and tabs. The helpers accept null images, so
 * a scene may leave some of them unset.
 */
#include "meta/UICustomizeReplacer.h"

#include "core/GameCore.h"
#include "core/SaveData.h"

namespace {

void SetInteractable(engine::Image* tab, bool on) {
    if (!tab) return;
    if (auto* button = tab->GetComponent<engine::Button>()) button->SetInteractable(on);
}

void SetColor(engine::Image* image, const engine::Color& color) {
    if (image) image->SetColor(color);
}

void SetShown(engine::Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

}  // namespace

void UICustomizeReplacer::Replace(CustomizeTarget target, CustomizeTab tab) {
    for (auto& [key, r] : map) {
        if (r.background) r.background->SetActive(key == target);
        if (r.button) r.button->SetInteractable(key != target);
        RecheckToggle(key, r);
        if (key != target) continue;
        SetColor(curtainsBg.get(), r.curtainsColor);
        if (curtainsFg) curtainsFg->SetSprite(r.curtains);
        SetColor(gridBg.get(), r.gridColor);
        ApplyTabs(r, tab);
    }
}

void UICustomizeReplacer::ApplyTabs(const Replacement& r, CustomizeTab tab) {
    // A target without tabs counts as showing outfits whatever tab is passed in: with Hats and
    // hasTabs false, the cloth tab is painted as chosen and the hats tab is not.
    const bool clothChosen = tab == CustomizeTab::Cloths || !r.hasTabs;
    SetInteractable(clothTab.get(), !clothChosen);
    SetInteractable(accTab.get(), r.hasTabs && tab != CustomizeTab::Hats);
    SetInteractable(glassesTab.get(), r.hasTabs && tab != CustomizeTab::Glasses);
    SetInteractable(masksTab.get(), r.hasTabs && tab != CustomizeTab::Masks);
    SetShown(accIcon.get(), r.hasTabs);
    SetShown(glassesIcon.get(), r.hasTabs);
    SetShown(masksIcon.get(), r.hasTabs);

    auto paint = [&](engine::Image* t, engine::Image* icon, bool chosen) {
        SetColor(t, chosen ? TabSelected : TabUnselected);
        SetColor(icon, chosen ? TabIconSelected : TabIconNotSelected);
    };
    paint(clothTab.get(), clothIcon.get(), clothChosen);
    paint(accTab.get(), accIcon.get(), !clothChosen && tab == CustomizeTab::Hats);
    paint(glassesTab.get(), glassesIcon.get(), !clothChosen && tab == CustomizeTab::Glasses);
    paint(masksTab.get(), masksIcon.get(), !clothChosen && tab == CustomizeTab::Masks);
    // Has to follow the paint calls, which would overwrite these colours. The cloth tab takes the
    // grid's colour and the other three the same colour at 0.3 alpha.
    if (!r.hasTabs) {
        SetColor(clothTab.get(), r.gridColor);
        engine::Color faded = r.gridColor;
        faded.a = 0.3f;
        SetColor(accTab.get(), faded);
        SetColor(glassesTab.get(), faded);
        SetColor(masksTab.get(), faded);
    }
}

void UICustomizeReplacer::RecheckToggle(CustomizeTarget key, const Replacement& r) {
    if (!r.selectedGender) return;
    // With no save loaded this is false, so the male marker is the one shown.
    const bool female = GameCore::save && GameCore::save->IsFemale();
    r.selectedGender->SetActive((key == CustomizeTarget::FemalePlayer && female) ||
                                (key == CustomizeTarget::MalePlayer && !female));
}

void UICustomizeReplacer::RecheckToggle() {
    for (auto& [key, r] : map) RecheckToggle(key, r);
}
