/*
 * Passes the group's volume to each effect as its volume factor and skips empty entries.
 */
#include "audio/SoundGroup.h"

#include "audio/SoundEffect.h"

void SoundGroup::Play() {
    for (const auto& effect : soundEffects)
        if (effect) effect->Play(volume);
}

void SoundGroup::Play3D(const engine::Vec3& position) {
    for (const auto& effect : soundEffects)
        if (effect) effect->Play3D(position, volume);
}
