// UIMesh: the triangles an element is drawn with, in the element's local
// space (origin at its pivot), with texture coordinates and vertex colours.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Color color = Color::White();
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a quad from four corners in the order bottom-left, top-left,
    // top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {bl, tl, tr, br});
        indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    // Adds a convex polygon as a fan from its first vertex.
    void AddFan(const std::vector<UIVertex>& polygon) {
        if (polygon.size() < 3) return;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
            indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
};

}  // namespace engine
