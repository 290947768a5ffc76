/*
 * The music, sound and haptic handlers go through Flip, which reverses one saved flag and hands
 * over to RefreshToggles. That sets the looks of the switches, passes the sound and music states
 * to the audio manager and saves the game. Show takes the same path without a flip.
 */
#include "ui/screens/UISettings.h"

#include "audio/AudioManager.h"
#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/core/Log.h"
#include "sdk/PlovikKit.h"
#include "ui/screens/UISwitchLooks.h"

void UISettings::Show() {
    UIPanel::Show();
    RefreshToggles();
}

void UISettings::SetToggleView(engine::GameObject* toggle, bool on) {
    if (!toggle) return;
    auto* looks = toggle->GetComponent<UISwitchLooks>();
    if (!looks || !looks->Show(on))
        engine::Log::Warning("ui", engine::Str("The switch \"", toggle->name(), "\" has no on and off looks"));
}

void UISettings::RefreshToggles() {
    SetToggleView(hapticToggle.get(), GameCore::save && GameCore::save->settings.taptic_enabled);
    const bool music = GameCore::IsMusicEnabled();
    const bool sounds = GameCore::IsSoundEnabled();
    SetToggleView(musicToggle.get(), music);
    SetToggleView(soundsToggle.get(), sounds);
    if (Ostrel::AudioManager* audio = Ostrel::AudioManager::Instance.get()) {
        audio->OnSoundStateChanged(sounds);
        audio->OnMusicStateChanged(music);
    }
    GameCore::SaveGame();
}

// The member pointer names the flag to reverse, so one body serves the three switches. With no
// saved game nothing is reversed, yet the refresh still runs.
void UISettings::Flip(bool Settings::*flag) {
    if (GameCore::save)
        GameCore::save->settings.*flag = !(GameCore::save->settings.*flag);
    else
        engine::Log::Warning("ui", "The settings cannot change: no saved game is loaded");
    RefreshToggles();
}

void UISettings::OnMusic() { Flip(&Settings::music_enabled); }
void UISettings::OnSounds() { Flip(&Settings::sounds_enabled); }
void UISettings::OnHaptic() { Flip(&Settings::taptic_enabled); }

void UISettings::OnWithdraw() { PlovikKit::revokeGdprConsent(); }
