// Canvas: the root of an interface tree. On screen (overlay, or in front of a
// camera) its rect covers the screen in canvas units, one unit being
// scaleFactor pixels as the canvas scaler decides. It lists its elements in
// drawing order (hierarchy order, later siblings on top) with what a
// renderer needs, and casts screen points into its space for hit tests.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScreenProjector.h"
#include "engine/ui/UIDrawItem.h"

namespace engine {

class CanvasScaler;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // A root object with a rect transform, a canvas and a scaler from the
    // portrait reference resolution 1080 x 1920 (matching width).
    static Canvas* Create(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float planeDistance = 100.f;
    float referencePixelsPerUnit = 100.f;

    // The camera a screen-space-camera or world-space canvas is seen through.
    // It must implement ScreenProjector; without one a screen-space-camera
    // canvas behaves as an overlay.
    Component* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    const ScreenProjector* projector() const;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels per canvas unit, as last applied.
    float scaleFactor() const { return scaleFactor_; }

    // Places and sizes a root canvas for the current screen.
    void UpdateRoot();
    // Elements in drawing order; those on the "TopUI" layer come last.
    std::vector<UIDrawItem> BuildDrawList();
    // The items of BuildDrawList a pointer can hit (raycast targets under
    // groups that block raycasts), with the same depths, rects, matrices,
    // clips and stencils; the colours, world corners and culling that only
    // drawing needs are left out.
    std::vector<UIDrawItem> BuildRaycastList();
    // A ray for a screen point in world space; false when the canvas cannot
    // be reached by pointers (a world canvas without a camera).
    bool ScreenRay(const Vec2& screen, Vec3& origin, Vec3& direction) const;
    // World point to screen pixels (z = depth in front of the camera).
    Vec3 WorldToScreenPoint(const Vec3& world) const;

    // Enabled root canvases in drawing order: camera and world canvases
    // first, overlays last (on top), each by sorting order.
    static std::vector<Canvas*> ActiveCanvases();
    // Applies scalers and runs the layout of every canvas now.
    static void ForceUpdateCanvases();

    // Forgets every canvas (engine reset).
    static void ClearRegistry();

    // The canvas on this object (enabled or not), if any.
    static Canvas* On(const GameObject* go);

    Canvas();
    ~Canvas() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    // For a raycast list: the items' places in the whole drawing order.
    struct RaycastOrder {
        int all = 0, top = 0;                 // items seen, and those on the TopUI layer
        std::vector<std::pair<int, int>> of;  // per kept item: its place among its kind, and its kind (1: TopUI)
    };
    void Collect(GameObject* go, std::vector<UIDrawItem>& out, const UIDrawItem& inherited,
                 RaycastOrder* ray = nullptr);
    Ref<Component> worldCamera_;
    Mat4 rootInverse_{1.f};
    float scaleFactor_ = 1.f;
    unsigned order_ = 0;
};

}  // namespace engine
