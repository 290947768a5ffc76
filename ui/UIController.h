// UIController: the panel switcher on the UI canvas. At creation it registers
// itself, the trash bin and the interface camera in GameRefs and indexes every
// panel and header below it (inactive ones included) by kind. From then on the
// game opens and closes screens by kind only. It keeps no stack: opening a
// panel closes no other.
//
//   GameRefs::uiController->Show(PanelType::Pause);
//   co_await GameRefs::uiController->ShowAndWait<UIRate>(PanelType::Rate);
//
// A kind nobody registered is logged as "Missing UI <kind>" and changes
// nothing; the callback of ShowAndCallback still runs and ShowAndWait ends at
// once, so an opener never waits for a screen that cannot open.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/PanelType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ui/UIHeader.h"
#include "ui/UIPanel.h"

class UIController : public engine::Component {
public:
    static constexpr const char* kTrashBinName = "UI_Trash_Bin";

    // Set by the scene: the canvas's trash bin (named kTrashBinName), where flying rewards and pooled
    // objects wait.
    engine::Ref<engine::Transform> trashBin;

    // References to scene components; the panels live and die with the scene.
    std::map<HeaderType, engine::Ref<UIHeader>> headers;
    std::map<PanelType, engine::Ref<UIPanel>> panels;
    // Set while scenes unload (and at quit), so closing panels leave the
    // perspective camera alone; cleared on the switcher's first frame.
    bool isUnloading = false;

    void Show(PanelType kind);
    void Hide(PanelType kind);
    // Show unless the panel is already open.
    void TryToShow(PanelType kind);
    UIPanel* ShowAndReturn(PanelType kind);
    // Shows the panel and returns the component T of its object (none when it has none).
    template <class T>
    T* ShowAndReturn(PanelType kind);
    // The registered panel when it is a T; none otherwise. Shows nothing, logs nothing.
    template <class T>
    T* GetPanel(PanelType kind) const;
    // Sets the panel's onClose (replacing any earlier one), then shows it.
    template <class T = UIPanel>
    void ShowAndCallback(PanelType kind, std::function<void()> callback);
    // A routine that shows the panel at its first step and ends once the
    // panel has been hidden. Nothing is touched before it runs.
    template <class T = UIPanel>
    engine::Routine ShowAndWait(PanelType kind);

    UIHeader* GetHeader(HeaderType kind) const;
    // A registered panel is open (its own object active) and full-screen.
    bool AnyActiveFullscreenUI() const;
    // Run by every panel when it opens or closes.
    void OnPanelChange();
    // Indexes the panels and headers below the switcher's object.
    void RegisterPanels();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    void LogMissing(PanelType kind) const;
    UIPanel* Find(PanelType kind) const;
    template <class T>
    T* GetPanelOrLog(PanelType kind) const;

    engine::ListenerId unloadListener_ = 0;
};

// ---- template definitions ----

template <class T>
T* UIController::ShowAndReturn(PanelType kind) {
    UIPanel* panel = ShowAndReturn(kind);
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* UIController::GetPanel(PanelType kind) const {
    return dynamic_cast<T*>(Find(kind));
}

template <class T>
T* UIController::GetPanelOrLog(PanelType kind) const {
    T* panel = GetPanel<T>(kind);
    if (!panel) LogMissing(kind);
    return panel;
}

template <class T>
void UIController::ShowAndCallback(PanelType kind, std::function<void()> callback) {
    T* panel = GetPanelOrLog<T>(kind);
    if (!panel) {
        if (callback) callback();
        return;
    }
    panel->onClose = std::move(callback);
    panel->Show();
}

template <class T>
engine::Routine UIController::ShowAndWait(PanelType kind) {
    // The flag outlives this routine: the panel may be hidden after the
    // waiting routine was stopped with its owner.
    auto waiting = std::make_shared<bool>(true);
    T* panel = GetPanelOrLog<T>(kind);
    if (!panel) co_return;
    panel->onClose = [waiting] { *waiting = false; };
    panel->Show();
    // The condition reads the flag through a plain pointer: the frame keeps
    // `waiting` alive for as long as the condition can be tested.
    const bool* flag = waiting.get();
    co_await engine::WaitUntil{[flag] { return !*flag; }};
}
