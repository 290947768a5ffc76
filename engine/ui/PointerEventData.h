// PointerEventData: what the event system knows of one pointer (the mouse is
// pointer -1, fingers count from 0) when it calls a handler.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Canvas* canvas = nullptr;  // valid during the frame of the hit
    int depth = 0;             // drawing order within its canvas
    Vec3 worldPosition{0, 0, 0};
    Vec2 screenPosition{0, 0};
    bool isValid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
    int pointerId = -1;
    bool touch = false;
    Vec2 position{0, 0};  // screen pixels from the bottom-left
    Vec2 delta{0, 0};     // movement since this pointer's previous event
    Vec2 pressPosition{0, 0};
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object with the drag handler
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
