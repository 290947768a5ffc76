// ScrollRect: drags its content inside a viewport, along either axis or
// both. When the content would leave the viewport it is held at the edge
// (clamped), pulled back like a rubber band (elastic) or let go
// (unrestricted); after a release it coasts on and slows down (inertia).
// Buttons in the content hand their drags up to it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    EventList<Vec2> onValueChanged;   // the normalised position

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible window; the scroll rect's own rect when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }

    const Vec2& velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    // 0..1 along each axis: 0 left / bottom, 1 right / top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(const Vec2& n);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdateBounds();
    Vec2 CalculateOffset(const Vec2& delta) const;
    void SetContentAnchoredPosition(Vec2 p);

    Ref<RectTransform> content_, viewport_;
    Rect viewBounds_, contentBounds_;
    Vec2 velocity_{0, 0};
    Vec2 pointerStart_{0, 0}, contentStart_{0, 0}, prevPosition_{0, 0};
    Vec2 lastNormalized_{-1, -1};
    bool dragging_ = false;
};

}  // namespace engine
