// SavedSwitches: the player's sound, music and haptics switches as saved.
// The audio manager starts before the game scene loads the saved game, so
// until then the switches are read straight from the saved game's text
// (nothing else of it is touched); an unreadable or missing save gives the
// defaults of a new game, as loading it would.
#pragma once
#include "core/Settings.h"

class SavedSwitches {
public:
    static Settings Read();
};
