// Image: draws a sprite (or a plain colour) in its rect: whole (simple),
// nine-sliced by the sprite's border (sliced), or partly, by a fill amount
// along a line or round a centre (filled). Reports the sprite's size to
// layouts, and can make pointer hits count only where the picture is opaque
// enough.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, by method (stored as an int in fillOrigin).
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);

    Type type() const { return type_; }
    void SetType(Type t) {
        type_ = t;
        Touch();
    }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) {
        preserveAspect_ = on;
        Touch();
    }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) {
        fillCenter_ = on;
        Touch();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) {
        fillMethod_ = m;
        Touch();
    }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) {
        fillOrigin_ = o;
        Touch();
    }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) {
        fillClockwise_ = on;
        Touch();
    }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v);
    // Hits count only where the sprite's alpha reaches this (0 = everywhere).
    float alphaHitTestMinimumThreshold = 0.f;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's own size.
    void SetNativeSize();
    // The rect the picture covers (smaller than the rect with preserveAspect).
    Rect DrawingRect() const;

    void PopulateMesh(UIMesh& mesh) const override;
    bool IsRaycastLocationValid(const Vec2& localPoint) const override;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void AddSimple(UIMesh& mesh, const Rect& r, const Rect& uv) const;
    void AddSliced(UIMesh& mesh, const Rect& r, const Rect& uv) const;
    void AddFilled(UIMesh& mesh, const Rect& r, const Rect& uv) const;
    void AddRadial(UIMesh& mesh, const Rect& r, const Rect& uv) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.f;
    float ppuMultiplier_ = 1.f;
};

}  // namespace engine
