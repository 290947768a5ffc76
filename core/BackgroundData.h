// BackgroundData: the background gradients of the game canvas and audience,
// each a top and a bottom colour.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Record.h"
#include "engine/ui/Gradient.h"

struct BackgroundData {
    struct Gradient {
        std::vector<float> top{1, 1, 1, 1};     // r, g, b, a
        std::vector<float> bottom{1, 1, 1, 1};
        QS_RECORD_IN(Gradient, top, bottom)
    };
    std::vector<Gradient> gradients;

    // The theme at a wrapped index: i mod n, and from the end for i < 0
    // (-1 is the last). An empty list gives plain white.
    engine::Gradient GetGradient(int index) const;
    static int Wrap(int index, int count);
};
QS_RECORD(BackgroundData, gradients)
