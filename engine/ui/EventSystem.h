// EventSystem: turns the frame's pointer events into interface events. A
// press goes to the nearest object (from the one hit up) with a down
// handler, or failing that a click handler; a release over the same object
// clicks it. Movement past the drag threshold begins a drag on the nearest
// object with a drag handler, which then gets one drag event per pointer
// movement (with that movement as delta) and the end. Also: hover enter and
// exit, the selected object, finger callbacks and the back key (Escape).
#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
public:
    // Handles this frame's input; the interface module calls it in the Input
    // phase of every frame.
    static void Process();

    static bool enabled();
    static void SetEnabled(bool on);
    // Pixels a pressed pointer must travel before a drag begins.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // True when the pointer (default: the mouse) is over an interface element.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static std::vector<RaycastResult> RaycastAll(const Vec2& screen);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    // Raised when the back key goes down (Escape on the desktop).
    static Event<>& backKeyPressed();

    // The state of a pointer the system is tracking, or null.
    static const PointerEventData* pointer(int pointerId);

    static void Reset();
};

}  // namespace engine
