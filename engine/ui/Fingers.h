// Fingers: frame-by-frame finger callbacks for gesture code (drawing by
// finger and the like): a press, every frame while down, and the lift. Each
// finger knows whether it started over the interface. Fed by the event
// system after it has handled the frame's pointer events.
#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/ui/Finger.h"

namespace engine {

class Fingers {
public:
    static Event<const Finger&>& onFingerDown();
    // Every frame for every finger that is down, the frame of the lift included.
    static Event<const Finger&>& onFingerUpdate();
    static Event<const Finger&>& onFingerUp();

    // The fingers down now.
    static const std::vector<Finger>& active();

    // Event system side: one pointer event with what it is over.
    static void Feed(const PointerEvent& e, bool overGui);
    // Event system side: end of the frame's input; raises update and up.
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
