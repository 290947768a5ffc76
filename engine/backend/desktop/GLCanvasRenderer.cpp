#include "engine/backend/desktop/GLCanvasRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/desktop/GLResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UIDrawItem.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UIMesh.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr float kInvisible = 0.004f;  // alpha at or below which nothing shows

// Positions arrive in the canvas's world space. A camera canvas lies at its
// plane's depth whatever its elements' own depth, so that elements drawn
// later in the same canvas pass the depth test against earlier ones.
constexpr const char* kUiVS = R"(
in vec3 a_pos; in vec3 a_normal; in vec2 a_uv; in vec4 a_color;
uniform mat4 u_viewProj; uniform int u_flat; uniform float u_planeZ;
out vec2 v_uv; out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_pos, 1.0);
    if (u_flat == 1) gl_Position.z = u_planeZ * gl_Position.w;
}
)";

// _Tint blends in by _TintStrength, _EffectAmount greys out, _Alpha scales
// opacity. Fragments at or below the clip alpha are dropped, so that they
// write no depth or (in a mask) no stencil. PLAIN leaves out the backdrop,
// tint and grey: a software rasteriser runs every path of a shader for every
// fragment, and most elements use none of them (with none, both give the same
// colour). UNTEXTURED also leaves out the white texture's fetch, and OPAQUE the
// drop, for a cover whose every fragment is opaque (drawn without blending).
constexpr const char* kUiFS = R"(
in vec2 v_uv; in vec4 v_color;
uniform sampler2D u_tex; uniform int u_alphaOnly; uniform float u_alpha; uniform float u_alphaClip;
#ifndef PLAIN
uniform float u_effect; uniform vec4 u_tint; uniform float u_tintStrength;
uniform int u_backdrop; uniform sampler2D u_backdropTex; uniform vec4 u_viewport;
uniform vec4 u_backdropTone; uniform float u_backdropVisible;
#endif
out vec4 o_color;
void main() {
#ifdef UNTEXTURED
    vec4 t = vec4(1.0);
#else
    vec4 t = texture(u_tex, v_uv);
#endif
    if (u_alphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.a);
    vec4 c = t * v_color;
#ifndef PLAIN
    if (u_backdrop == 1) {
        // The blurred picture behind, under the element's colour.
        vec3 b = texture(u_backdropTex, (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw).rgb;
        c = vec4(mix(b, u_backdropTone.rgb, u_backdropTone.a), u_backdropVisible * t.a);
    }
    c.rgb = mix(c.rgb, u_tint.rgb, clamp(u_tintStrength, 0.0, 1.0));
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey) * 0.7, clamp(u_effect, 0.0, 1.0));
#endif
    c.a *= u_alpha;
#ifndef OPAQUE
    if (c.a <= u_alphaClip) discard;
#endif
    o_color = c;
}
)";

Vec4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::size_t GLCanvasRenderer::GlyphKeyHash::operator()(const GlyphKey& k) const {
    return std::hash<const void*>()(k.font) ^ (std::hash<int>()(k.size) << 1) ^ (std::hash<char32_t>()(k.c) << 7) ^
           (k.bold ? 0x9e3779b9u : 0u);
}

GLCanvasRenderer::GLCanvasRenderer(GLResources& res) : res_(res) {}
GLCanvasRenderer::~GLCanvasRenderer() {
    if (atlasId_) glDeleteTextures(1, &atlasId_);
}

unsigned GLCanvasRenderer::AtlasTexture() {
    if (!atlasId_) {
        glGenTextures(1, &atlasId_);
        AllocateTargetTexture(atlasId_, kAtlasSize, kAtlasSize);
    }
    if (dirtyTop_ >= dirtyBottom_) return atlasId_;
    // Only the rows new glyphs went into, flipped to OpenGL's bottom-up order,
    // with the clear row above and below that filtering at a glyph's edge reads
    // (rows never written to are never sampled).
    dirtyTop_ = std::max(0, dirtyTop_ - 1);
    dirtyBottom_ = std::min(kAtlasSize, dirtyBottom_ + 1);
    const auto& px = atlas_->pixels();
    const std::size_t row = static_cast<std::size_t>(kAtlasSize) * 4;
    const int rows = dirtyBottom_ - dirtyTop_;
    atlasBand_.resize(row * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        std::memcpy(atlasBand_.data() + row * static_cast<std::size_t>(y),
                    px.data() + row * static_cast<std::size_t>(dirtyBottom_ - 1 - y), row);
    glBindTexture(GL_TEXTURE_2D, atlasId_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, kAtlasSize - dirtyBottom_, kAtlasSize, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    atlasBand_.data());
    dirtyTop_ = kAtlasSize;
    dirtyBottom_ = 0;
    ++atlasUploads_;
    return atlasId_;
}

bool GLCanvasRenderer::Init() {
    atlas_ = std::make_shared<Texture>("glyph atlas", kAtlasSize, kAtlasSize);
    blur_ = std::make_unique<GLBlur>(res_);
    return shader_.Build("ui", kUiVS, kUiFS) && plain_[0].Build("ui plain", kUiVS, kUiFS, "#define PLAIN\n") &&
           plain_[1].Build("ui untextured", kUiVS, kUiFS, "#define PLAIN\n#define UNTEXTURED\n") &&
           plain_[2].Build("ui cover", kUiVS, kUiFS, "#define PLAIN\n#define UNTEXTURED\n#define OPAQUE\n") &&
           blur_->Init();
}

Vec3 GLCanvasRenderer::ToScreen(Canvas& canvas, const Vec3& world) const { return canvas.WorldToScreenPoint(world); }

GLCanvasRenderer::Pass GLCanvasRenderer::OverlayPass(int width, int height) {
    Pass p;
    p.viewProj = glm::ortho(0.f, float(std::max(1, width)), 0.f, float(std::max(1, height)), -1e5f, 1e5f);
    return p;
}

GLCanvasRenderer::Look GLCanvasRenderer::LookOf(const Graphic& g) {
    Look look;
    const UIMaterialPtr& mat = g.material();
    if (!mat) return look;
    look.effect = mat->GetFloat("_EffectAmount", 0.f);
    look.alpha = mat->GetFloat("_Alpha", 1.f);
    Color tint;
    const bool hasTint = mat->TryGetColor("_Tint", tint);
    look.tint = hasTint ? tint : Color::White();
    look.tintStrength = mat->GetFloat("_TintStrength", hasTint ? 1.f : 0.f);
    return look;
}

void GLCanvasRenderer::BeginState() {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Pass& pass = pass_;
    if (pass.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(pass.flat && pass.writeDepth ? GL_TRUE : GL_FALSE);
    for (GLShader* shader : {&plain_[0], &plain_[1], &plain_[2], &shader_}) {
        shader->Use();
        shader->Set("u_viewProj", pass.viewProj);
        shader->Set("u_flat", pass.flat ? 1 : 0);
        shader->Set("u_planeZ", pass.planeZ);
        shader->Set("u_tex", 0);
    }
    shader_.Set("u_backdropTex", 1);
}

bool GLCanvasRenderer::IsPlain(const Look& look) {
    return !look.backdrop && look.tintStrength <= 0.f && look.effect <= 0.f;
}

int GLCanvasRenderer::CoverIndex(Canvas& canvas, const std::vector<UIDrawItem>& items, int width, int height) {
    for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k) {
        const UIDrawItem& item = items[static_cast<std::size_t>(k)];
        if (item.culled || item.clipped || !item.stencils.empty() || !item.graphic ||
            !item.graphic->isActiveAndEnabled() || item.multiplier.a < 1.f)
            continue;
        // Untextured images only: their texel is white, so the vertex colour is what shows.
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (!image || image->sprite() || image->backdropBlur() > 0.f) continue;
        const UIMaterialPtr& mat = image->material();
        if (mat && (mat->GetTexture("_MainTex") || LookOf(*image).alpha < 1.f ||
                    mat->GetColor("_Color", Color::White()).a < 1.f || mat->HasProperty("_StencilComp")))
            continue;
        UIMesh mesh;
        image->BuildMesh(mesh);
        if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) continue;
        // An upright rectangle on screen over every pixel, all of it opaque.
        Vec2 p[4];
        bool opaque = true;
        for (int i = 0; i < 4; ++i) {
            const UIVertex& u = mesh.vertices[static_cast<std::size_t>(i)];
            opaque = opaque && u.color.a >= 1.f;
            const Vec3 s = canvas.WorldToScreenPoint(Vec3(item.localToWorld * Vec4(u.position, 1.f)));
            p[i] = Vec2(s.x, s.y);
        }
        if (!opaque) continue;
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        constexpr float kEps = 1e-3f;
        bool upright = true;
        for (const Vec2& q : p)
            upright = upright && (std::abs(q.x - x0) < kEps || std::abs(q.x - x1) < kEps) &&
                      (std::abs(q.y - y0) < kEps || std::abs(q.y - y1) < kEps);
        // Every pixel's centre inside (a camera's projection leaves it a hair off the edges).
        constexpr float kCentre = 0.25f;
        if (!upright || x0 > kCentre || y0 > kCentre || x1 < float(width) - kCentre || y1 < float(height) - kCentre)
            continue;
        // Its two triangles share a diagonal, so that they fill the rectangle.
        const auto& ix = mesh.indices;
        int shared = 0, a = -1, b = -1;
        for (int i = 0; i < 3; ++i)
            for (int j = 3; j < 6; ++j)
                if (ix[std::size_t(i)] == ix[std::size_t(j)] && ix[std::size_t(i)] < 4) {
                    ++shared;
                    (a < 0 ? a : b) = static_cast<int>(ix[std::size_t(i)]);
                }
        if (shared != 2 || b < 0) continue;
        const bool diagonal = std::abs(p[a].x - p[b].x) > kEps && std::abs(p[a].y - p[b].y) > kEps;
        std::uint32_t used = 0;
        for (std::uint32_t i : ix) used |= i < 4 ? 1u << i : 0u;
        if (diagonal && used == 0xFu) return k;
    }
    return -1;
}

void GLCanvasRenderer::DrawCanvas(Canvas& canvas, const Pass& pass, const TextureLookup& textureFor,
                                  const std::vector<UIDrawItem>* items, std::size_t from) {
    pass_ = pass;
    BeginState();
    clipOn_ = false;
    glDisable(GL_SCISSOR_TEST);
    activeStencils_.clear();
    glDisable(GL_STENCIL_TEST);
    const bool given = items != nullptr;
    std::vector<UIDrawItem> built;
    if (!items) {
        built = canvas.BuildDrawList();
        items = &built;
    }
    for (std::size_t k = from; k < items->size(); ++k) {
        const UIDrawItem& item = (*items)[k];
        if (item.culled || !item.graphic || !item.graphic->isActiveAndEnabled()) continue;
        // Wholly see-through (a faded group, an invisible raycast catcher):
        // nothing to blend, and on a software rasteriser a full-screen one
        // costs as much as a visible one.
        if (item.multiplier.a <= kInvisible) continue;
        if (item.clipped) {
            // The clip rect is in the root canvas's local space.
            const Mat4 m = canvas.transform()->localToWorldMatrix();
            const Vec3 a = ToScreen(canvas, Vec3(m * Vec4(item.clipRect.x, item.clipRect.y, 0, 1)));
            const Vec3 b = ToScreen(canvas, Vec3(m * Vec4(item.clipRect.x + item.clipRect.width,
                                                          item.clipRect.y + item.clipRect.height, 0, 1)));
            const int x0 = int(std::floor(std::min(a.x, b.x))), y0 = int(std::floor(std::min(a.y, b.y)));
            const int x1 = int(std::ceil(std::max(a.x, b.x))), y1 = int(std::ceil(std::max(a.y, b.y)));
            SetClip(true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            SetClip(false, 0, 0, 0, 0);
        }
        ApplyStencil(canvas, item, textureFor);
        // The cover (CoverIndex's, when the caller passed its list): wholly
        // opaque, so nothing under it shows through a blend.
        coverNext_ = given && k == from;
        if (auto* text = dynamic_cast<Text*>(item.graphic))
            DrawText(canvas, item, *text);
        else
            DrawGraphic(canvas, item, textureFor);
    }
    coverNext_ = false;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void GLCanvasRenderer::SetClip(bool clipped, int x, int y, int w, int h) {
    const int want[4] = {x, y, w, h};
    if (clipped == clipOn_ && (!clipped || std::equal(want, want + 4, clip_))) return;
    Flush();
    clipOn_ = clipped;
    std::copy(want, want + 4, clip_);
    if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GLCanvasRenderer::Flush() {
    if (batchI_.empty()) return;
    const bool plain = IsPlain(batch_);
    const bool untextured = batch_.texture == res_.WhiteTexture();
    const bool opaque = plain && untextured && batch_.opaque;
    GLShader& shader = plain ? plain_[opaque ? 2 : untextured ? 1 : 0] : shader_;
    shader.Use();
    shader.Set("u_alphaOnly", batch_.alphaOnly ? 1 : 0);
    shader.Set("u_alpha", batch_.alpha);
    shader.Set("u_alphaClip", batch_.alphaClip);
    if (!plain) {
        shader_.Set("u_effect", batch_.effect);
        shader_.Set("u_tint", batch_.tint);
        shader_.Set("u_tintStrength", batch_.tintStrength);
        shader_.Set("u_backdrop", batch_.backdrop ? 1 : 0);
    }
    if (batch_.backdrop) {
        GLint vp[4] = {0, 0, 1, 1};
        glGetIntegerv(GL_VIEWPORT, vp);
        shader_.Set("u_viewport", Vec4(float(vp[0]), float(vp[1]), float(vp[2]), float(vp[3])));
        shader_.Set("u_backdropTone", batch_.backdropTone);
        shader_.Set("u_backdropVisible", batch_.backdropVisible);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch_.backdrop);
    }
    glActiveTexture(GL_TEXTURE0);
    // Glyphs added since the last draw reach the atlas texture once, here.
    if (atlasId_ && batch_.texture == atlasId_) AtlasTexture();
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    if (opaque) glDisable(GL_BLEND);
    res_.DrawCachedStream(drawSlot_++, batchV_, batchI_);
    if (opaque) glEnable(GL_BLEND);
    batchV_.clear();
    batchI_.clear();
}

void GLCanvasRenderer::ApplyStencil(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor) {
    std::vector<const Graphic*> wanted(item.stencils.begin(), item.stencils.end());
    const UIMaterialPtr& mat = item.graphic->material();
    const bool outside = mat && mat->HasProperty("_StencilComp") && int(mat->GetFloat("_StencilComp")) == 6;
    if (wanted.empty()) {
        if (!activeStencils_.empty()) {
            Flush();
            glDisable(GL_STENCIL_TEST);
            activeStencils_.clear();
        }
        return;
    }
    // The stencil test of what is queued must not change under it.
    if (wanted != activeStencils_ || outside != stencilOutside_) Flush();
    stencilOutside_ = outside;
    if (wanted != activeStencils_) {
        // Write each enclosing mask's shape, one level per mask.
        glEnable(GL_STENCIL_TEST);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        glDepthMask(GL_FALSE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        maskPass_ = true;
        for (std::size_t level = 0; level < wanted.size(); ++level) {
            glStencilFunc(GL_EQUAL, static_cast<GLint>(level), 0xFF);
            UIDrawItem maskItem = item;
            auto* g = const_cast<Graphic*>(wanted[level]);
            maskItem.graphic = g;
            maskItem.localToWorld = g->transform()->localToWorldMatrix();
            maskItem.multiplier = Color::White();
            DrawGraphic(canvas, maskItem, textureFor);
            Flush();
        }
        maskPass_ = false;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(depthWrites);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        activeStencils_ = wanted;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(outside ? GL_NOTEQUAL : GL_EQUAL, static_cast<GLint>(wanted.size()), 0xFF);
}

void GLCanvasRenderer::Emit(const std::vector<GLVertex>& v, const std::vector<std::uint32_t>& idx, const Look& wanted) {
    Look look = wanted;
    if (!look.texture) look.texture = res_.WhiteTexture();
    // A mask writes its shape where its sprite is (nearly) opaque, so a round
    // sprite gives a round window.
    if (maskPass_) look.alphaClip = 0.1f;
    if (!batchI_.empty() && !(look == batch_)) Flush();
    batch_ = look;
    const auto base = static_cast<std::uint32_t>(batchV_.size());
    batchV_.insert(batchV_.end(), v.begin(), v.end());
    for (std::uint32_t i : idx) batchI_.push_back(base + i);
}

void GLCanvasRenderer::DrawGraphic(Canvas& canvas, const UIDrawItem& item, const TextureLookup& textureFor) {
    UIMesh mesh;
    item.graphic->BuildMesh(mesh);
    if (mesh.indices.empty()) return;
    const UIMaterialPtr& material = item.graphic->material();
    const Color tone = material ? material->GetColor("_Color", Color::White()) : Color::White();
    const bool backdrop = !maskPass_ && item.graphic->backdropBlur() > 0.f;
    std::vector<GLVertex> v(mesh.vertices.size());
    float mostAlpha = 0.f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& u = mesh.vertices[i];
        const Vec3 world = Vec3(item.localToWorld * Vec4(u.position, 1.f));
        v[i] = {world, Vec3(0, 0, 1), u.uv, V4(Mul(Mul(u.color, item.multiplier), tone))};
        mostAlpha = std::max(mostAlpha, v[i].color.a);
    }
    std::shared_ptr<Texture> tex;
    if (auto* img = dynamic_cast<Image*>(item.graphic); img && img->sprite()) tex = img->sprite()->texture();
    const UIMaterialPtr& mat = item.graphic->material();
    if (!tex && mat) tex = mat->GetTexture("_MainTex");
    Look look = LookOf(*item.graphic);
    // Every fragment would be dropped (a colour faded out, an invisible tap
    // catcher): on a software rasteriser a full-screen one costs as much as a
    // visible one. (A backdrop's opacity does not come from the vertices.)
    if (!backdrop && mostAlpha * look.alpha < kInvisible) return;
    look.texture = tex ? textureFor(tex) : res_.WhiteTexture();
    look.opaque = coverNext_ && !maskPass_;
    if (const float strength = backdrop ? item.graphic->backdropBlur() : 0.f; strength > 0.f) {
        // What is drawn so far is the backdrop: blur it, then draw over it.
        Flush();
        const float pixelsPerUnit = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1.f;
        look.backdrop = blur_->BlurBackdrop(strength * pixelsPerUnit);
        BeginState();
        if (clipOn_) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip_[0], clip_[1], clip_[2], clip_[3]);
        }
        if (!activeStencils_.empty()) glEnable(GL_STENCIL_TEST);
        look.backdropTone = item.graphic->color();
        look.backdropVisible = item.multiplier.a;
        Emit(v, mesh.indices, look);
        Flush();
        return;
    }
    Emit(v, mesh.indices, look);
}

const GLCanvasRenderer::GlyphSlot* GLCanvasRenderer::Glyph(const GlyphKey& key, void* faceVoid) {
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    auto* face = static_cast<TTF_Font*>(faceVoid);
    if (!face) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(key.c), white);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    const int w = rgba->w, h = rgba->h;
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 0;
        penY_ += rowH_ + 1;
        rowH_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        // Full: start again; glyphs of this frame are packed anew. What is
        // queued still points into the old atlas, so it goes out first.
        Flush();
        glyphs_.clear();
        std::fill(atlas_->mutablePixels().begin(), atlas_->mutablePixels().end(), 0);
        penX_ = penY_ = rowH_ = 0;
        dirtyTop_ = 0;
        dirtyBottom_ = kAtlasSize;
    }
    auto& px = atlas_->mutablePixels();
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(px.data() + (static_cast<std::size_t>(penY_ + y) * kAtlasSize + penX_) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    atlas_->MarkChanged();
    dirtyTop_ = std::min(dirtyTop_, penY_);
    dirtyBottom_ = std::max(dirtyBottom_, penY_ + h);
    GlyphSlot slot;
    // Atlas rows run from the top; uploaded flipped, so v counts from the bottom.
    const float u0 = float(penX_) / kAtlasSize, u1 = float(penX_ + w) / kAtlasSize;
    const float vTop = 1.f - float(penY_) / kAtlasSize, vBottom = 1.f - float(penY_ + h) / kAtlasSize;
    slot.uv = Rect(u0, vBottom, u1 - u0, vTop - vBottom);
    slot.w = w;
    slot.h = h;
    slot.ascent = TTF_FontAscent(face);
    penX_ += w + 1;
    rowH_ = std::max(rowH_, h);
    return &glyphs_.emplace(key, slot).first->second;
}

const GLCanvasRenderer::GlyphSlot* GLCanvasRenderer::GlyphFor(const void* font, int px, bool bold, char32_t c,
                                                              void* face) {
    return Glyph(GlyphKey{font, px, bold, c}, face);
}

void GLCanvasRenderer::DrawText(Canvas& canvas, const UIDrawItem& item, Text& text) {
    const TextLayout& layout = text.layout();
    if (!layout.font || layout.glyphs.empty()) return;
    // Glyphs are rasterised at the size they take on screen, for sharp text.
    const float scale =
        std::max(0.01f, canvas.scaleFactor() * glm::length(Vec3(item.localToWorld[0])) /
                            std::max(1e-6f, glm::length(Vec3(canvas.transform()->localToWorldMatrix()[0]))));
    const int visible = text.visibleCharacterCount();
    const UIMaterialPtr& material = text.material();
    const Color tone = material ? material->GetColor("_Color", Color::White()) : Color::White();
    std::vector<GLVertex> v;
    std::vector<std::uint32_t> idx;
    for (const TextGlyph& g : layout.glyphs) {
        if (visible >= 0 && g.index >= visible) continue;
        const int px = std::max(1, int(std::lround(float(g.fontSize) * scale)));
        void* face = layout.font->Face(px, g.bold);
        const GlyphSlot* slot = Glyph(GlyphKey{layout.font.get(), px, g.bold, g.character}, face);
        if (!slot) continue;
        const float w = float(slot->w) / scale, h = float(slot->h) / scale, top = float(slot->ascent) / scale;
        const float x0 = g.origin.x, y1 = g.origin.y + top, x1 = x0 + w, y0 = y1 - h;
        const Color c = Mul(Mul(g.color, item.multiplier), tone);
        if (c.a <= kInvisible) continue;
        const auto base = static_cast<std::uint32_t>(v.size());
        const Vec3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        const Vec2 uvs[4] = {{slot->uv.x, slot->uv.y},
                             {slot->uv.x, slot->uv.y + slot->uv.height},
                             {slot->uv.x + slot->uv.width, slot->uv.y + slot->uv.height},
                             {slot->uv.x + slot->uv.width, slot->uv.y}};
        for (int k = 0; k < 4; ++k)
            v.push_back({Vec3(item.localToWorld * Vec4(corners[k], 1.f)), Vec3(0, 0, 1), uvs[k], V4(c)});
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    if (v.empty()) return;
    // A font material colours the glyphs with its "_Color" and its look.
    Look look = LookOf(text);
    // The atlas id, without an upload: the batch uploads new glyphs when it is drawn.
    look.texture = atlasId_ ? atlasId_ : AtlasTexture();
    look.alphaOnly = true;
    Emit(v, idx, look);
}

}  // namespace engine
