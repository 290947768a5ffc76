// UIPanel: the base of every screen laid over the scene. A panel is open
// exactly while its own object is active; the panel switcher opens and closes
// it by its kind. Whoever opens a panel and wants to know when it closes sets
// the one-shot `onClose`, which the next Hide runs and clears.
#pragma once
#include <functional>

#include "core/PanelType.h"
#include "engine/core/Component.h"

class UIPanel : public engine::Component {
public:
    // Holds one callback: assigning replaces the one before, which never runs.
    std::function<void()> onClose;
    PanelType type = PanelType::Invalid;
    bool fullscreen = true;
    bool usesPerspective = false;

    // Activates the panel's object at once.
    virtual void Show();
    // Runs and clears `onClose` while the panel is still active, then
    // deactivates its object.
    virtual void Hide();

    // Subclasses that replace these call them too: they tell the switcher.
    void OnEnable() override;
    void OnDisable() override;

    bool IsOpen() const;
};
