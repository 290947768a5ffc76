// GLCanvasRenderer: draws one interface canvas in its drawing order: images
// and other graphics from their meshes, texts from SDL2_ttf glyphs packed in
// an atlas, rect masks by scissor and mask graphics by stencil where the mask
// sprite is opaque ("_StencilComp" 6 draws outside the mask instead). A canvas
// of a camera is drawn in that camera's pass at its plane's depth, so that
// nearer 3D hides it; an overlay canvas is drawn over everything.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <cstdint>
#include <vector>

#include "engine/backend/desktop/GLBlur.h"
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
    // How a canvas is seen: its world space to clip space, and whether it is
    // depth-tested (and at which depth a camera canvas lies, in NDC).
    struct Pass {
        Mat4 viewProj{1.f};
        bool depthTest = false;
        bool flat = false;        // a screen-space camera canvas: on its plane
        bool writeDepth = false;  // (flat) for what the camera draws after it
        float planeZ = 0.f;
    };
    bool Init();
    // Call before the frame's first canvas: draws are matched with last frame's by their order.
    void BeginFrame() { drawSlot_ = 0; }
    // The overlay pass: screen pixels to clip space.
    static Pass OverlayPass(int width, int height);
    // `items`: the canvas's draw list when the caller found its cover in it
    // (CoverIndex); `from` is the cover, and the elements before it, which it
    // hides, are not drawn.
    void DrawCanvas(Canvas& canvas, const Pass& pass, const TextureLookup& textureFor,
                    const std::vector<UIDrawItem>* items = nullptr, std::size_t from = 0);
    // The last of `items` that hides everything drawn before it on a screen of
    // width x height: a plain, wholly opaque rectangle over all of it, neither
    // clipped nor masked. -1 when there is none.
    static int CoverIndex(Canvas& canvas, const std::vector<UIDrawItem>& items, int width, int height);
    // The glyph atlas and glyph lookup, shared with world texts.
    struct GlyphSlot {
        Rect uv;           // in the atlas, v from the bottom
        int w = 0, h = 0;  // pixels
        int ascent = 0;    // pixels above the baseline at the top of the bitmap
    };
    const GlyphSlot* GlyphFor(const void* font, int px, bool bold, char32_t c, void* face);
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    // The atlas's OpenGL texture, with every glyph packed so far: only the rows
    // new glyphs went into are uploaded, once for all the texts drawn with them.
    unsigned AtlasTexture();
    int atlasUploads() const { return atlasUploads_; }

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
    void DrawGraphic(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor);
    void DrawText(Canvas& canvas, const UIDrawItem& item, Text& text);
    void ApplyStencil(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor);
    // Consecutive elements with the same texture and look go out in one draw.
    struct Look {
        unsigned texture = 0;
        float effect = 0;
        float alpha = 1;
        Color tint{1, 1, 1, 1};
        float tintStrength = 0;
        bool alphaOnly = false;
        float alphaClip = 0.004f;
        unsigned backdrop = 0;  // a blurred backdrop texture, sampled at the fragment's place
        Color backdropTone{0, 0, 0, 0};
        float backdropVisible = 1;
        bool opaque = false;  // the cover: every fragment opaque, drawn without blending
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const Graphic& g);
    // Whether a look needs none of the backdrop, tint and grey (the plain shader serves).
    static bool IsPlain(const Look& look);
    // The blending, depth and shader state of the current pass.
    void BeginState();
    void Emit(const std::vector<GLVertex>& v, const std::vector<std::uint32_t>& idx, const Look& look);
    void Flush();
    void SetClip(bool clipped, int x, int y, int w, int h);
    const GlyphSlot* Glyph(const GlyphKey& key, void* face);
    Vec3 ToScreen(Canvas& canvas, const Vec3& world) const;

    GLResources& res_;
    GLShader shader_;
    GLShader plain_[3];  // textured, untextured (the white texture), the opaque cover
    std::unique_ptr<GLBlur> blur_;
    Pass pass_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<GlyphKey, GlyphSlot, GlyphKeyHash> glyphs_;
    int penX_ = 0, penY_ = 0, rowH_ = 0;
    unsigned atlasId_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;  // atlas rows (from the top) not uploaded yet
    std::vector<std::uint8_t> atlasBand_;
    int atlasUploads_ = 0;
    std::size_t drawSlot_ = 0;
    std::vector<const Graphic*> activeStencils_;
    std::vector<GLVertex> batchV_;
    std::vector<std::uint32_t> batchI_;
    Look batch_;
    bool maskPass_ = false;
    bool coverNext_ = false;  // the element being drawn is the cover
    bool clipOn_ = false;
    bool stencilOutside_ = false;
    int clip_[4] = {0, 0, 0, 0};
};

}  // namespace engine
