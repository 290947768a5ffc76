/*
 * Forwards animation events to the sound assets they name; the 3D variants pass the position this
 * object has at the moment of the event.
 */
#include "audio/AnimationSound.h"

#include "audio/SoundEffect.h"
#include "audio/SoundGroup.h"
#include "engine/core/Transform.h"

void AnimationSound::PlaySoundEffect(SoundEffect* effect) {
    if (effect) effect->Play(1);
}

void AnimationSound::PlaySoundEffect3D(SoundEffect* effect) {
    if (effect) effect->Play3D(transform()->position(), 1);
}

void AnimationSound::PlaySoundGroup(SoundGroup* group) {
    if (group) group->Play();
}

void AnimationSound::PlaySoundGroup3D(SoundGroup* group) {
    if (group) group->Play3D(transform()->position());
}
