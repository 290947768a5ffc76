/*
 * Tints a mesh by multiplying each vertex colour with the gradient's colour at that vertex's place
 * in the rect. Colours blend linearly between vertices, so a key lying between two of them would
 * not show; a plain quad is therefore rebuilt as bands that meet at the keys. Any other mesh keeps
 * its triangles and is only recoloured.
 */
#include "engine/ui/UIGradient.h"

#include <algorithm>

namespace engine {

namespace {
Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Color UIGradient::ColorAt(const Vec2& n) const {
    return gradient_.Evaluate(direction == Direction::Vertical ? n.y : n.x);
}

void UIGradient::ModifyMesh(UIMesh& mesh, const Rect& rect) const {
    const int axis = direction == Direction::Vertical ? 1 : 0;
    // Maps a local position to 0..1 across the rect; an axis of zero size gives 0 instead of
    // dividing by zero.
    auto normalized = [&](const Vec3& p) {
        return Vec2(rect.width != 0 ? (p.x - rect.x) / rect.width : 0.f,
                    rect.height != 0 ? (p.y - rect.y) / rect.height : 0.f);
    };
    if (mesh.vertices.size() == 4 && mesh.indices.size() == 6) {
        // A quad: cut it into bands at every key time.
        std::vector<float> cuts{0.f, 1.f};
        for (const auto& k : gradient_.colorKeys()) cuts.push_back(math::Clamp01(k.time));
        for (const auto& k : gradient_.alphaKeys()) cuts.push_back(math::Clamp01(k.time));
        // Sorting must come first, since unique drops only neighbouring duplicates. Colour keys at
        // 0 and 1 with alpha keys at 0, 0.5 and 1 leave the cuts 0, 0.5, 1: two bands.
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        const UIVertex q[4] = {mesh.vertices[0], mesh.vertices[1], mesh.vertices[2], mesh.vertices[3]};
        // Corners are bottom-left, top-left, top-right, bottom-right.
        auto at = [&](float u, float v) {
            UIVertex out;
            const UIVertex b = {math::Lerp(q[0].position, q[3].position, u), q[0].uv + (q[3].uv - q[0].uv) * u,
                                Color::Lerp(q[0].color, q[3].color, u)};
            const UIVertex t = {math::Lerp(q[1].position, q[2].position, u), q[1].uv + (q[2].uv - q[1].uv) * u,
                                Color::Lerp(q[1].color, q[2].color, u)};
            // b and t lie on the bottom and top edges at u, and v blends between them, so uv and
            // the quad's own colours carry on unbroken across the cuts.
            out.position = math::Lerp(b.position, t.position, v);
            out.uv = b.uv + (t.uv - b.uv) * v;
            out.color = Mul(Color::Lerp(b.color, t.color, v), ColorAt(normalized(out.position)));
            return out;
        };
        UIMesh cut;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const float a = cuts[i], b = cuts[i + 1];
            if (axis == 1)
                cut.AddQuad(at(0, a), at(0, b), at(1, b), at(1, a));
            else
                cut.AddQuad(at(a, 0), at(a, 1), at(b, 1), at(b, 0));
        }
        mesh = std::move(cut);
        return;
    }
    for (UIVertex& v : mesh.vertices) v.color = Mul(v.color, ColorAt(normalized(v.position)));
}

}  // namespace engine
