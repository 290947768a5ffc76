// BackgroundData: the background themes of the game canvas and audience: each
// a gradient (a top and a bottom colour) and the colours of the audience's
// front and back rows.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Record.h"
#include "engine/ui/Gradient.h"

struct BackgroundData {
    struct Gradient {
        std::vector<float> top{1, 1, 1, 1};  // r, g, b, a
        std::vector<float> bottom{1, 1, 1, 1};
        std::vector<float> frontRow{1, 1, 1, 1};  // the audience's front row
        std::vector<float> backRow{1, 1, 1, 1};   // and its back row
        QS_RECORD_IN(Gradient, top, bottom, frontRow, backRow)
    };
    std::vector<Gradient> gradients;

    // The theme at `index` wrapped into the list (a default theme when empty).
    const Gradient& GetBackground(int index) const;
    static engine::Color ToColor(const std::vector<float>& rgba);
    // The theme's gradient at a wrapped index: i mod n, and from the end for i < 0
    // (-1 is the last). An empty list gives plain white.
    engine::Gradient GetGradient(int index) const;
    static int Wrap(int index, int count);
};
QS_RECORD(BackgroundData, gradients)
