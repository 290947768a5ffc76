/*
 * Keeps one map of panels and one of headers, filled by RegisterPanels during Awake, and answers
 * requests by looking up the kind. Opening and closing are left to the panels themselves.
 * OnPanelChange scans the panel map to decide whether the perspective camera is needed, and
 * isUnloading silences that scan while scenes are torn down.
 */
#include "ui/UIController.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

using engine::Log;
using engine::Str;

void UIController::Awake() {
    GameRefs::uiController = this;

    if (!trashBin) Log::Warning("ui", Str("The UI canvas has no child \"", kTrashBinName, "\""));
    // Published even when it is empty, so users of GameRefs::uiTrashBin have to check it.
    GameRefs::uiTrashBin = trashBin;

    engine::Camera* camera = nullptr;
    if (auto* canvas = GetComponent<engine::Canvas>()) camera = dynamic_cast<engine::Camera*>(canvas->worldCamera());
    if (!camera) Log::Warning("ui", "The UI canvas renders through no camera");
    GameRefs::uiCamera = camera;

    // Pooled objects wait in the trash bin, which is already published when the pools are reset
    // here.
    if (GameResources* resources = GameRefs::resources.get())
        resources->ResetPools();
    else
        Log::Error("ui", "The resources registry must exist before the UI canvas");

    RegisterPanels();
}

namespace {
// Indexes every component C below `root` by its `type`. A second one of a
// kind is a scene error: it and the ones after it stay unregistered.
template <class C, class K>
bool IndexByKind(engine::GameObject* root, std::map<K, engine::Ref<C>>& out, const char* what) {
    // Cleared first, so a repeated call rebuilds the index instead of reporting the earlier
    // entries as duplicates.
    out.clear();
    for (C* item : root->GetComponentsInChildren<C>(true)) {
        if (out.count(item->type)) {
            Log::Error("ui", Str("Two ", what, " of the kind ", ToText(item->type), "; \"", item->name(), "\" and the ",
                                 what, " after it are not registered"));
            // Entries made before the duplicate stay: for kinds A, B, A, C the map ends up with
            // the first A and with B, while C is left out.
            return false;
        }
        out[item->type] = item;
    }
    return true;
}
}  // namespace

void UIController::RegisterPanels() {
    // A duplicate panel also leaves the header map empty, so GetHeader then logs an error and
    // returns null for every kind.
    if (!IndexByKind(gameObject(), panels, "panels")) {
        headers.clear();
        return;
    }
    IndexByKind(gameObject(), headers, "headers");
}

void UIController::OnEnable() {
    // The callback captures this component, so OnDisable has to remove it again.
    unloadListener_ = engine::SceneManager::sceneUnloaded().Add([this](engine::Scene&) { isUnloading = true; });
}

void UIController::OnDisable() {
    engine::SceneManager::sceneUnloaded().Remove(unloadListener_);
    unloadListener_ = 0;
}

void UIController::Start() { isUnloading = false; }

void UIController::OnApplicationQuit() { isUnloading = true; }

// An unregistered kind and an empty reference both come back as null, so callers need only one
// check.
UIPanel* UIController::Find(PanelType kind) const {
    auto it = panels.find(kind);
    return it == panels.end() ? nullptr : it->second.get();
}

void UIController::LogMissing(PanelType kind) const { Log::Error("ui", "Missing UI " + ToText(kind)); }

void UIController::Show(PanelType kind) {
    if (UIPanel* panel = Find(kind))
        panel->Show();
    else
        LogMissing(kind);
}

void UIController::Hide(PanelType kind) {
    if (UIPanel* panel = Find(kind))
        panel->Hide();
    else
        LogMissing(kind);
}

void UIController::TryToShow(PanelType kind) {
    UIPanel* panel = Find(kind);
    if (!panel) {
        LogMissing(kind);
        return;
    }
    // Looks at the panel's own active flag, so a panel switched on below an inactive parent counts
    // as open and is not shown again.
    if (!panel->gameObject()->activeSelf()) panel->Show();
}

UIPanel* UIController::ShowAndReturn(PanelType kind) {
    UIPanel* panel = Find(kind);
    if (!panel) {
        LogMissing(kind);
        return nullptr;
    }
    panel->Show();
    return panel;
}

UIHeader* UIController::GetHeader(HeaderType kind) const {
    auto it = headers.find(kind);
    // A registered header whose reference is empty is reported like one that was never registered.
    if (it == headers.end() || !it->second) {
        Log::Error("ui", "Missing UI header " + ToText(kind));
        return nullptr;
    }
    return it->second.get();
}

bool UIController::AnyActiveFullscreenUI() const {
    for (const auto& [kind, ref] : panels)
        if (UIPanel* panel = ref.get(); panel && panel->gameObject()->activeSelf() && panel->fullscreen) return true;
    return false;
}

// Works the answer out afresh from all panels instead of counting openings and closings, so the
// camera stays on while any other open panel still uses perspective.
void UIController::OnPanelChange() {
    if (isUnloading) return;
    bool wanted = false;
    for (const auto& [kind, ref] : panels)
        if (UIPanel* panel = ref.get(); panel && panel->usesPerspective && panel->gameObject()->activeSelf()) {
            wanted = true;
            break;
        }
    if (engine::Camera* camera = GameRefs::perspectiveCamera.get()) camera->gameObject()->SetActive(wanted);
}
