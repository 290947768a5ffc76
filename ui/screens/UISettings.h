// UISettings: the settings panel. It switches music, sound effects and haptic
// feedback, keeps the three switches in the saved game's Settings and saves
// the game at every change, and withdraws the player's advertising consent.
// It leaves the game clock alone.
// Each switch object carries a UISwitchLooks naming its "on" and "off" looks.
#pragma once
#include "core/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/UIPanel.h"

class UISettings : public UIPanel {
public:
    engine::Ref<engine::GameObject> hapticToggle;
    engine::Ref<engine::GameObject> soundsToggle;
    engine::Ref<engine::GameObject> musicToggle;

    // Opens and shows the saved switches; the audio states are applied again
    // and the game is saved.
    void Show() override;
    void Exit() { Hide(); }
    void OnMusic();
    void OnSounds();
    void OnHaptic();
    void OnWithdraw();
    void OnQuality() {}

    static void SetToggleView(engine::GameObject* toggle, bool on);

private:
    void RefreshToggles();
    void Flip(bool Settings::*flag);
};
