// UIPagedScroll: shows one page at a time of a row (or column) of equally
// sized pages and lets the player drag between them. The content follows the
// finger with a resistance that grows towards one page length; on release a
// quick flick steps one page, otherwise the nearest page wins (the neighbours
// favoured by fixed weights), and the content eases into place over 0.3 s.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

class UIPagedScroll : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float kFlickSeconds = 0.4f;
    static constexpr float kPrevWeight = 0.55f;
    static constexpr float kNextWeight = 0.6f;

    engine::Ref<engine::RectTransform> Content;   // the pages' container, with a layout group
    engine::Ref<engine::RectTransform> ViewPort;  // the window; its size is the page size
    ScrollDirection direction = ScrollDirection::Horizontal;
    int currentPage = 0;
    engine::EventList<> OnDragStopped;  // each drag end and page jump

    void ScrollToPage(int page, bool animate);
    float GetPageX(int page) const;
    float GetPageY(int page) const;
    // Authoring: builds the "ViewPort" and "Content" children when neither is set.
    void AddRequiredElements();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void Update() override;

    bool isDragging() const { return isDragging_; }

private:
    bool Horizontal() const { return direction == ScrollDirection::Horizontal; }
    float PagePos(int page) const { return Horizontal() ? GetPageX(page) : GetPageY(page); }
    float PageSize() const;
    float Spacing() const;
    int PageCount() const;
    float AxisPos() const;
    void SetAxisPos(float v);

    const float snapDuration_ = 0.3f;
    float snapElapsed_ = 0;
    engine::Vec2 snapStart_{0, 0};
    float dragStartTime_ = 0;
    float dragDistance_ = 0;
    bool isDragging_ = false;
};
