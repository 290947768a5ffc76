// UIDrawItem: one element of a canvas as a renderer draws it and as the event
// system hit-tests it, in drawing order (later items on top).
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;  // index in drawing order within the canvas
    Mat4 localToWorld{1.f};
    Rect rect;             // the element's rect in its local space
    Vec3 worldCorners[4];  // bottom-left, top-left, top-right, bottom-right
    Color color;           // colour x tint, alpha x groups: the colour seen
    Color multiplier;      // tint with group alpha, to multiply mesh colours by
    float groupAlpha = 1.f;
    bool blocksRaycasts = true;      // no enclosing group lets pointers through
    bool interactable = true;        // no enclosing group forbids interaction
    bool clipped = false;            // an enclosing rect mask clips it to clipRect
    Rect clipRect;                   // in the root canvas's local space (canvas units)
    bool culled = false;             // wholly outside its clip rect: not drawn
    std::vector<Graphic*> stencils;  // enclosing mask graphics, outermost first
};

}  // namespace engine
