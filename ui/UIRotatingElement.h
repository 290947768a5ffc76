// UIRotatingElement: turns a 3D object by dragging over this UI area.
// Horizontal drags turn the target about its vertical axis (its y Euler
// angle), vertical drags tilt it (its x angle); each axis is switched on,
// inverted and bounded on its own. On release the target coasts on by the
// last movement for 0.35 s and then settles in 0.75 s, back to the
// orientation it had when the component started or, with auto-rotation on,
// to where the auto-rotation would have carried it. All angles act on the
// target's local rotation.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Transform;
}

class UIRotatingElement : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float kCoastSeconds = 0.35f;
    static constexpr float kSettleSeconds = 0.75f;

    engine::Event<> OnDragStarted;
    engine::Event<> OnDragEnded;

    engine::Ref<engine::Transform> target;
    bool allowVertical = false;
    bool invertVertical = false;
    float limitVertical = -1;  // degrees; negative: no bound
    bool allowHorizontal = false;
    bool invertHorizontal = false;
    float limitHorizontal = -1;
    float rotationSpeed = 1;  // degrees per unit of scaled pointer movement
    bool autoRotateHorizontal = false;
    bool autoRotateVertical = false;
    float autoRotateHorizontalSpeed = 0;  // degrees per second
    float autoRotateVerticalSpeed = 0;
    float sensitivity = 1;

    bool isDragging = false;
    engine::Vec2 lastDragDelta{0, 0};
    engine::Vec3 restAngles{0, 0, 0};
    engine::Vec3 dragAngles{0, 0, 0};

    // A blendable turn of `angle` degrees about the target's own up axis,
    // quartic ease-out.
    engine::Tween Spin(float angle, float duration);
    // The same for any transform, with the default ease.
    static engine::Tween SpinTarget(engine::Transform* transform, float angle, float duration);
    // Every tween of the target jumps to its end.
    void Kill();

    // The handlers: a drag begins, moves by one pointer event, ends.
    void BeginDrag();
    void Drag(engine::Vec2 pointerDelta);
    void EndDrag();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void Start() override;
    void Update() override;
};
