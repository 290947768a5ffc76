/*
 * Turns pointer movement into Euler angles held in dragAngles: BeginDrag reads them from the
 * target, and Drag changes them and writes them back. EndDrag hands the target over to a tween
 * sequence that coasts and settles. Update adds the auto-rotation, but not during a drag. The
 * pointer handlers only forward to the public drag methods.
 */
#include "ui/UIRotatingElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {
// Bounds an angle symmetrically about 0 (the sign of 0 counts as +1). Angles
// read back from a rotation lie in 0..360, so it is wrapped to -180..180
// first: a cube tilted 20 degrees up reads 340, which is -20, well inside a
// bound of 60, not beyond it.
float Bound(float angle, float limit) {
    angle = std::remainder(angle, 360.f);
    const float sign = angle < 0 ? -1.f : 1.f;
    // 270 wraps to -90 and, with a limit of 60, comes out as -60.
    return sign * std::min(std::fabs(angle), limit);
}
}  // namespace

void UIRotatingElement::Start() {
    if (Transform* t = target.get()) restAngles = t->localEulerAngles();
}

Tween UIRotatingElement::Spin(float angle, float duration) {
    return SpinTarget(target.get(), angle, duration).SetEase(Ease::OutQuart);
}

Tween UIRotatingElement::SpinTarget(Transform* transform, float angle, float duration) {
    if (!transform) return {};
    return tween::BlendableLocalRotateBy(transform, {0, angle, 0}, duration);
}

void UIRotatingElement::Kill() {
    if (Transform* t = target.get()) tween::Kill(t, true);
}

void UIRotatingElement::BeginDrag() {
    isDragging = true;
    if (Transform* t = target.get()) {
        // Unlike Kill(), this stops the tweens without completing them, so the drag picks the
        // target up at the angle it shows now.
        tween::Kill(t);
        dragAngles = t->localEulerAngles();
    }
    OnDragStarted.Invoke();
}

void UIRotatingElement::Drag(Vec2 pointerDelta) {
    const Vec2 d = pointerDelta * sensitivity;
    // With a sensitivity of 0.5 and a rotationSpeed of 2, 20 units of upward movement become 10
    // and lower x by 20, or raise it when inverted.
    if (allowVertical) dragAngles.x += rotationSpeed * (invertVertical ? d.y : -d.y);
    if (allowHorizontal) dragAngles.y += rotationSpeed * (invertHorizontal ? d.x : -d.x);
    // The stored angle itself is bounded, so dragging on past the limit builds up no excess and a
    // reversed drag turns the target back at once.
    if (limitHorizontal >= 0) dragAngles.y = Bound(dragAngles.y, limitHorizontal);
    if (limitVertical >= 0) dragAngles.x = Bound(dragAngles.x, limitVertical);
    lastDragDelta = d;
    if (Transform* t = target.get()) t->SetLocalEulerAngles(dragAngles);
}

void UIRotatingElement::EndDrag() {
    isDragging = false;
    if (Transform* t = target.get()) {
        // The coast is the last movement itself, without speed or inversion.
        const Vec3 coast{allowVertical ? -lastDragDelta.y : 0.f, allowHorizontal ? -lastDragDelta.x : 0.f, 0.f};
        const Vec3 endAngles = t->localEulerAngles() + coast;
        tween::Kill(t);
        const bool autoRotating = autoRotateHorizontal || autoRotateVertical;
        Tween settle;
        if (!autoRotating) {
            settle = tween::LocalRotate(t, restAngles, kSettleSeconds).SetEase(Ease::InOutQuad);
        } else {
            // An auto-rotating axis aims ahead: a coast ending at 34 degrees with a speed of 20
            // per second settles at 34 + 20 * 0.75 = 49. An axis without auto-rotation returns to
            // its rest angle.
            const Vec3 carried{autoRotateVertical ? endAngles.x + autoRotateVerticalSpeed * kSettleSeconds
                                                  : restAngles.x,
                               autoRotateHorizontal ? endAngles.y + autoRotateHorizontalSpeed * kSettleSeconds
                                                    : restAngles.y,
                               restAngles.z};
            settle = tween::LocalRotate(t, carried, kSettleSeconds).SetEase(Ease::InQuad);
        }
        // The sequence carries the target, so that Kill and the next BeginDrag can find and stop
        // it.
        tween::NewSequence()
            .Append(tween::LocalRotate(t, endAngles, kCoastSeconds).SetEase(Ease::OutQuad))
            .Append(settle)
            .SetTarget(t);
    }
    OnDragEnded.Invoke();
}

void UIRotatingElement::OnBeginDrag(PointerEventData&) { BeginDrag(); }
void UIRotatingElement::OnDrag(PointerEventData& e) { Drag(e.delta); }
void UIRotatingElement::OnEndDrag(PointerEventData&) { EndDrag(); }

void UIRotatingElement::Update() {
    if (isDragging || !(autoRotateHorizontal || autoRotateVertical)) return;
    Transform* t = target.get();
    if (!t) {
        Log::Warning("ui", Str("UIRotatingElement on \"", name(), "\" has no target to turn"));
        return;
    }
    Vec3 angles = t->localEulerAngles();
    if (autoRotateHorizontal) angles.y += autoRotateHorizontalSpeed * Time::deltaTime();
    if (autoRotateVertical) angles.x += autoRotateVerticalSpeed * Time::deltaTime();
    t->SetLocalEulerAngles(angles);
}
