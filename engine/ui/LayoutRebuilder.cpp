#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// ---- the four passes ----

template <class Fn>
void ForElements(RectTransform* rt, Fn fn) {
    const auto& list = rt->layoutParts().elements;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].active()) fn(*list[i].part);
}

void SetLayout(RectTransform* rt, bool horizontal) {
    const auto& list = rt->layoutParts().controllers;
    // Self-sizing controllers first, so that a group lays out inside its final size.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].controlsSelf != (pass == 0) || !list[i].active()) continue;
            if (horizontal)
                list[i].part->SetLayoutHorizontal();
            else
                list[i].part->SetLayoutVertical();
        }
}

void RunPasses(const std::vector<RectTransform*>& order) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        ForElements(*it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    for (RectTransform* rt : order) SetLayout(rt, true);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        ForElements(*it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (RectTransform* rt : order) SetLayout(rt, false);
}

// Every active rect under go, parents first.
void CollectActive(GameObject* go, std::vector<RectTransform*>& out) {
    if (RectTransform* rt = RectTransform::Of(go->transform())) out.push_back(rt);
    for (std::size_t i = 0; i < go->children().size(); ++i) {
        GameObject* c = go->children()[i].get();
        if (c->IsAlive() && c->activeSelf()) CollectActive(c, out);
    }
}

// A root and what its layout groups reach: the children of every group,
// down through the groups among them. Deeper layouts are roots of their own.
void CollectLayout(RectTransform* rt, std::vector<RectTransform*>& out) {
    out.push_back(rt);
    if (!rt->LaysOutChildren()) return;
    const auto& children = rt->gameObject()->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* c = children[i].get();
        if (!c->IsAlive() || !c->activeSelf()) continue;
        if (RectTransform* child = RectTransform::Of(c->transform())) CollectLayout(child, out);
    }
}

// ---- the queue ----

struct Due {
    std::size_t depth;
    std::uint64_t order;
    Ref<RectTransform> root;
    // Shallow roots first, then in the order marked (a min-heap).
    bool operator<(const Due& o) const { return depth != o.depth ? depth > o.depth : order > o.order; }
};

// What a layout writes of a rect.
struct Placed {
    Vec2 anchorMin, anchorMax, position, size;
    bool operator==(const Placed&) const = default;
};
Placed PlacementOf(const RectTransform* rt) {
    return {rt->anchorMin(), rt->anchorMax(), rt->anchoredPosition(), rt->sizeDelta()};
}

struct State {
    std::vector<Ref<RectTransform>> queue;    // marked since the last update
    std::vector<Ref<RectTransform>> waiting;  // hidden, or on no active canvas
    std::vector<RectTransform*> order;        // scratch for one rebuild
    std::vector<Placed> placed;               // the same rects as they were
    RectTransform* building = nullptr;        // the root being laid out now
    bool wake = false;
    bool updating = false;
    std::uint32_t pass = 0;
    std::uint64_t marks = 0;
    std::uint64_t rebuilds = 0;
};
State& S() {
    static State s;
    return s;
}

// The highest object of the chain of layout groups over rect; null when no
// layout reaches rect at all.
RectTransform* LayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    for (RectTransform* p = root->parentRect(); p && p->IsAlive() && p->LaysOutChildren(); p = p->parentRect())
        root = p;
    if (root == rect && !rect->HasLayoutController()) return nullptr;
    return root;
}

// Whether a canvas update lays this root out now: it is shown, and the
// topmost canvas above it is one of the active root canvases.
bool OnActiveCanvas(RectTransform* root, const std::vector<Canvas*>& canvases, std::size_t& depth) {
    Canvas* top = nullptr;
    depth = 0;
    for (GameObject* go = root->gameObject(); go; go = go->parentObject()) {
        if (!go->activeSelf()) return false;
        if (Canvas* c = Canvas::On(go)) top = c;
        ++depth;
    }
    return top && top->rectTransform() && std::find(canvases.begin(), canvases.end(), top) != canvases.end();
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->IsAlive() || !root->gameObject()->activeInHierarchy()) return;
    std::vector<RectTransform*> order;
    CollectActive(root->gameObject(), order);
    RunPasses(order);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    RectTransform* root = LayoutRoot(rect);
    // A layout's own moves while it runs (a grid places its cells twice) are
    // judged by where they end: see Update.
    if (!root || root->layoutQueued_ || root == S().building) return;
    root->layoutQueued_ = true;
    S().queue.emplace_back(root);
}

void LayoutRebuilder::Wake() { S().wake = true; }

std::uint64_t LayoutRebuilder::rebuildCount() { return S().rebuilds; }

void LayoutRebuilder::Reset() {
    State& st = S();
    for (auto* list : {&st.queue, &st.waiting})
        for (const Ref<RectTransform>& r : *list)
            if (RectTransform* rt = r.get()) rt->layoutQueued_ = false;
    st.queue.clear();
    st.waiting.clear();
    st.wake = false;
}

void LayoutRebuilder::Update(const std::vector<Canvas*>& rootCanvases) {
    State& st = S();
    if (st.updating) return;  // asked from inside a layout: this update goes on
    const bool wake = st.wake && !st.waiting.empty();
    st.wake = false;
    if (st.queue.empty() && !wake) return;
    st.updating = true;
    if (++st.pass == 0) st.pass = 1;
    const std::uint32_t pass = st.pass;

    std::vector<Due> due;
    std::vector<Ref<RectTransform>> later;  // marked again after their rebuild here
    // Sorts marked rects into roots due now, roots waiting to be shown, and
    // roots already laid out in this update (looked at again next time).
    auto sort = [&](std::vector<Ref<RectTransform>>& from) {
        std::vector<Ref<RectTransform>> batch = std::move(from);
        from.clear();
        for (Ref<RectTransform>& ref : batch) {
            RectTransform* rt = ref.get();
            if (!rt) continue;
            if (rt->layoutBuiltIn_ == pass) {
                later.push_back(std::move(ref));
                continue;
            }
            rt->layoutQueued_ = false;
            // The chain of groups may have changed since the mark.
            RectTransform* root = LayoutRoot(rt);
            if (!root || root->layoutQueued_) continue;
            root->layoutQueued_ = true;
            if (root->layoutBuiltIn_ == pass) {
                later.emplace_back(root);
                continue;
            }
            std::size_t depth = 0;
            if (!OnActiveCanvas(root, rootCanvases, depth)) {
                st.waiting.emplace_back(root);
                continue;
            }
            due.push_back({depth, st.marks++, Ref<RectTransform>(root)});
            std::push_heap(due.begin(), due.end());
        }
    };

    sort(st.queue);
    if (wake) sort(st.waiting);
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end());
        RectTransform* root = due.back().root.get();
        due.pop_back();
        if (!root) continue;
        root->layoutQueued_ = false;
        root->layoutBuiltIn_ = pass;
        st.order.clear();
        CollectLayout(root, st.order);
        st.placed.clear();
        for (const RectTransform* rt : st.order) st.placed.push_back(PlacementOf(rt));
        st.building = root;
        RunPasses(st.order);
        st.building = nullptr;
        ++st.rebuilds;
        // A pass that moved a rect may not have settled: look again next time.
        for (std::size_t i = 0; i < st.order.size(); ++i)
            if (!(PlacementOf(st.order[i]) == st.placed[i])) {
                root->layoutQueued_ = true;
                later.emplace_back(root);
                break;
            }
        // What that moved: deeper roots are laid out in this update, in turn.
        sort(st.queue);
    }
    st.queue = std::move(later);
    st.updating = false;
}

}  // namespace engine
