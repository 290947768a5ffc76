/*
 * Makes a sprite from a part of a texture and builds the mesh that draws it. Create checks the
 * rect and the settings; a FullRect mesh is then built as two triangles, while a tight one is left
 * pending, as it has to scan pixels. BuildMesh fits the tight mesh as a convex hull around the
 * opaque pixels and falls back to the quad when there are none. ToLocal takes the points of both
 * meshes from texture pixels to sprite units.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kModule = "Sprite";

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: the convex hull, counter-clockwise, no collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Neighbouring rows share corners, so duplicates are common.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    // The lower chain, from left to right: a point that makes a right turn or lies on a straight
    // line is dropped before the next one is added.
    for (const Vec2& p : pts) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The upper chain, from right to left. The lower limit keeps it from removing points of the
    // finished lower chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The last point repeats the first. A unit square ends with k = 5 and keeps 4 points.
    hull.resize(k - 1);
    return hull;
}
}  // namespace

// Returns null just for a missing texture; other bad input is repaired. A rect without size means
// the whole texture, one lying outside falls back to it with a warning, negative borders become 0
// and a pixelsPerUnit of zero or less becomes 100.
std::shared_ptr<Sprite> Sprite::Create(std::string name, TexturePtr texture, const SpriteDef& def) {
    if (!texture) {
        Log::Error(kModule, Str("sprite \"", name, "\" has no texture"));
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name_ = std::move(name);
    s->texture_ = std::move(texture);
    const Rect whole(0, 0, float(s->texture_->width()), float(s->texture_->height()));
    Rect r = (def.rect.width <= 0 || def.rect.height <= 0) ? whole : def.rect.Intersect(whole);
    if (r.width <= 0 || r.height <= 0) {
        Log::Warning(kModule, Str("sprite \"", s->name_, "\" lies outside its texture; using the whole texture"));
        r = whole;
    }
    s->rect_ = r;
    s->pivot_ = def.pivot;
    s->border_ = glm::max(def.border, Vec4(0));
    s->ppu_ = def.pixelsPerUnit > 0 ? def.pixelsPerUnit : 100.f;
    if (def.meshType == SpriteMeshType::Tight) {
        // Puts off the pixel scan and keeps the threshold for it; BuildMesh clears the flag.
        s->meshPending_ = true;
        s->alphaThreshold_ = def.alphaThreshold;
    } else {
        s->BuildMesh(def.meshType, def.alphaThreshold);
    }
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadPNG(const std::string& path, const SpriteDef& def) {
    TexturePtr tex = Texture::LoadPNG(path);
    if (!tex) return nullptr;
    return Create(std::filesystem::path(path).stem().string(), std::move(tex), def);
}

Rect Sprite::uvRect() const {
    const float w = float(std::max(1, texture_->width())), h = float(std::max(1, texture_->height()));
    // A rect at (64, 0) of 32 x 32 in a 128 x 64 texture gives (0.5, 0, 0.25, 0.5).
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vec2 Sprite::ToLocal(const Vec2& texturePixel) const { return (texturePixel - rect_.position() - pivot()) / ppu_; }

void Sprite::SetQuad() const {
    vertices_.clear();
    uv_.clear();
    // Counter-clockwise from the bottom-left, the same winding as the hull, so both kinds of mesh
    // face the same way.
    const Vec2 corners[4] = {rect_.min(), {rect_.xMax(), rect_.yMin()}, rect_.max(), {rect_.xMin(), rect_.yMax()}};
    for (const Vec2& c : corners) {
        vertices_.push_back(ToLocal(c));
        uv_.push_back(c / texture_->size());
    }
    triangles_ = {0, 1, 2, 0, 2, 3};
}

void Sprite::BuildMesh(SpriteMeshType type, float alphaThreshold) const {
    meshPending_ = false;
    if (type == SpriteMeshType::FullRect) return SetQuad();
    // The hull of the opaque pixels' corners, row by row: the first and last
    // opaque pixel of each row are enough to bound it.
    const int x0 = int(std::floor(rect_.xMin())), x1 = int(std::ceil(rect_.xMax()));
    const int y0 = int(std::floor(rect_.yMin())), y1 = int(std::ceil(rect_.yMax()));
    const int th = texture_->height();
    std::vector<Vec2> corners;
    for (int y = y0; y < y1; ++y) {
        // The rect counts y from the bottom: with a height of 64, y = 0 reads row 63.
        const int row = th - 1 - y;  // texture rows run from the top
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x) {
            if (texture_->AlphaAt(x, row) >= alphaThreshold) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        // A pixel covers a whole square, hence the + 1 on the far sides; with bare pixel positions
        // the mesh would cut off the last column and row.
        corners.insert(corners.end(), {{float(first), float(y)},
                                       {float(first), float(y + 1)},
                                       {float(last + 1), float(y)},
                                       {float(last + 1), float(y + 1)}});
    }
    std::vector<Vec2> hull = ConvexHull(std::move(corners));
    if (hull.size() < 3) return SetQuad();  // nothing opaque: draw the whole rect
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    for (const Vec2& p : hull) {
        vertices_.push_back(ToLocal(p));
        uv_.push_back(p / texture_->size());
    }
    // A fan from point 0, which works because the hull is convex: four points give (0, 1, 2) and
    // (0, 2, 3).
    for (std::size_t i = 1; i + 1 < hull.size(); ++i)
        triangles_.insert(triangles_.end(), {0, std::uint16_t(i), std::uint16_t(i + 1)});
}

}  // namespace engine
