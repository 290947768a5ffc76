// Finger: one pointer that is down (a finger, or the mouse as pointer -1), as
// the gesture callbacks see it.
#pragma once
#include "engine/core/Math.h"

namespace engine {

struct Finger {
    int index = 0;  // pointer id: -1 the mouse, fingers from 0
    Vec2 startScreenPosition{0, 0};
    Vec2 lastScreenPosition{0, 0};  // at the end of the previous frame
    Vec2 screenPosition{0, 0};
    bool startedOverGui = false;  // the press landed on an interface element
    bool isOverGui = false;       // the current position is over one
    bool down = false;            // pressed this frame
    bool up = false;              // lifted this frame
    float age = 0;                // unscaled seconds since the press

    Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
