// GLCanvasRenderer: draws the interface canvases on top of the 3D frame, in
// their drawing order: images and other graphics from their meshes, texts
// from SDL2_ttf glyphs packed in an atlas, rect masks by scissor and mask
// graphics by stencil ("_StencilComp" 6 draws outside the mask instead).
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/desktop/GLResources.h"
#include "engine/backend/desktop/GLShader.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;
class Canvas;
class Graphic;
class Text;
struct UIDrawItem;

class GLCanvasRenderer {
public:
    using TextureLookup = std::function<unsigned(const std::shared_ptr<Texture>&)>;
    explicit GLCanvasRenderer(GLResources& res);
    ~GLCanvasRenderer();
    bool Init();
    void Draw(int width, int height, const TextureLookup& textureFor);

private:
    struct GlyphKey {
        const void* font;
        int size;
        bool bold;
        char32_t c;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        std::size_t operator()(const GlyphKey& k) const;
    };
    struct GlyphSlot {
        Rect uv;          // in the atlas, v from the bottom
        int w = 0, h = 0;  // pixels
        int ascent = 0;    // pixels above the baseline at the top of the bitmap
    };
    void DrawCanvas(Canvas& canvas, int width, int height, const TextureLookup& textureFor);
    void DrawGraphic(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor);
    void DrawText(Canvas& canvas, const UIDrawItem& item, Text& text);
    void ApplyStencil(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor);
    // Consecutive elements with the same texture and look go out in one draw.
    void Emit(const std::vector<GLVertex>& v, const std::vector<std::uint32_t>& idx, unsigned texture, float effect,
              bool alphaOnly);
    void Flush();
    void SetClip(bool clipped, int x, int y, int w, int h);
    const GlyphSlot* Glyph(const GlyphKey& key, void* face);
    Vec3 ToScreen(Canvas& canvas, const Vec3& world) const;

    GLResources& res_;
    GLShader shader_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<GlyphKey, GlyphSlot, GlyphKeyHash> glyphs_;
    int penX_ = 0, penY_ = 0, rowH_ = 0;
    std::vector<const Graphic*> activeStencils_;
    std::vector<GLVertex> batchV_;
    std::vector<std::uint32_t> batchI_;
    unsigned batchTexture_ = 0;
    float batchEffect_ = 0;
    bool batchAlphaOnly_ = false;
    bool clipOn_ = false;
    bool stencilOutside_ = false;
    int clip_[4] = {0, 0, 0, 0};
    int screenW_ = 1, screenH_ = 1;
};

}  // namespace engine
