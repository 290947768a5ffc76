// SoundGroup: several sound effects played together (a data asset). Each
// effect applies its own checks, so one may be refused while the rest play.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class SoundEffect;

class SoundGroup {
public:
    std::vector<std::shared_ptr<SoundEffect>> soundEffects;  // entries may be empty
    float volume = 1;

    void Play();
    void Play3D(const engine::Vec3& position);
};
