// ColorExtensions: a colour with its alpha replaced.
#pragma once
#include "engine/core/Math.h"

class ColorExtensions {
public:
    static engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};
