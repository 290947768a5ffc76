// RectMask2D: clips its children to its own rect (in canvas space), for
// drawing and for pointer hits alike.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectMask2D : public Component {
public:
    // Shrinks the clip rect inwards: left, bottom, right, top.
    Vec4 padding{0, 0, 0, 0};
};

}  // namespace engine
