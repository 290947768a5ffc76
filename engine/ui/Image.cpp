/*
 * Draws a sprite, or a plain coloured rect without one, as a single quad, a nine-part sliced frame
 * or a partly filled shape. PopulateMesh picks the builder by type, and each builder writes
 * positions and matching texture coordinates in the element's local space. DrawingRect supplies
 * the aspect-corrected area for simple and filled images and for the alpha hit test. Changes to
 * the sprite or the pixel scale also ask for a new layout, since the preferred size comes from
 * them.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Carries a point to the same relative place in another rect. A source side of zero length maps to
// the target's low edge instead of dividing by zero.
Vec2 MapPoint(const Vec2& p, const Rect& from, const Rect& to) {
    const float tx = from.width != 0 ? (p.x - from.x) / from.width : 0.f;
    const float ty = from.height != 0 ? (p.y - from.y) / from.height : 0.f;
    return {to.x + tx * to.width, to.y + ty * to.height};
}

UIVertex V(float x, float y, float u, float v, const Color& c) { return {{x, y, 0}, {u, v}, c}; }

// Where a ray from c at the angle leaves the rect (c inside or on its edge).
Vec2 ExitPoint(const Rect& r, const Vec2& c, float degrees) {
    const Vec2 d(std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad));
    float t = 1e30f;
    // The tolerance matters when c lies on an edge: the cosine of 90 degrees comes out as a tiny
    // nonzero number, and a centre on the left edge would then give t = 0 and stop the ray at c.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return c + d * std::max(0.f, t);
}
}  // namespace

void Image::SetSprite(SpritePtr s) {
    if (sprite_ == s) return;
    sprite_ = std::move(s);
    Touch();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());  // the preferred size is the sprite's
}

void Image::SetPixelsPerUnitMultiplier(float v) {
    // The floor of 0.01 keeps the multiplier positive, because sizes and borders are divided by
    // the value it feeds into.
    ppuMultiplier_ = v > 0.01f ? v : 0.01f;
    Touch();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Image::SetFillAmount(float v) {
    // Clamping comes before the comparison, so setting 1.5 on a full image counts as no change.
    v = math::Clamp01(v);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    Touch();
}

float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit : 100.f;
    // This is sprite pixels per interface unit. A sprite at 100 on a canvas reference of 100 with
    // multiplier 2 gives 2, so 64 pixels prefer a width of 32 and a 10 pixel border draws 5 wide.
    return spritePpu / (reference > 0 ? reference : 100.f) * ppuMultiplier_;
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0.f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0.f; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // The anchors are brought together first so that the size delta stands for the whole size and
    // not an addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({preferredWidth(), preferredHeight()});
    Touch();
}

Rect Image::DrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0 || r.width <= 0) return r;
    const float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    const float rectRatio = r.width / r.height;
    const Vec2 pivot = rt->pivot();
    // Only the side with room to spare shrinks, and the pivot decides how the slack is split. A
    // square sprite in a 200 by 100 rect becomes 100 wide, and with pivot 0.5 it moves right by
    // 50.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    if (!rectTransform()) return;
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
    switch (type_) {
        case Type::Simple: AddSimple(mesh, DrawingRect(), uv); break;
        case Type::Sliced:
            // The border test guards AddSliced, which reads the sprite without checking it; an
            // image without borders is stretched as one quad.
            if (sprite_ && sprite_->hasBorder())
                AddSliced(mesh, rectTransform()->rect(), uv);
            else
                AddSimple(mesh, rectTransform()->rect(), uv);
            break;
        case Type::Filled: AddFilled(mesh, DrawingRect(), uv); break;
    }
}

void Image::AddSimple(UIMesh& mesh, const Rect& r, const Rect& uv) const {
    const Color& c = color();
    mesh.AddQuad(V(r.xMin(), r.yMin(), uv.xMin(), uv.yMin(), c), V(r.xMin(), r.yMax(), uv.xMin(), uv.yMax(), c),
                 V(r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c), V(r.xMax(), r.yMin(), uv.xMax(), uv.yMin(), c));
}

void Image::AddSliced(UIMesh& mesh, const Rect& r, const Rect& uv) const {
    const Vec4 bpx = sprite_->border();  // left, bottom, right, top in pixels
    Vec4 b = bpx / pixelsPerUnit();
    // A rect smaller than its borders shrinks them in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = b[axis] + b[axis + 2];
        const float size = r.size()[axis];
        if (size < combined && combined > 0) {
            // Two borders of 30 in a width of 40 get k = 40 / 60 and end at 20 each, so they meet
            // without crossing.
            const float k = size / combined;
            b[axis] *= k;
            b[axis + 2] *= k;
        }
    }
    const Vec2 tex = sprite_->texture()->size();
    const float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    // Texture cuts use the unshrunk pixel borders, so squeezed corners still show their full art.
    // A 16 pixel border on a 256 wide texture cuts 0.0625 in from the edge.
    const float us[4] = {uv.xMin(), uv.xMin() + bpx.x / tex.x, uv.xMax() - bpx.z / tex.x, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + bpx.y / tex.y, uv.yMax() - bpx.w / tex.y, uv.yMax()};
    const Color& c = color();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips empty strips, such as the middle one when the borders take up all the room.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            mesh.AddQuad(V(xs[x], ys[y], us[x], vs[y], c), V(xs[x], ys[y + 1], us[x], vs[y + 1], c),
                         V(xs[x + 1], ys[y + 1], us[x + 1], vs[y + 1], c), V(xs[x + 1], ys[y], us[x + 1], vs[y], c));
        }
}

void Image::AddFilled(UIMesh& mesh, const Rect& r, const Rect& uv) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        const bool fromFar = fillOrigin_ == 1;
        Vec2 lo = r.min(), hi = r.max(), uvLo = uv.min(), uvHi = uv.max();
        if (fromFar) {
            // Position and texture are cut by the same fraction, so the picture is cropped and not
            // squeezed. A quarter fill from the far end of 0..200 starts at 150, with the texture
            // starting at 0.75 of its span.
            lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * fillAmount_;
            uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * fillAmount_;
        } else {
            hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * fillAmount_;
            uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * fillAmount_;
        }
        AddSimple(mesh, Rect::MinMax(lo.x, lo.y, hi.x, hi.y), Rect::MinMax(uvLo.x, uvLo.y, uvHi.x, uvHi.y));
        return;
    }
    AddRadial(mesh, r, uv);
}

void Image::AddRadial(UIMesh& mesh, const Rect& r, const Rect& uv) const {
    // Centre, starting angle (for clockwise filling) and sweep of each method.
    Vec2 c = r.center();
    float start = 0, sweep = 360;
    // Wraps any origin into 0..3, negatives too: -1 becomes 3.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    if (fillMethod_ == FillMethod::Radial360) {
        static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = starts[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        sweep = 180;
        const Vec2 centres[4] = {{r.center().x, r.yMin()},
                                 {r.xMin(), r.center().y},
                                 {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        static const float starts[4] = {180, 90, 0, 270};
        c = centres[o];
        start = starts[o];
    } else {
        sweep = 90;
        const Vec2 centres[4] = {{r.xMin(), r.yMin()},
                                 {r.xMin(), r.yMax()},
                                 {r.xMax(), r.yMax()},
                                 {r.xMax(), r.yMin()}};
        static const float starts[4] = {90, 0, 270, 180};
        c = centres[o];
        start = starts[o];
    }
    // Clockwise fills from the start angle downwards; counter-clockwise
    // covers the same span from its other end upwards.
    const float dir = fillClockwise_ ? -1.f : 1.f;
    // A quarter fill centred bottom left starts at 90 when clockwise and at 90 - 90 = 0 when
    // counter-clockwise.
    const float a0 = fillClockwise_ ? start : start - sweep;
    const float span = sweep * fillAmount_;

    // Corners strictly inside the swept span, in sweep order.
    std::vector<std::pair<float, Vec2>> corners;
    const Vec2 rc[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vec2& p : rc) {
        const Vec2 d = p - c;
        // A quarter fill is centred on a corner, and that corner has no direction from the centre.
        if (glm::length(d) < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * math::kRad2Deg;
        // Measures how far along the sweep the corner lies. A clockwise full-circle fill of a
        // square from the top (90) at amount 0.5 spans 180: the right corners lie at 45 and 135
        // and are kept, the left ones at 225 and 315 are dropped.
        float rel = std::fmod((angle - a0) * dir, 360.f);
        if (rel < 0) rel += 360.f;
        // The margins leave out corners at either end of the sweep, where ExitPoint already
        // supplies a vertex.
        if (rel > 1e-4f && rel < span - 1e-4f) corners.emplace_back(rel, p);
    }
    // The fan joins neighbouring points, so corners left in rect order could make its triangles
    // overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    const Color& col = color();
    auto vert = [&](const Vec2& p) {
        const Vec2 t = MapPoint(p, r, uv);
        return V(p.x, p.y, t.x, t.y, col);
    };
    // The half fill above becomes centre, top middle, top right, bottom right, bottom middle.
    std::vector<UIVertex> fan{vert(c), vert(ExitPoint(r, c, a0))};
    for (const auto& k : corners) fan.push_back(vert(k.second));
    fan.push_back(vert(ExitPoint(r, c, a0 + dir * span)));
    mesh.AddFan(fan);
}

bool Image::IsRaycastLocationValid(const Vec2& localPoint) const {
    // With no threshold or no sprite there is no alpha to test, so any point passes.
    if (alphaHitTestMinimumThreshold <= 0 || !sprite_) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    const Rect r = DrawingRect();
    if (!r.Contains(localPoint)) return false;
    // Takes the point back from the drawn area to sprite pixels, the reverse of how the picture
    // was stretched.
    const Vec2 px = MapPoint(localPoint, r, sprite_->rect());
    const TexturePtr& tex = sprite_->texture();
    // A point on the far edge can floor to one past the last pixel, so both indexes are clamped
    // into the texture.
    const int x = std::clamp(int(std::floor(px.x)), 0, tex->width() - 1);
    const int yFromBottom = std::clamp(int(std::floor(px.y)), 0, tex->height() - 1);
    // Local y grows upwards while texture rows count from the top: in a texture 64 high, bottom
    // row 0 is read as row 63.
    return tex->AlphaAt(x, tex->height() - 1 - yFromBottom) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
