/*
 * Looks the effect up through a member pointer into the table and plays it.
 */
#include "ui/UISound.h"

#include "audio/SoundEffect.h"
#include "core/GameRefs.h"

namespace ui_sound {
void Play(Sounds::Slot slot, float volumeFactor) {
    Sounds* table = GameRefs::sounds;
    if (!table) return;
    if (const auto& effect = table->*slot) effect->Play(volumeFactor);
}
}  // namespace ui_sound
