// The named sound of the table, played when the table has it.
#pragma once
#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameRefs.h"

namespace meta {
inline void PlaySound(Sounds::Slot slot) {
    if (GameRefs::sounds && GameRefs::sounds->*slot) (GameRefs::sounds->*slot)->Play(1);
}
}  // namespace meta
