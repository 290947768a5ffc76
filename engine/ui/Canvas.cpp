/*
 * Tracks canvases, fits root canvases to the screen and flattens their object trees into lists for
 * drawing and for pointer hits. One recursive walk, Collect, fills both lists and hands alpha,
 * interactability, clipping and stencils down from parent to child. Before it runs, the list
 * builders store the canvas's inverse matrix, which the clipping tests rely on. One registry holds
 * every existing canvas for lookups, another the enabled ones in the order they were enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Layers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The enabled canvases. nextOrder only grows until the registry is cleared, so a canvas that is
// disabled and enabled again moves behind its equals in sorting.
struct Registry {
    std::vector<Ref<Canvas>> canvases;
    unsigned nextOrder = 0;
};
Registry& R() {
    static Registry r;
    return r;
}
// Every canvas that exists, enabled or not, so that finding the canvas of an
// object needs no cast. Never destroyed: canvases may outlive static objects.
std::vector<Canvas*>& All() {
    static auto* all = new std::vector<Canvas*>;
    return *all;
}

// The tolerance grows with the length of a: 0.0001 up to length 1, 0.1 at length 1000. UpdateRoot
// uses it to avoid rewriting a transform over rounding noise.
bool Near(const Vec3& a, const Vec3& b) { return glm::length(a - b) <= 1e-4f * std::max(1.f, glm::length(a)); }

// The upright box around four corners after a change of space. All four are needed because the
// rectangle may be turned: a square of side 100 at 45 degrees gives a box about 141 wide.
Rect BoundsIn(const Mat4& toSpace, const Vec3 corners[4]) {
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = Vec3(toSpace * Vec4(corners[i], 1.f));
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}
}  // namespace

// The mode and the scaler are set up before UpdateRoot, so the first fit already uses both.
Canvas* Canvas::Create(std::string name, RenderMode mode) {
    RectTransform* rt = RectTransform::Create(std::move(name));
    auto* canvas = rt->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = mode;
    rt->gameObject()->AddComponent<CanvasScaler>();
    canvas->UpdateRoot();
    return canvas;
}

Canvas::Canvas() { All().push_back(this); }

Canvas::~Canvas() { std::erase(All(), this); }

// A linear search that passes over destroyed canvases but finds disabled ones.
Canvas* Canvas::On(const GameObject* go) {
    for (Canvas* c : All())
        if (c->gameObject() == go && c->IsAlive()) return c;
    return nullptr;
}

// Null without a camera, or with one that is not a ScreenProjector; callers must handle that.
const ScreenProjector* Canvas::projector() const { return dynamic_cast<const ScreenProjector*>(worldCamera_.get()); }

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

bool Canvas::isRootCanvas() const {
    for (const GameObject* go = gameObject()->parentObject(); go; go = go->parentObject())
        if (On(go)) return false;
    return true;
}

// Keeps overwriting root on the way up, so the outermost canvas wins; without a canvas above, it
// is this one.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const GameObject* go = gameObject()->parentObject(); go; go = go->parentObject())
        if (Canvas* c = On(go)) root = c;
    return root;
}

void Canvas::OnEnable() {
    UISystem::Install();
    LayoutRebuilder::Wake();  // layouts waiting for a canvas may be due
    Registry& r = R();
    for (const Ref<Canvas>& c : r.canvases)
        if (c.get() == this) return;
    // Reached only if the canvas is not yet listed, so a repeated call neither duplicates it nor
    // changes its order.
    order_ = ++r.nextOrder;
    r.canvases.emplace_back(this);
}

void Canvas::OnDisable() {
    LayoutRebuilder::Wake();  // a canvas under this one may be a root now
    auto& list = R().canvases;
    // Also sweeps out entries whose canvas is gone.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; }),
               list.end());
}

// Canvases that still exist can be found by On, but ActiveCanvases omits them until OnEnable runs
// again.
void Canvas::ClearRegistry() {
    R() = Registry{};
    LayoutRebuilder::Reset();
}

// Fits a root canvas to the screen; nested and world-space canvases keep their own transform. At
// 1920 by 1080 with a scale of 1.5 an overlay becomes 1280 by 720 units, is scaled by 1.5 and sits
// at (960, 540).
void Canvas::UpdateRoot() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float s = (scaler && scaler->enabled()) ? scaler->ComputeScaleFactor(screen) : 1.f;
    scaleFactor_ = s;

    Vec3 pos(screen.x * 0.5f, screen.y * 0.5f, 0.f);
    Quat rot(1, 0, 0, 0);
    float worldPerUnit = s;
    const ScreenProjector* proj = renderMode == RenderMode::ScreenSpaceCamera ? projector() : nullptr;
    if (proj) {
        pos = proj->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, planeDistance});
        // A second point one pixel higher on the same plane measures one pixel in world units. If
        // that is 0.01 and s is 2, a canvas unit is 0.02 in the world.
        const Vec3 up = proj->ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f + 1.f, planeDistance});
        worldPerUnit = glm::length(up - pos) * s;
        rot = worldCamera_->transform()->rotation();
    }
    // The pivot is centred before the position is set, since pos is the middle of the screen.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);
    if (!Near(rt->position(), pos)) rt->SetPosition(pos);
    // The absolute value is taken because q and -q are the same rotation. The limit lets
    // differences below about 0.16 degrees pass.
    if (std::abs(glm::dot(rt->rotation(), rot)) < 0.999999f) rt->SetRotation(rot);
    // Divides out the parent's scale: a wanted 1.5 under a parent of 2 needs a local 0.75. A
    // parent scale of 0 counts as 1 to avoid dividing by zero.
    const Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3(1.f);
    const Vec3 local(worldPerUnit / (parentScale.x != 0 ? parentScale.x : 1.f),
                     worldPerUnit / (parentScale.y != 0 ? parentScale.y : 1.f),
                     worldPerUnit / (parentScale.z != 0 ? parentScale.z : 1.f));
    if (!Near(rt->localScale(), local)) rt->SetLocalScale(local);
}

std::vector<UIDrawItem> Canvas::BuildDrawList() {
    std::vector<UIDrawItem> out;
    if (!gameObject()->activeInHierarchy()) return out;
    rootInverse_ = transform()->worldToLocalMatrix();
    Collect(gameObject(), out, UIDrawItem{});
    // Elements on the "TopUI" layer (flying rewards) go over the rest of their
    // canvas, in their own hierarchy order.
    const auto top = std::stable_partition(out.begin(), out.end(), [](const UIDrawItem& item) {
        return item.graphic->gameObject()->layer() != Layers::kTopUI;
    });
    // Depth must equal the place in the list, so moved items are renumbered: A, Top, B becomes A,
    // B, Top with depths 0, 1, 2.
    if (top != out.end())
        for (std::size_t i = 0; i < out.size(); ++i) out[i].depth = static_cast<int>(i);
    return out;
}

// Holds only graphics that can be hit, without the colours, corners and culling of the draw list.
// The RaycastOrder counts the skipped graphics, so that depths agree in both lists.
std::vector<UIDrawItem> Canvas::BuildRaycastList() {
    std::vector<UIDrawItem> out;
    if (!gameObject()->activeInHierarchy()) return out;
    rootInverse_ = transform()->worldToLocalMatrix();
    RaycastOrder order;
    Collect(gameObject(), out, UIDrawItem{}, &order);
    // The depths BuildDrawList gives: hierarchy order, or, when any item is on
    // the TopUI layer, the others first and the TopUI ones after them.
    if (order.top > 0) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto [place, top] = order.of[i];
            // With 5 graphics, 2 of them TopUI, the first TopUI one gets 5 - 2 + 0 = 3. This has
            // to precede the sort, because order.of[i] belongs to out[i] only while the list is
            // unsorted.
            out[i].depth = top ? order.all - order.top + place : place;
        }
        std::sort(out.begin(), out.end(), [](const UIDrawItem& a, const UIDrawItem& b) { return a.depth < b.depth; });
    }
    return out;
}

// Visits parents before children. State is a copy, so changes reach the children but not siblings.
// The order inside matters: groups affect this object's own graphic, while its clip and stencil
// are added after the graphic and affect only what lies below. Nested canvases are walked too, and
// their items name this canvas.
void Canvas::Collect(GameObject* go, std::vector<UIDrawItem>& out, const UIDrawItem& inherited, RaycastOrder* ray) {
    UIDrawItem state = inherited;
    for (const auto& c : go->components()) {
        CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
        if (!g || !g->IsAlive() || !g->enabled()) continue;
        // Drops what came from above before the group's own values apply: alpha 0.8 under a parent
        // of 0.5 gives 0.4 normally, but 0.8 here.
        if (g->ignoreParentGroups()) {
            state.groupAlpha = 1.f;
            state.blocksRaycasts = state.interactable = true;
        }
        state.groupAlpha *= g->alpha();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        state.interactable = state.interactable && g->interactable();
    }

    Graphic* graphic = nullptr;
    for (const auto& c : go->components())
        if (Graphic* g = ComponentCast<Graphic>(c.get()); g && g->IsAlive() && g->enabled()) {
            graphic = g;
            break;
        }
    const Mask* mask = go->GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;

    if (graphic && ray) {
        if (const RectTransform* rt = graphic->rectTransform()) {
            const bool top = go->layer() == Layers::kTopUI;
            // The place among graphics of the same kind, TopUI or other, counted before this one
            // is added.
            const int place = top ? ray->top : ray->all - ray->top;
            if (state.blocksRaycasts && graphic->raycastTarget()) {
                UIDrawItem item = state;
                item.graphic = graphic;
                item.canvas = this;
                item.depth = ray->all;
                item.localToWorld = rt->localToWorldMatrix();
                item.rect = rt->rect();
                out.push_back(std::move(item));
                ray->of.emplace_back(place, top ? 1 : 0);
            }
            // Counted even when the graphic can't be hit, because it still takes a depth in the
            // draw list.
            ++ray->all;
            if (top) ++ray->top;
        }
    } else if (graphic) {
        if (const RectTransform* rt = graphic->rectTransform()) {
            UIDrawItem item = state;
            item.graphic = graphic;
            item.canvas = this;
            item.depth = static_cast<int>(out.size());
            item.localToWorld = rt->localToWorldMatrix();
            item.rect = rt->rect();
            rt->GetWorldCorners(item.worldCorners);
            const Color& c = graphic->color();
            const Color& t = graphic->tint();
            const float a = graphic->alphaMultiplier() * state.groupAlpha;
            // The multiplier leaves out the graphic's own colour, while item.color includes it.
            item.multiplier = Color(t.r, t.g, t.b, t.a * a);
            item.color = Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * a);
            // Culled items stay in the list, so culling never shifts the depths of others.
            if (item.clipped &&
                (item.clipRect.empty() || !item.clipRect.Overlaps(BoundsIn(rootInverse_, item.worldCorners))))
                item.culled = true;
            if (mask && !mask->showMaskGraphic) item.culled = true;
            out.push_back(std::move(item));
        }
    }

    if (const RectMask2D* rm = go->GetComponent<RectMask2D>(); rm && rm->enabled()) {
        if (const RectTransform* rt = RectTransform::Of(go->transform())) {
            Vec3 corners[4];
            rt->GetWorldCorners(corners);
            Rect r = BoundsIn(rootInverse_, corners);
            // Padding insets left, bottom, right and top, in canvas units: 0 to 100 with x = 10
            // and z = 20 leaves 10 to 80.
            r = Rect::MinMax(r.xMin() + rm->padding.x, r.yMin() + rm->padding.y, r.xMax() - rm->padding.z,
                             r.yMax() - rm->padding.w);
            // A mask of no (or negative) size shows nothing, as a mask shrunk
            // past zero is meant to hide the whole row under it.
            const Rect own = rt->rect();
            // The rectangle's own size is tested as well, because BoundsIn sorts the corners and
            // turns a width of -10 into 10.
            if (own.width <= 0 || own.height <= 0 || r.width <= 0 || r.height <= 0)
                r = Rect(r.center().x, r.center().y, 0, 0);
            // Nested masks can only narrow the area.
            state.clipRect = state.clipped ? state.clipRect.Intersect(r) : r;
            state.clipped = true;
        }
    }
    if (mask && graphic) state.stencils.push_back(graphic);

    for (std::size_t i = 0; i < go->children().size(); ++i) {
        GameObject* child = go->children()[i].get();
        // activeSelf is enough, as the walk starts from an active object and enters only active
        // children.
        if (child->IsAlive() && child->activeSelf()) Collect(child, out, state, ray);
    }
}

// Gives the ray under a screen point. Overlays, and camera canvases lacking a projector, use
// pixels as world units, so the ray runs straight along z. Returns false for a world canvas
// without a projector or when the two projected points coincide; origin and direction are valid
// only on true.
bool Canvas::ScreenRay(const Vec2& screen, Vec3& origin, Vec3& direction) const {
    const ScreenProjector* proj = projector();
    if (renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !proj)) {
        origin = {screen.x, screen.y, -1e4f};
        direction = {0, 0, 1};
        return true;
    }
    if (!proj) return false;
    origin = proj->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    const Vec3 far = proj->ScreenToWorldPoint({screen.x, screen.y, 1.f});
    const Vec3 d = far - origin;
    if (glm::length(d) <= 0) return false;
    direction = glm::normalize(d);
    return true;
}

Vec3 Canvas::WorldToScreenPoint(const Vec3& world) const {
    const ScreenProjector* proj = projector();
    if (renderMode == RenderMode::ScreenSpaceOverlay || !proj) return {world.x, world.y, 0.f};
    return proj->WorldToScreenPoint(world);
}

// Only roots are listed, since a root's walk covers the canvases below it. Overlays sort after the
// other modes whatever their sortingOrder; ties fall back to the order of enabling, which keeps
// the result steady between calls.
std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> list;
    for (const Ref<Canvas>& c : R().canvases)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) list.push_back(c.get());
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        const int ra = a->renderMode == RenderMode::ScreenSpaceOverlay,
                  rb = b->renderMode == RenderMode::ScreenSpaceOverlay;
        if (ra != rb) return ra < rb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->order_ < b->order_;
    });
    return list;
}

// Roots are resized first, so that layout works with the current screen size.
void Canvas::ForceUpdateCanvases() {
    const std::vector<Canvas*> canvases = ActiveCanvases();
    for (Canvas* c : canvases) c->UpdateRoot();
    LayoutRebuilder::Update(canvases);
}

}  // namespace engine
