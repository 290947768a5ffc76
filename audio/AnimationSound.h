// AnimationSound: lets animation events play effects and groups, in 2D or at
// this object's position. An empty argument plays nothing.
#pragma once
#include "engine/core/Component.h"

class SoundEffect;
class SoundGroup;

class AnimationSound : public engine::Component {
public:
    void PlaySoundEffect(SoundEffect* effect);
    void PlaySoundEffect3D(SoundEffect* effect);
    void PlaySoundGroup(SoundGroup* group);
    void PlaySoundGroup3D(SoundGroup* group);
};
