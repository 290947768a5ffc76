// Sprite: a region of a texture with a pivot, a border for nine-slicing and
// a scale (pixels per unit), plus the mesh it is drawn with. The tight mesh
// follows the opaque outline of the picture; its vertices are in the
// sprite's local units, measured from the pivot.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace engine {

enum class SpriteMeshType { FullRect, Tight };

struct SpriteDef {
    Rect rect;               // in texture pixels, y from the bottom; empty = whole texture
    Vec2 pivot{0.5f, 0.5f};  // normalised within the rect
    float pixelsPerUnit = 100.f;
    Vec4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels
    SpriteMeshType meshType = SpriteMeshType::Tight;
    float alphaThreshold = 0.5f;  // tight mesh: pixels at least this opaque count as inside
};

class Sprite {
public:
    // Null texture is logged and gives nullptr; a rect outside the texture is
    // clipped to it.
    static std::shared_ptr<Sprite> Create(std::string name, TexturePtr texture, const SpriteDef& def = {});
    // A whole-texture sprite read from a picture file (nullptr when the file is bad).
    static std::shared_ptr<Sprite> LoadPNG(const std::string& path, const SpriteDef& def = {});

    const std::string& name() const { return name_; }
    const TexturePtr& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Pivot in pixels from the rect's lower-left corner.
    Vec2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vec2& normalizedPivot() const { return pivot_; }
    const Vec4& border() const { return border_; }
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }
    float pixelsPerUnit() const { return ppu_; }
    // Size in local units (pixels / pixels per unit).
    Vec2 bounds() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // Rect in 0..1 texture coordinates (v up from the bottom row).
    Rect uvRect() const;

    // The mesh: vertices in local units from the pivot, texture coordinates
    // for each, and triangles as index triples. A tight mesh is traced from
    // the pixels when first asked for, so that a picture loaded and never
    // shown is never decoded.
    const std::vector<Vec2>& vertices() const {
        if (meshPending_) BuildMesh(SpriteMeshType::Tight, alphaThreshold_);
        return vertices_;
    }
    const std::vector<Vec2>& uv() const {
        if (meshPending_) BuildMesh(SpriteMeshType::Tight, alphaThreshold_);
        return uv_;
    }
    const std::vector<std::uint16_t>& triangles() const {
        if (meshPending_) BuildMesh(SpriteMeshType::Tight, alphaThreshold_);
        return triangles_;
    }

private:
    void BuildMesh(SpriteMeshType type, float alphaThreshold) const;
    void SetQuad() const;
    Vec2 ToLocal(const Vec2& texturePixel) const;

    std::string name_;
    TexturePtr texture_;
    Rect rect_;
    Vec2 pivot_{0.5f, 0.5f};
    Vec4 border_{0, 0, 0, 0};
    float ppu_ = 100.f;
    mutable std::vector<Vec2> vertices_;
    mutable std::vector<Vec2> uv_;
    mutable std::vector<std::uint16_t> triangles_;
    mutable bool meshPending_ = false;
    float alphaThreshold_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
