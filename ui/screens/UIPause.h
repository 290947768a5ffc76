// UIPause: the pause panel. The game clock stands still while it is open and
// runs again however it closes: its own Hide, the scene unloading under it,
// or quitting the level. It offers resume, dressing the contestant (the pause
// panel comes back when the customisation panel closes) and quitting the
// level, which starts it again from its first stage.
#pragma once
#include "ui/UIPanel.h"

class UIPause : public UIPanel {
public:
    void OnPlay();
    void OnCustomize();
    void OnQuit();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The pause flow has the clock stopped: the panel is open, or the
    // customisation panel opened from it is.
    bool holdsClock_ = false;
    void StopClock();
    void ReleaseClock();
};
