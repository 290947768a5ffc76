/*
 * Moves a content rect under a viewport by changing its anchored position. Drag events place the
 * content relative to where the press began, while LateUpdate handles the spring back, the
 * coasting and the change event. Both measure in the viewport's local space: UpdateBounds
 * refreshes the two rects, CalculateOffset tells how far the content would have to go back, and
 * SetContentAnchoredPosition applies the move. Anything that reads the bounds relies on
 * UpdateBounds having run since the last move.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// How far an elastic content follows a pull beyond its edge.
float RubberDelta(float over, float viewSize) {
    // Without a view size there is nothing to scale by, and the division below would fail.
    if (viewSize <= 0) return over;
    // Grows ever more slowly and stays below viewSize. For a pull of 100 in a view of 200: 1 - 1 /
    // (0.275 + 1) = 0.216, so the content follows by about 43. The sign of the pull is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewport();
    RectTransform* c = content_.get();
    viewBounds_ = view ? view->rect() : Rect();
    if (!c || !view) {
        // With no content the bounds equal the view, so offsets are zero and there is no room to
        // scroll.
        contentBounds_ = viewBounds_;
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inverted so that the first corner sets both ends. All four corners are needed because
    // the content may be rotated or scaled against the view.
    Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Vec3& w : corners) {
        const Vec2 p(view->InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view counts as filling it, around its pivot.
    const Vec2 pivot = c->pivot();
    // Spreads the missing size by the pivot: 40 short with a pivot of 0.25 lowers lo by 10 and
    // raises hi by 30. The content then has no room to scroll, yet can still be pulled off its
    // place and brought back.
    for (int a = 0; a < 2; ++a) {
        const float diff = viewBounds_.size()[a] - (hi[a] - lo[a]);
        if (diff > 0) {
            lo[a] -= diff * pivot[a];
            hi[a] += diff * (1 - pivot[a]);
        }
    }
    contentBounds_ = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// The correction that brings the content back to the view's edge after a move by delta. With a
// view of 0..100 and content at -20..180, a delta of 30 puts the low edge at 10, so the offset is
// -10. A switched-off axis gives 0.
Vec2 ScrollRect::CalculateOffset(const Vec2& delta) const {
    Vec2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    if (horizontal) {
        if (lo.x > viewBounds_.xMin())
            offset.x = viewBounds_.xMin() - lo.x;
        else if (hi.x < viewBounds_.xMax())
            offset.x = viewBounds_.xMax() - hi.x;
    }
    if (vertical) {
        if (hi.y < viewBounds_.yMax())
            offset.y = viewBounds_.yMax() - hi.y;
        else if (lo.y > viewBounds_.yMin())
            offset.y = viewBounds_.yMin() - lo.y;
    }
    return offset;
}

// A locked axis keeps its present value whatever the caller asks. The bounds are refreshed after a
// real move, so that later reads in the same frame see it.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

// A press stops the coasting, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // From the press, so that the content stays under the finger.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.pressPosition, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so that rounding and edge
    // corrections don't add up.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    // Puts the content exactly at the edge, which is final for Clamped. Elastic then gives back
    // part of the overshoot: with an offset of -100 in a view of 200 the content ends about 43
    // beyond the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Ends the gesture here, so a drag cut short by disabling doesn't resume until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    // Unscaled time, so scrolling goes on when game time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Beyond the edge the spring takes over from inertia on that axis; its speed is
            // carried in velocity_, so a fast release runs on into it smoothly.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float v = velocity_[a];
                position[a] = math::SmoothDamp(position[a], position[a] + offset[a], v, elasticity, dt);
                velocity_[a] = std::abs(v) < 1 ? 0 : v;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second. Below 1 it is set to zero, or it
                // would creep on without end.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Measures the speed to coast with after release. The blend smooths jitter: a 0.02 s frame
    // takes over 20% of the new speed, and the min keeps a long frame from overshooting it.
    if (dragging_ && inertia && dt > 0) {
        const Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10);
    }
    // Stored after this frame's moves, ready for the next speed measurement.
    prevPosition_ = c->anchoredPosition();
    const Vec2 n = normalizedPosition();
    // Compares positions instead of hooking the setters, so drags, coasting and outside moves are
    // reported alike, at most once per frame.
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 n(0, 0);
    for (int a = 0; a < 2; ++a) {
        const float room = contentBounds_.size()[a] - viewBounds_.size()[a];
        // Nothing to scroll, and a division by zero otherwise; the answer is then 0 or 1, by the
        // side the content has moved to.
        if (room <= 0) {
            n[a] = contentBounds_.min()[a] > viewBounds_.min()[a] ? 1.f : 0.f;
            continue;
        }
        // With a view of 0..100 and content at -50..250, room is 200 and the result 50/200 = 0.25.
        // An elastic pull can take it outside 0..1.
        n[a] = (viewBounds_.min()[a] - contentBounds_.min()[a]) / room;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(const Vec2& target) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    Vec2 p = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float room = contentBounds_.size()[a] - viewBounds_.size()[a];
        // The inverse of normalizedPosition: 0.25 of a room of 200 wants the content's low edge 50
        // below the view's, and the content moves by the difference.
        const float wantedMin = viewBounds_.min()[a] - math::Clamp01(target[a]) * room;
        p[a] += wantedMin - contentBounds_.min()[a];
    }
    SetContentAnchoredPosition(p);
    velocity_ = {0, 0};
}

}  // namespace engine
