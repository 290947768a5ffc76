// UISound: plays a slot of the sound table registered in GameRefs. A missing
// table or an empty slot only silences the sound.
#pragma once
#include "audio/Sounds.h"

namespace ui_sound {
void Play(Sounds::Slot slot, float volumeFactor = 1);
}
