/*
 * Moves Content inside ViewPort along one axis, picked by direction. The drag handlers shift the
 * content and add up dragDistance_; OnEndDrag turns the result into a new currentPage and records
 * snapStart_, from which Update eases to the page's position on later frames. ScrollToPage feeds
 * the same snap state. While isDragging_ is set, Update stays out and leaves the content to the
 * drag.
 */
#include "ui/UIPagedScroll.h"

#include <algorithm>
#include <cmath>

#include "core/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

float UIPagedScroll::PageSize() const {
    const engine::RectTransform* view = ViewPort.get();
    if (!view) return 0;
    const engine::Rect r = view->rect();
    return Horizontal() ? r.width : r.height;
}

float UIPagedScroll::Spacing() const {
    const engine::RectTransform* content = Content.get();
    if (!content) return 0;
    const engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (Horizontal())
        group = content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    else
        group = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    return group ? group->spacing() : 0;
}

// A row moves left to show later pages, so x falls: with a viewport 300 wide and a spacing of 20,
// page 2 sits at -640. GetPageY has the opposite sign, as a column moves up.
float UIPagedScroll::GetPageX(int page) const {
    const engine::RectTransform* view = ViewPort.get();
    const float width = view ? view->rect().width : 0;
    return -static_cast<float>(page) * (width + (Horizontal() ? Spacing() : 0));
}

float UIPagedScroll::GetPageY(int page) const {
    const engine::RectTransform* view = ViewPort.get();
    const float height = view ? view->rect().height : 0;
    return static_cast<float>(page) * (height + (Horizontal() ? 0 : Spacing()));
}

int UIPagedScroll::PageCount() const {
    const engine::RectTransform* content = Content.get();
    return content ? content->childCount() : 0;
}

float UIPagedScroll::AxisPos() const {
    const engine::RectTransform* content = Content.get();
    if (!content) return 0;
    const engine::Vec2 p = content->anchoredPosition();
    return Horizontal() ? p.x : p.y;
}

void UIPagedScroll::SetAxisPos(float v) {
    engine::RectTransform* content = Content.get();
    if (!content) return;
    engine::Vec2 p = content->anchoredPosition();
    (Horizontal() ? p.x : p.y) = v;
    content->SetAnchoredPosition(p);
}

void UIPagedScroll::OnBeginDrag(engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    isDragging_ = true;
    dragStartTime_ = engine::Time::time();
    dragDistance_ = 0;
    snapElapsed_ = 0;
}

void UIPagedScroll::OnDrag(engine::PointerEventData& e) {
    if (!isActiveAndEnabled() || !isDragging_) return;
    const float d = Horizontal() ? e.delta.x : e.delta.y;
    const float size = PageSize();
    // Resistance: nearly one to one at first, stalling towards one page.
    const float factor = size > 0 ? Easing::EaseOutSine(0, 1, (size - std::fabs(dragDistance_ + d)) / size) : 0.f;
    // With a page of 300 and 200 already dragged, a movement of 10 gives (300 - 210) / 300 = 0.3,
    // eased to about 0.45, so the content moves about 4.5.
    const float applied = d * factor;
    SetAxisPos(AxisPos() + applied);
    // Counts the movement applied, not the finger's, so resistance and flick speed follow the
    // content.
    dragDistance_ += applied;
}

void UIPagedScroll::OnEndDrag(engine::PointerEventData&) {
    if (!isActiveAndEnabled() || !isDragging_) return;
    const int count = PageCount();
    const float size = PageSize();
    const float duration = engine::Time::time() - dragStartTime_;
    isDragging_ = false;

    int step = 0;  // -1 previous, +1 next
    const float speed = duration > 0 ? dragDistance_ / duration : 0;
    // The average speed over the drag must exceed one page length per second: 80 units in 0.2 s
    // make 400, enough for a page of 300, while 80 in 0.3 s make 267 and go to the distance test.
    if (duration > 0 && duration < kFlickSeconds && std::fabs(speed) > size) {
        // A row dragged left, or a column dragged up, brings the next page in.
        const bool positive = speed > 0;
        step = Horizontal() ? (positive ? -1 : 1) : (positive ? 1 : -1);
    } else {
        const float p = AxisPos();
        // A weight below 1 makes a neighbour seem closer. With pages 300 apart, page 0 current and
        // the content at -120, the next page scores 180 * 0.6 = 108 against 120 for the current
        // one and wins before the halfway point.
        const float wPrev = std::fabs(PagePos(currentPage - 1) - p) * kPrevWeight;
        const float wNext = std::fabs(PagePos(currentPage + 1) - p) * kNextWeight;
        const float wCur = std::fabs(PagePos(currentPage) - p);
        const float m = std::min({wPrev, wNext, wCur});
        if (wPrev == m)
            step = -1;
        else if (wNext == m)
            step = 1;
    }
    // A step beyond the first or last page is dropped, and the content eases back to the current
    // one.
    if (step < 0 && currentPage > 0) --currentPage;
    if (step > 0 && currentPage + 1 < count) ++currentPage;

    if (const engine::RectTransform* content = Content.get()) snapStart_ = content->anchoredPosition();
    snapElapsed_ = 0;
    OnDragStopped.Invoke();
}

void UIPagedScroll::Update() {
    if (isDragging_ || !Content) return;
    const float target = PagePos(currentPage);
    snapElapsed_ += engine::Time::deltaTime();
    const float s = Horizontal() ? snapStart_.x : snapStart_.y;
    SetAxisPos(Easing::EaseOutSine(s, target, snapElapsed_ / snapDuration_));
}

void UIPagedScroll::ScrollToPage(int page, bool animate) {
    if (!isActiveAndEnabled()) return;
    const int count = PageCount();
    // Requests out of range land on the nearest end: with 4 pages, 9 becomes 3 and -1 becomes 0.
    page = count > 0 ? std::clamp(page, 0, count - 1) : 0;
    if (page == currentPage) return;
    if (animate) {
        (Horizontal() ? snapStart_.x : snapStart_.y) = AxisPos();
        currentPage = page;
        dragDistance_ = 0;
        snapElapsed_ = 0;
    } else {
        currentPage = page;
        // The snap start moves along with the content, so the next Update eases from this position
        // to itself. With the old start kept, a snap still running would pull the content back.
        const float at = PagePos(page);
        SetAxisPos(at);
        (Horizontal() ? snapStart_.x : snapStart_.y) = at;
    }
    OnDragStopped.Invoke();
}

void UIPagedScroll::AddRequiredElements() {
    if (ViewPort || Content) {
        engine::Log::Warning("ui", "[AddRequiredElements()] Not executing. Elements already exist.");
        return;
    }
    auto* own = static_cast<engine::RectTransform*>(transform());
    const engine::Vec2 size = own->rect().size();
    engine::Log::Info("ui", engine::Str("UIPagedScroll \"", name(), "\" size ", size.x, " x ", size.y));

    auto* view = engine::RectTransform::Create("ViewPort", own);
    view->SetAnchoredPosition({0, 0});
    view->SetSizeDelta({0.9f * size.x, size.y});
    auto* viewImage = view->gameObject()->AddComponent<engine::Image>();
    viewImage->SetRaycastTarget(true);
    viewImage->SetColor({1, 0, 0, 1});

    auto* content = engine::RectTransform::Create("Content", view);
    // Anchors and pivot share the left edge's middle, so an anchored position of 0 lines the first
    // page up with the viewport's left edge, as GetPageX(0) expects.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    auto* group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(true);
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* contentImage = content->gameObject()->AddComponent<engine::Image>();
    contentImage->SetRaycastTarget(true);
    contentImage->SetColor({0, 1, 0, 1});

    Content = content;
    ViewPort = view;
}
