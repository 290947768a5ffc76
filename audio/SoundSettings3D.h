// SoundSettings3D: the spatial settings that 3D sound effects share (a data asset).
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/io/Record.h"

struct SoundSettings3D {
    float dopplerLevel = 1;
    int spread = 0;  // degrees
    engine::AudioRolloffMode volumeRolloff = engine::AudioRolloffMode::Linear;
    float minDistance = 1;
    float maxDistance = 500;
};
QS_RECORD(SoundSettings3D, dopplerLevel, spread, volumeRolloff, minDistance, maxDistance)
