/*
 * Polls each frame whether something covers the clue and switches the renderers below to match,
 * remembering the last state and child count to skip unchanged frames.
 */
#include "clue/PanelOcclusion.h"

#include "clue/OcclusionCover.h"
#include "core/GameRefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "ui/UIController.h"

using namespace engine;

bool PanelOcclusion::AnyPanelOpen() {
    const UIController* switcher = GameRefs::uiController.get();
    if (!switcher) return false;
    for (const auto& [kind, ref] : switcher->panels)
        if (const UIPanel* panel = ref.get(); panel && panel->gameObject()->activeInHierarchy()) return true;
    return false;
}

void PanelOcclusion::LateUpdate() {
    const bool hide = AnyPanelOpen() || OcclusionCover::AnyShown();
    const int children = transform()->childCount();
    // The stored count starts at -1, which no child count equals, so the first frame goes through
    // the renderers whatever is open.
    if (hide == hidden_ && children == children_) return;
    hidden_ = hide;
    children_ = children;
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->SetEnabled(!hide);
}
