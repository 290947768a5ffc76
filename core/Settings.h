// Settings: the player's settings inside the saved game.
#pragma once
#include "engine/io/Record.h"

struct Settings {
    bool music_enabled = true;
    bool sounds_enabled = true;
    bool taptic_enabled = true;
    // The device check for the quality level has run (first start only).
    bool quality_setting_checked = false;
    // The richer quality level (1) is in use; set only by the device check.
    bool quality_enabled = true;
};
QS_RECORD(Settings, music_enabled, sounds_enabled, taptic_enabled, quality_setting_checked, quality_enabled)
