/*
 * Draws a whole frame into the framebuffer that is bound on entry: cameras first, those with
 * render textures leading, then overlay canvases. Init must succeed once with the OpenGL context
 * current; until it does, Draw only clears to black. For a camera, DrawCamera stores the matrices
 * and lights as members, lists what is visible, sorts it, and draws opaque things, decals,
 * transparent things and particles in that order. The drawing helpers rely on those members and on
 * the blend and depth state the current pass has set, so they work only inside a camera's pass.
 * FindCover runs first, so that work hidden by an opaque full-screen interface element is skipped.
 */
#include "engine/backend/desktop/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/desktop/GLCanvasRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

// [SECTION] shaders

// INSTANCED: each instance brings its own model matrix. SKINNED: each vertex
// follows up to four bones (u_bones: from the mesh's bind space to the
// renderer's space), weighed as the CPU's skinning does: bones past
// u_boneCount do not count, the rest are scaled to a whole, none leaves the
// vertex where it is; the normal is normalised per vertex, and the mesh's
// vertex colours are not used.
constexpr const char* kMeshVS = R"(
in vec3 a_pos; in vec3 a_normal; in vec2 a_uv; in vec4 a_color;
#ifdef INSTANCED
in mat4 a_model;
#define MODEL a_model
#else
uniform mat4 u_model;
#define MODEL u_model
#endif
#ifdef SKINNED
in vec4 a_bones; in vec4 a_weights;
uniform mat4 u_bones[MAX_BONES]; uniform int u_boneCount;
#endif
uniform mat4 u_view; uniform mat4 u_proj; uniform vec4 u_mainST;
out vec3 v_world; out vec3 v_normal; out vec2 v_uv; out vec4 v_color;
void main() {
    vec3 pos = a_pos;
    vec3 normal = a_normal;
    v_color = a_color;
#ifdef SKINNED
    mat4 skin = mat4(0.0);
    float total = 0.0;
    for (int k = 0; k < 4; ++k) {
        int b = int(a_bones[k] + 0.5);
        float wt = a_weights[k];
        if (wt <= 0.0 || b < 0 || b >= u_boneCount) continue;
        skin += u_bones[b] * wt;
        total += wt;
    }
    if (total > 0.0) {
        skin = skin * (1.0 / total);
        pos = (skin * vec4(a_pos, 1.0)).xyz;
        vec3 n = mat3(skin) * a_normal;
        if (length(n) > 1e-12) normal = normalize(n);
    }
    v_color = vec4(1.0);
#endif
    vec4 w = MODEL * vec4(pos, 1.0);
    v_world = w.xyz;
    v_normal = mat3(MODEL) * normal;
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    gl_Position = u_proj * u_view * w;
}
)";

// _Color and the vertex colour multiply the texture; _Tint blends in by
// _TintStrength; _EffectAmount greys the result out; _Alpha scales opacity;
// _WorldYCutoff hides everything below a world height. Built in variants:
// LIT adds the lights, CLIP the cut-off and the alpha clip, whose discard
// would keep the software rasteriser from testing depth early for opaque
// things.
constexpr const char* kMeshFS = R"(
in vec3 v_world; in vec3 v_normal; in vec2 v_uv; in vec4 v_color;
uniform sampler2D u_tex;
uniform vec4 u_color; uniform vec4 u_tint; uniform float u_tintStrength;
uniform float u_alpha; uniform float u_effect; uniform float u_cutoffY; uniform int u_useCutoff;
uniform vec3 u_ambient; uniform int u_lightCount;
uniform vec4 u_lightPos[4]; uniform vec4 u_lightColor[4];
uniform float u_alphaClip;
out vec4 o_color;
void main() {
#ifdef CLIP
    if (u_useCutoff == 1 && v_world.y < u_cutoffY) discard;
#endif
    vec4 c = texture(u_tex, v_uv) * u_color * v_color;
    c.rgb = mix(c.rgb, u_tint.rgb, clamp(u_tintStrength, 0.0, 1.0));
#ifdef LIT
    {
        vec3 n = normalize(v_normal);
        vec3 light = u_ambient;
        for (int i = 0; i < 4; ++i) {
            if (i >= u_lightCount) break;
            vec3 l;
            float atten = 1.0;
            if (u_lightPos[i].w == 0.0) {
                l = -u_lightPos[i].xyz;
            } else {
                vec3 d = u_lightPos[i].xyz - v_world;
                float dist = length(d);
                l = d / max(dist, 0.0001);
                atten = clamp(1.0 - dist / max(u_lightPos[i].w, 0.0001), 0.0, 1.0);
            }
            light += u_lightColor[i].rgb * max(dot(n, normalize(l)), 0.0) * atten;
        }
        c.rgb *= light;
    }
#endif
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey) * 0.7, clamp(u_effect, 0.0, 1.0));
    c.a *= u_alpha;
#ifdef CLIP
    if (c.a <= u_alphaClip) discard;
#endif
    o_color = c;
}
)";

// Projects each vertex twice: into the camera's clip space, so that the decal lands on the same
// pixels as the mesh, and into the projector's clip space, which the fragment shader uses to look
// up the cookie.
constexpr const char* kDecalVS = R"(
in vec3 a_pos; in vec3 a_normal; in vec2 a_uv; in vec4 a_color;
uniform mat4 u_model; uniform mat4 u_view; uniform mat4 u_proj; uniform mat4 u_projector;
out vec4 v_proj;
void main() {
    vec4 w = u_model * vec4(a_pos, 1.0);
    v_proj = u_projector * w;
    gl_Position = u_proj * u_view * w;
}
)";

// Keeps only fragments inside the projector's -1..1 cube and maps the square to texture
// coordinates: p.x of -0.5 reads u = 0.25. The division by w has to be done per fragment, as the
// interpolated value is still homogeneous. Points behind a perspective projector come out with z
// above 1 after the division, so the same test drops them.
constexpr const char* kDecalFS = R"(
in vec4 v_proj;
uniform sampler2D u_cookie; uniform vec4 u_color;
out vec4 o_color;
void main() {
    vec3 p = v_proj.xyz / v_proj.w;
    if (any(lessThan(p, vec3(-1.0))) || any(greaterThan(p, vec3(1.0)))) discard;
    vec4 c = texture(u_cookie, p.xy * 0.5 + 0.5) * u_color;
    if (c.a <= 0.004) discard;
    o_color = c;
}
)";

// [SECTION] material helpers

bool IsTransparent(const Renderer& r) {
    // A renderer without a material counts as opaque. The answer decides which list DrawCamera
    // puts the renderer in, whether its back faces are culled and whether its shader may discard,
    // so these three stay in step by all asking here.
    const MaterialPtr m = r.sharedMaterial();
    if (!m) return false;
    // From 3000 up the queue alone decides; below it the shader's name and then the resolved alpha
    // can still make the renderer transparent.
    if (m->renderQueue() >= 3000) return true;
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function.
    const std::string& s = m->shader() ? m->shader()->name() : std::string();
    // The words match anywhere in the name, with case: "Mobile/Particles/Additive" is caught by
    // "Particle".
    for (const char* word : {"Transparent", "Fade", "Sprite", "Particle", "UI", "Additive"})
        if (s.find(word) != std::string::npos) return true;
    // Resolved through the renderer and not read from the material, so a renderer being faded
    // moves to the transparent pass as soon as its alpha falls below 0.999.
    if (auto a = r.ResolveFloat("_Alpha"); a && *a < 0.999f) return true;
    if (auto c = r.ResolveColor("_Color"); c && c->a < 0.999f) return true;
    return false;
}

// Chooses the LIT shader variant. Without a material or shader the result is unlit, so such a
// thing shows its plain colour whatever the scene's lights are.
bool IsLit(const Material* m) {
    if (!m || !m->shader()) return false;
    const std::string& s = m->shader()->name();
    return s.find("Unlit") == std::string::npos && s.find("UI") == std::string::npos &&
           s.find("Sprite") == std::string::npos && s.find("Particle") == std::string::npos;
}

// Channels keep their order, so x to w in the shaders are red, green, blue and alpha.
Vec4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// True when every corner of the box is beyond one and the same side of the
// view volume in clip space, so that nothing of it can show.
bool OutsideView(const Mat4& viewProj, const Bounds& b) {
    // One bit for each of the six sides, and a bit survives only if all eight corners are beyond
    // that side. Corners giving 2 and 10 leave 2, so the box is outside. Corners giving 1 and 2
    // leave 0, since the box may span the view. The test errs towards drawing: a box past a corner
    // of the view can be kept though it does not show.
    unsigned all = 0x3F;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the signs, so i = 5 is the corner at +x, -y, +z.
        const Vec3 corner = b.center + b.extents * Vec3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f);
        const Vec4 c = viewProj * Vec4(corner, 1.f);
        // Compared with w instead of divided by it, so corners at or behind the eye, where w is
        // zero or negative, need no special case.
        const unsigned out = (c.x < -c.w ? 1u : 0u) | (c.x > c.w ? 2u : 0u) | (c.y < -c.w ? 4u : 0u) |
                             (c.y > c.w ? 8u : 0u) | (c.z < -c.w ? 16u : 0u) | (c.z > c.w ? 32u : 0u);
        all &= out;
        // No side is shared by the corners seen so far, and further corners can only clear bits.
        if (!all) return false;
    }
    return true;
}

}  // namespace

// [SECTION] frame

namespace {
// The camera a canvas is drawn through: a screen-space camera canvas's own
// camera when it draws; null for overlays (and camera canvases without one).
Camera* CanvasCamera(const Canvas& canvas) {
    // World canvases also give null here, so callers must test for WorldSpace themselves before
    // taking null to mean an overlay.
    if (canvas.renderMode != Canvas::RenderMode::ScreenSpaceCamera) return nullptr;
    auto* cam = dynamic_cast<Camera*>(canvas.worldCamera());
    // With its camera disabled, a camera canvas gets null and is therefore drawn by Draw's overlay
    // loop instead of vanishing.
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}
}  // namespace

GLRenderer::GLRenderer() = default;
// Deletes OpenGL objects, so the context they were made in must still be current.
GLRenderer::~GLRenderer() {
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    for (auto& [_, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
}

bool GLRenderer::Init() {
    // glGetString gives null without a current context, hence the check before the search. Version
    // strings of OpenGL ES contexts contain "OpenGL ES", which is what tells the two dialects
    // apart.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    GLShader::SetES(version && std::strstr(version, "OpenGL ES") != nullptr);
    // The 3D shaders are built when first drawn with: a start-up screen of
    // interface alone shows without waiting for them.
    decal_.Defer("decal", kDecalVS, kDecalFS);
    // The index is a set of bits: 1 lit, 2 clip, 4 instanced, 8 skinned. Variant 6, for example,
    // is clipped and instanced. ApplyMaterial builds the same bits and ApplyPlain asks for 2
    // outright, so a change of their meaning must be made in all three places, and in ApplyCamera,
    // which tests bit 1.
    for (int v = 0; v < kMeshVariants; ++v) {
        const std::string defines =
            std::string((v & 1) ? "#define LIT\n" : "") + ((v & 2) ? "#define CLIP\n" : "") +
            ((v & 4) ? "#define INSTANCED\n" : "") +
            ((v & 8) ? "#define SKINNED\n#define MAX_BONES " + std::to_string(kMaxBones) + "\n" : "");
        meshVariants_[v].Defer("mesh", kMeshVS, kMeshFS, defines);
    }
    // The canvas renderer works on the same GLResources as the 3D drawing.
    canvas_ = std::make_unique<GLCanvasRenderer>(res_);
    // Captures this, so the renderer must stay at one address for as long as the function is held.
    textureFor_ = [this](const std::shared_ptr<Texture>& t) { return TextureFor(t); };
    // Success depends on the interface shaders alone, since the mesh and decal shaders are only
    // deferred above.
    ready_ = canvas_->Init();
    if (!ready_) Log::Error("gl", "renderer shaders failed; frames stay blank");
    return ready_;
}

// Never gives 0 as long as the white texture exists. White multiplies as one, so a thing without a
// usable texture shows its colour unchanged.
unsigned GLRenderer::TextureFor(const std::shared_ptr<Texture>& t) {
    if (!t) return res_.WhiteTexture();
    // A camera's render texture is drawn into by OpenGL: use its colour buffer.
    if (auto it = targets_.find(t.get()); it != targets_.end()) return it->second.color;
    // A zero id means there is no OpenGL texture to use for it, and white stands in.
    const unsigned id = res_.TextureId(t);
    return id ? id : res_.WhiteTexture();
}

// Gives the framebuffer for a render texture, making it on first use and giving it new storage
// when the size changes. The key is the address as a Texture pointer, because TextureFor searches
// with that type. It leaves the screen's framebuffer bound when it had to build, so the caller
// must bind the target after the call.
GLRenderer::Target& GLRenderer::TargetFor(RenderTexture& rt) {
    Target& t = targets_[static_cast<const Texture*>(&rt)];
    // A size of zero or less becomes one pixel, so that storage can be allocated.
    const int w = std::max(1, rt.width()), h = std::max(1, rt.height());
    if (t.fbo && t.w == w && t.h == h) return t;
    // The names are generated once and kept when the size changes; only the storage behind them is
    // replaced, so the colour texture's id stays the same.
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.w = w;
    t.h = h;
    AllocateTargetTexture(t.color, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // The stencil part is needed because canvases drawn into this target use stencil for their
    // mask graphics.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // An incomplete target is only logged. It is still returned and its size is stored, so the
    // message comes once per size and not every frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("gl", Str("render texture '", rt.name(), "' is incomplete"));
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    return t;
}

// Draws one frame. The order matters: render textures before the cameras that may show them, the
// cover search before any drawing, overlays at the end.
void GLRenderer::Draw(int width, int height) {
    // The screen is whatever framebuffer the backend bound (the window's canvas box).
    GLint screen = 0;
    // Asked afresh every frame, since TargetFor and DrawCamera come back to this framebuffer after
    // drawing into others.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    screenFbo_ = static_cast<unsigned>(screen);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise a
    // leftover scissor would leave part of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The clear has already happened, so a failed start shows black and not stale pixels.
    if (!ready_) return;
    // Must come before any DrawCanvas of the frame, including those made for render textures.
    canvas_->BeginFrame();
    // Cameras with a render texture first, so that screens can show what they see.
    auto cameras = RenderRegistry::cameras();
    // Stable, so cameras keep their registry order within each of the two groups.
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture != nullptr; });
    // One list serves the whole frame: the cover search, the cameras and the overlay loop all read
    // it.
    canvases_ = Canvas::ActiveCanvases();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [](Camera* c) { return !c || !c->isActiveAndEnabled(); }),
                  cameras.end());
    // Needs canvases_ filled and the inactive cameras removed, since it must not choose a camera
    // that will not draw.
    FindCover(cameras, width, height);
    // Cameras drawing to the screen under the cover are skipped: all they draw is hidden.
    bool hidden = cover_.canvas != nullptr;
    // With screen cameras A, B, C and the cover in a canvas of B, A is skipped and B and C are
    // drawn. With the cover in an overlay firstShown is null, which matches no camera, so all
    // screen cameras are skipped. Cameras with a render texture draw in either case, as their
    // picture may be used elsewhere.
    for (Camera* c : cameras) {
        if (c == cover_.firstShown) hidden = false;
        if (!hidden || c->targetTexture) DrawCamera(*c, width, height);
    }
    // Overlays last, over every camera, in their sorting order.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(0, 0, width, height);
    const GLCanvasRenderer::Pass overlay = GLCanvasRenderer::OverlayPass(width, height);
    // True only when the cover lies in an overlay. A cover in a camera's canvas hides no overlay,
    // since overlays come after the cameras.
    bool overlayHidden = cover_.canvas && !cover_.firstShown;
    for (Canvas* c : canvases_) {
        if (c->renderMode == Canvas::RenderMode::WorldSpace || CanvasCamera(*c)) continue;
        if (c == cover_.canvas) {
            overlayHidden = false;
            // Passes on the draw list built by FindCover, so it is not built a second time, and
            // starts at the cover itself.
            canvas_->DrawCanvas(*c, overlay, textureFor_, &cover_.items, cover_.index);
        } else if (!overlayHidden) {
            canvas_->DrawCanvas(*c, overlay, textureFor_);
        }
    }
    // Both hold plain pointers to canvases, which may be gone by the next frame.
    canvases_.clear();
    cover_ = {};
    // Counted before the test, so the first collection comes at frame 300; at 60 frames a second
    // that is one every five seconds.
    if (++frame_ % 300 == 0) res_.Collect();
}

// Looks from the last thing drawn backwards, because the last cover hides the most. It fills
// cover_: canvas null when there is none, and firstShown null when the cover is in an overlay.
void GLRenderer::FindCover(const std::vector<Camera*>& cameras, int width, int height) {
    cover_ = {};
    // Leaves cover_ untouched unless the canvas has a cover, so a failed search cannot leave a
    // half-filled one. The list is moved into cover_ to be drawn from later.
    auto search = [&](Canvas& canvas) {
        std::vector<UIDrawItem> items = canvas.BuildDrawList();
        const int k = GLCanvasRenderer::CoverIndex(canvas, items, width, height);
        if (k < 0) return false;
        cover_.canvas = &canvas;
        cover_.items = std::move(items);
        cover_.index = static_cast<std::size_t>(k);
        return true;
    };
    // The last overlay with one hides every camera's picture.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if ((*it)->renderMode != Canvas::RenderMode::WorldSpace && !CanvasCamera(**it) && search(**it)) return;
    // Else the last camera drawing the whole screen afresh (its depth cleared,
    // so that nothing drawn before tests against its canvas) with one in a
    // canvas of its own hides the cameras before it.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera& cam = **it;
        // A camera that clears depth but not colour still qualifies, because the cover paints over
        // the colours left by the cameras before it.
        if (cam.targetTexture || cam.clearFlags == CameraClearFlags::Nothing) continue;
        const Rect px = cam.pixelRect();
        // The viewport must reach all four edges. On a screen 1920 wide, a camera at x = 0 with
        // width 960 ends at 960 and is passed over, as earlier pictures show beside it.
        if (px.x > 0.f || px.y > 0.f || px.x + px.width < float(width) || px.y + px.height < float(height)) continue;
        for (Canvas* c : canvases_)
            if (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && CanvasCamera(*c) == &cam && search(*c)) {
                // The cover belongs to this camera's own pass, so drawing has to start again with
                // this camera and not after it.
                cover_.firstShown = &cam;
                return;
            }
    }
}

// Draws all that one camera sees into its render texture or the screen. On return depth writing is
// on, and blending, depth test and culling are off, which is what the next camera and the overlays
// start from.
void GLRenderer::DrawCamera(Camera& camera, int screenW, int screenH) {
    int tw = screenW, th = screenH;
    if (camera.targetTexture) {
        // May change the bound framebuffer while building, hence the bind that follows.
        Target& t = TargetFor(*camera.targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        tw = t.w;
        th = t.h;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    }
    const Rect px = camera.pixelRect();
    const int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
    // Rounded to the nearest pixel, then kept between one pixel and the target's size: a width of
    // 0.2 becomes 0 and is raised to 1.
    const int w = std::clamp(static_cast<int>(px.width + 0.5f), 1, tw),
              h = std::clamp(static_cast<int>(px.height + 0.5f), 1, th);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear. Without the scissor, a camera covering half the screen
    // would wipe the other half as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // With depth writing off, glClear would leave the depth buffer as it was.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor;
            // On the screen alpha is forced to 1. A render texture keeps the background's alpha,
            // so that it can be shown with see-through parts.
            glClearColor(bg.r, bg.g, bg.b, camera.targetTexture ? bg.a : 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    // The view, projection and eye are read by ApplyCamera, DrawCameraCanvas and DrawDecals, so
    // they must be in place before anything of this camera is drawn.
    view_ = camera.worldToCameraMatrix();
    proj_ = camera.projectionMatrix();
    eye_ = camera.transform()->position();

    // Lights of the scene, up to four, for the lit materials.
    lightCount_ = 0;
    for (Light* l : RenderRegistry::lights()) {
        // The first four active lights in registry order count; later ones are ignored, whatever
        // their distance or strength.
        if (!l || !l->isActiveAndEnabled() || lightCount_ >= 4) continue;
        const Vec3 pos = l->type == LightType::Directional ? l->direction() : l->transform()->position();
        const Color c = l->color;
        // The shader tells the kinds apart by w: zero means that xyz is a direction, anything else
        // is the range of a light at that position. The floor of 0.01 keeps a light of range 0
        // from being read as directional. With range 10, a surface 4 away gets 1 - 4/10 = 0.6 of
        // the light.
        lightPos_[lightCount_] = Vec4(pos, l->type == LightType::Directional ? 0.f : std::max(l->range, 0.01f));
        // Intensity scales the w part too, but the shader reads only the rgb.
        lightColor_[lightCount_] = Vec4(c.r, c.g, c.b, 1) * l->intensity;
        ++lightCount_;
    }
    const Color amb = RenderSettings::ambientLight();
    ambient_ = Vec3(amb.r, amb.g, amb.b);
    // Variants not built yet get the camera's values when they are (MeshVariant).
    for (int v = 0; v < kMeshVariants; ++v)
        if (meshVariants_[v].built()) ApplyCamera(v);

    // Kept between frames, so that listing allocates nothing once warm.
    std::vector<Item>& opaque = opaque_;
    std::vector<Item>& transparent = transparent_;
    opaque.clear();
    transparent.clear();
    const Mat4 viewProj = proj_ * view_;
    for (Renderer* r : RenderRegistry::RenderersFor(camera)) {
        // The registry's list can hold null entries and renderers not visible at the moment; both
        // are left out here, so the drawing code need not check again.
        if (!r || !r->isVisible()) continue;
        // Meshes wholly outside the view cost the rasteriser their vertices for nothing.
        if (dynamic_cast<MeshRenderer*>(r) && OutsideView(viewProj, r->bounds())) continue;
        // Measured to the centre of the bounds, so for a large object it can differ much from the
        // distance to its nearest surface.
        const float d = glm::length(r->bounds().center - eye_);
        // Without a material the item takes queue 2000, before the 3000 given to canvases and
        // texts.
        const MaterialPtr m = r->sharedMaterial();
        Item item{r, nullptr, d, IsTransparent(*r), m ? m->renderQueue() : 2000, r->sortingOrder, nullptr, {}};
        (item.transparent ? transparent : opaque).push_back(item);
    }
    // The camera's canvases go with the transparent things, at their plane's
    // distance; world canvases are drawn by every camera that sees their layer.
    for (Canvas* c : canvases_) {
        // A camera canvas whose camera is not drawing gives null here, matches no camera, and is
        // left to the overlay loop in Draw.
        const bool mine = c->renderMode == Canvas::RenderMode::WorldSpace ? camera.DrawsLayer(c->gameObject()->layer())
                                                                          : CanvasCamera(*c) == &camera;
        if (!mine) continue;
        const float d = c->renderMode == Canvas::RenderMode::WorldSpace ? glm::length(c->transform()->position() - eye_)
                                                                        : c->planeDistance;
        // Canvases share queue 3000 with world texts, so among them sorting order decides first
        // and distance second.
        transparent.push_back(Item{nullptr, c, d, true, 3000, c->sortingOrder, nullptr, {}});
    }
    for (WorldText* t : WorldText::Active())
        if (camera.DrawsLayer(t->gameObject()->layer()) && !t->text().empty())
            transparent.push_back(
                Item{nullptr, nullptr, glm::length(t->transform()->position() - eye_), true, 3000, 0, t, {}});
    // Opaque by state (so that copies of one mesh and material go out as one
    // instanced draw), then front to back, so that hidden fragments fail the
    // depth test early.
    for (Item& i : opaque) i.batch = InstanceKey(*i.renderer);
    // Items with an empty key all compare equal on mesh and material, so they stay together in
    // their queue and go front to back. std::less is used because plain < gives no dependable
    // order for pointers to unrelated objects.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.batch.mesh != b.batch.mesh) return std::less<const void*>()(a.batch.mesh, b.batch.mesh);
        if (a.batch.material != b.batch.material) return std::less<const void*>()(a.batch.material, b.batch.material);
        return a.distance < b.distance;
    });
    // Far things come first so that nearer ones blend over them, but only within one queue and
    // sorting order. Two items of order 0 at distances 10 and 5 are drawn in that sequence, and
    // one of order 1 follows both even at distance 20.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });

    glEnable(GL_DEPTH_TEST);
    // Fragments at an equal depth pass, so surfaces lying in one plane are drawn over one another
    // in list order.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the engine's meshes wind clockwise seen from the front
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Walks the sorted list run by run. If items 4 to 6 share a key, end becomes 7 and the run has
    // length 3, which is drawn instanced if it reaches kMinInstances and singly otherwise.
    for (std::size_t i = 0; i < opaque.size();) {
        std::size_t end = i + 1;
        // An empty key equals other empty keys, so without this test unrelated renderers would be
        // joined into one run.
        if (opaque[i].batch.mesh)
            while (end < opaque.size() && opaque[end].batch == opaque[i].batch) ++end;
        if (end - i >= kMinInstances)
            DrawInstanced(opaque, i, end);
        else
            for (std::size_t k = i; k < end; ++k) DrawItem(opaque[k], camera);
        i = end;
    }
    // SetCulling may have left culling on after the last mesh, and the passes below need both
    // sides drawn.
    glDisable(GL_CULL_FACE);
    // Decals need the finished opaque depth to test against, and must come before transparent
    // things so that those blend over them.
    DrawDecals(opaque, camera);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up properly: alpha 0.5 over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1. With GL_SRC_ALPHA for alpha too it would fall to 0.75 and leave a
    // hole in a render texture.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things still test depth but do not write it, so one of them cannot cut out
    // another drawn later.
    glDepthMask(GL_FALSE);
    // A canvas tests depth only when something is in the depth buffer, and
    // writes it only when something drawn after it will test it: the
    // software rasteriser pays for both on every pixel of the canvas.
    bool depthHeld = !opaque.empty() || camera.clearFlags == CameraClearFlags::Nothing;
    // Particles are drawn after the whole list, so a live one counts as something later for every
    // canvas. The conditions have to match those in DrawParticles.
    const bool particles = std::any_of(RenderRegistry::particleSystems().begin(),
                                       RenderRegistry::particleSystems().end(), [&](ParticleSystem* ps) {
                                           return ps && ps->isActiveAndEnabled() &&
                                                  camera.DrawsLayer(ps->gameObject()->layer()) &&
                                                  !ps->particles().empty();
                                       });
    for (std::size_t k = 0; k < transparent.size(); ++k) {
        const Item& i = transparent[k];
        if (i.canvas) {
            // Only 3D is held back by it; canvases after it go by sorting order.
            const bool later = particles || std::any_of(transparent.begin() + std::ptrdiff_t(k) + 1, transparent.end(),
                                                        [](const Item& t) { return t.canvas == nullptr; });
            if (i.canvas == cover_.canvas)
                DrawCameraCanvas(*i.canvas, depthHeld, later, &cover_.items, cover_.index);
            else
                DrawCameraCanvas(*i.canvas, depthHeld, later);
            // Once a canvas has written depth, the canvases after it must test. With no opaque
            // things and the list canvas A, sprite, canvas B: A writes without testing, the sprite
            // tests against A, and B tests but does not write, unless particles follow.
            depthHeld = depthHeld || later;
            continue;
        }
        if (i.text) {
            DrawWorldText(*i.text);
            continue;
        }
        DrawItem(i, camera);
    }
    // Comes after all sorted transparent things, whatever the distances; only the depth test puts
    // particles behind something.
    DrawParticles(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

// Draws a canvas inside the transparent pass of the current camera. Items is null except for the
// cover's canvas, where drawing starts at element from.
void GLRenderer::DrawCameraCanvas(Canvas& canvas, bool depthTest, bool writeDepth, const std::vector<UIDrawItem>* items,
                                  std::size_t from) {
    GLCanvasRenderer::Pass pass;
    pass.viewProj = proj_ * view_;
    pass.depthTest = depthTest;
    pass.writeDepth = writeDepth;
    // A world canvas skips this and keeps flat false, so its depth comes from where its elements
    // stand in the world.
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
        // The canvas lies on its plane: nearer 3D hides it, farther 3D is hidden.
        const Vec4 clip = proj_ * Vec4(0, 0, canvas.planeDistance, 1);
        pass.flat = true;
        pass.planeZ = clip.w != 0.f ? clip.z / clip.w : 0.f;
    }
    // The canvas renderer sets blending and depth for itself, so the items after it depend on the
    // state put back below.
    canvas_->DrawCanvas(canvas, pass, textureFor_, items, from);
    // Back to the state of the transparent pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Gives one shader variant the current camera's matrices and, if it is lit, its lights. Uniforms
// stay with their program, so once per camera is enough for all draws with that variant.
void GLRenderer::ApplyCamera(int v) {
    // Fixed names, so no string is put together for each light and camera.
    static const char* const kPos[4] = {"u_lightPos[0]", "u_lightPos[1]", "u_lightPos[2]", "u_lightPos[3]"};
    static const char* const kColor[4] = {"u_lightColor[0]", "u_lightColor[1]", "u_lightColor[2]", "u_lightColor[3]"};
    GLShader& sh = meshVariants_[v];
    // Uniforms go to the program in use, so this has to come before the values.
    sh.Use();
    sh.Set("u_view", view_);
    sh.Set("u_proj", proj_);
    if ((v & 1) == 0) return;
    // Slots past lightCount_ may still hold an earlier camera's lights; the shader stops at
    // u_lightCount and does not read them.
    for (int i = 0; i < lightCount_; ++i) {
        sh.Set(kPos[i], lightPos_[i]);
        sh.Set(kColor[i], lightColor_[i]);
    }
    sh.Set("u_lightCount", lightCount_);
    sh.Set("u_ambient", ambient_);
}

// Gives a variant ready to draw with. One built in the middle of a camera was passed over by the
// loop in DrawCamera, so it gets its camera values here; from the next camera on that loop keeps
// it up to date.
GLShader& GLRenderer::MeshVariant(int v) {
    if (!meshVariants_[v].built()) ApplyCamera(v);  // builds it, in the camera being drawn
    return meshVariants_[v];
}

// Sets up an unlit draw of vertex colours times one texture, used by world texts and particles.
// ApplyMaterial can use the same program and leaves its values there, so the tint, effect, alpha
// and cut-off are put back to neutral each time.
void GLRenderer::ApplyPlain(const Color& color, unsigned texture, const Mat4& model) {
    GLShader& sh = MeshVariant(2);  // unlit, clipped
    sh.Use();
    sh.Set("u_model", model);
    sh.Set("u_color", color);
    sh.Set("u_tint", Color::White());
    sh.Set("u_tintStrength", 0.f);
    sh.Set("u_alpha", 1.f);
    sh.Set("u_effect", 0.f);
    sh.Set("u_useCutoff", 0);
    sh.Set("u_mainST", Vec4(1, 1, 0, 0));
    // Drops fragments that are practically invisible: of 8-bit alphas, 1/255 (about 0.0039) is
    // discarded and 2/255 is kept.
    sh.Set("u_alphaClip", 0.004f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    sh.Set("u_tex", 0);
}

void GLRenderer::DrawWorldText(const WorldText& text) {
    const TextLayout& layout = text.layout();
    // No font or no glyphs means nothing to draw.
    if (!layout.font || layout.glyphs.empty()) return;
    // Glyphs come from the interface's atlas at their layout size; the quads
    // are in font pixels, scaled to local units.
    const float unit = text.characterSize();
    std::vector<GLVertex> v;
    std::vector<std::uint32_t> idx;
    for (const TextGlyph& g : layout.glyphs) {
        // The atlas is asked for sizes from 1 to 256 pixels, and k scales the quad back to the
        // wanted size: a glyph of size 512 is made at 256 and drawn with k = 2.
        const int px = std::clamp(g.fontSize, 1, 256);
        const float k = float(g.fontSize) / float(px);
        const auto* slot = canvas_->GlyphFor(layout.font.get(), px, g.bold, g.character, layout.font->Face(px, g.bold));
        // A glyph that cannot be had is left out, and the rest of the text is still drawn.
        if (!slot) continue;
        // The origin lies on the baseline and ascent is the height above it. With origin y 0,
        // ascent 12 and height 15, the quad runs from 12 down to -3.
        const float x0 = g.origin.x, y1 = g.origin.y + float(slot->ascent) * k;
        const float x1 = x0 + float(slot->w) * k, y0 = y1 - float(slot->h) * k;
        const auto base = static_cast<std::uint32_t>(v.size());
        const Vec4 c = V4(g.color);
        const Rect& uv = slot->uv;
        // The atlas counts v from the bottom, so the lower edge y0 goes with uv.y and the upper
        // edge with uv.y + uv.height.
        v.push_back({Vec3(x0, y0, 0) * unit, {0, 0, -1}, {uv.x, uv.y}, c});
        v.push_back({Vec3(x0, y1, 0) * unit, {0, 0, -1}, {uv.x, uv.y + uv.height}, c});
        v.push_back({Vec3(x1, y1, 0) * unit, {0, 0, -1}, {uv.x + uv.width, uv.y + uv.height}, c});
        v.push_back({Vec3(x1, y0, 0) * unit, {0, 0, -1}, {uv.x + uv.width, uv.y}, c});
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    if (v.empty()) return;
    // The atlas texture must be fetched after the loop, since GlyphFor may have packed new glyphs
    // that are uploaded only by this call.
    ApplyPlain(Color::White(), canvas_->AtlasTexture(), text.transform()->localToWorldMatrix());
    res_.DrawStream(v, idx);
}

// Tells which renderers may share one instanced draw. An empty key, with a null mesh, means that
// the renderer is drawn by itself.
GLRenderer::InstanceBatch GLRenderer::InstanceKey(const Renderer& r) {
    // Plain mesh renderers with one shared material and no per-renderer values.
    const auto* mr = dynamic_cast<const MeshRenderer*>(&r);
    // DrawInstanced takes all material values from the first renderer of the run, so one with
    // values of its own would lose them.
    if (!mr || r.HasPropertyBlock() || r.sharedMaterials().size() != 1 || !mr->mesh()) return {};
    if (r.sharedMaterial()->HasProperty("_WorldYCutoff")) return {};
    return {mr->mesh().get(), r.sharedMaterial().get()};
}

void GLRenderer::SetCulling(const Renderer& r, int materialIndex) {
    // Opaque meshes hide their back faces, as closed shapes never show them;
    // "_Cull" 0 draws both sides. Transparent things always draw both.
    const bool cull = !IsTransparent(r) && r.ResolveFloat("_Cull", materialIndex).value_or(2.f) != 0.f;
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

// Draws items begin up to but not including end, which must share one key with a mesh. The
// static_cast depends on that, as InstanceKey gives such keys only to MeshRenderers.
void GLRenderer::DrawInstanced(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    const Renderer& first = *items[begin].renderer;
    const GLMesh* gm = res_.MeshFor(static_cast<const MeshRenderer&>(first).mesh());
    if (!gm) return;
    instanceModels_.clear();
    for (std::size_t k = begin; k < end; ++k)
        instanceModels_.push_back(items[k].renderer->transform()->localToWorldMatrix());
    if (!instanceVbo_) glGenBuffers(1, &instanceVbo_);
    // Attribute settings are stored in the bound vertex array, so the mesh's array must be bound
    // before the instance attributes are set.
    glBindVertexArray(gm->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Gives the buffer new storage each time, so that the driver need not wait for an earlier draw
    // still reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceModels_.size() * sizeof(Mat4)),
                 instanceModels_.data(), GL_STREAM_DRAW);
    // A mat4 attribute takes four locations in a row, one for each column. They are 4 to 7 here,
    // with a stride of 64 bytes and offsets 0, 16, 32 and 48, and a_model must sit at location 4.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(static_cast<GLuint>(4 + c));
        glVertexAttribPointer(static_cast<GLuint>(4 + c), 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(c) * sizeof(Vec4)));
        // A divisor of 1 moves on once per instance; with the default 0 each vertex would read
        // another matrix.
        glVertexAttribDivisor(static_cast<GLuint>(4 + c), 1);
    }
    const auto count = static_cast<GLsizei>(instanceModels_.size());
    for (std::size_t s = 0; s < gm->subMeshes.size(); ++s) {
        if (gm->subMeshes[s].second == 0) continue;
        // The identity matrix is only a filler: the instanced variant reads a_model, and
        // ApplyMaterial does not set u_model for it.
        ApplyMaterial(first, static_cast<int>(s), Mat4(1.f), true);
        SetCulling(first, static_cast<int>(s));
        // The start of a sub-mesh is counted in indices while OpenGL wants bytes, so first index
        // 300 becomes offset 1200.
        glDrawElementsInstanced(GL_TRIANGLES, gm->subMeshes[s].second, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<std::uintptr_t>(gm->subMeshes[s].first) *
                                                        sizeof(std::uint32_t)),
                                count);
    }
    // The same vertex array serves DrawMesh, whose draws must not read the instance buffer, which
    // may by then hold fewer matrices than they have vertices.
    for (int c = 0; c < 4; ++c) glDisableVertexAttribArray(static_cast<GLuint>(4 + c));
    glBindVertexArray(0);
}

// [SECTION] drawing one renderer

void GLRenderer::ApplyMaterial(const Renderer& r, int index, const Mat4& model, bool instanced,
                               const std::vector<Mat4>* skin, bool skinned) {
    const auto& mats = r.sharedMaterials();
    // A mesh with more sub-meshes than materials uses the last one for the rest: with two
    // materials, sub-mesh 3 takes material 1.
    const Material* m =
        mats.empty() ? nullptr
                     : mats[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(mats.size()) - 1))].get();
    const int mi = mats.empty() ? 0 : std::min<int>(index, static_cast<int>(mats.size()) - 1);
    const auto cutoff = r.ResolveFloat("_WorldYCutoff", mi);
    const bool transparent = IsTransparent(r);
    // Alpha clipping goes with transparent things and a height cut-off only, leaving other opaque
    // draws free of discard. A lit opaque skinned mesh gets 1 | 8 = 9.
    GLShader& sh =
        MeshVariant((IsLit(m) ? 1 : 0) | ((transparent || cutoff) ? 2 : 0) | (instanced ? 4 : 0) | (skin ? 8 : 0));
    sh.Use();
    if (!instanced) sh.Set("u_model", model);
    if (skin) {
        sh.Set("u_bones", skin->data(), static_cast<int>(skin->size()));
        // A count of 0 makes the shader reject every bone index, so a mesh without skin data is
        // drawn where its vertices lie.
        sh.Set("u_boneCount", skinned ? static_cast<int>(skin->size()) : 0);
    }
    // Starts from white so that a missing _Color changes nothing; a sprite's own colour is
    // multiplied in below.
    Color color = r.ResolveColor("_Color", mi).value_or(Color::White());
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r))
        color = Color(color.r * sr->color.r, color.g * sr->color.g, color.b * sr->color.b, color.a * sr->color.a);
    // "Studio/Tinted" (the studio set and its people) multiplies by _Tint, so
    // a stand and its contestant dim without losing their colours.
    const auto tint = r.ResolveColor("_Tint", mi);
    const bool multiplies = m && m->shader() && m->shader()->name() == "Studio/Tinted";
    if (multiplies && tint) color = Color(color.r * tint->r, color.g * tint->g, color.b * tint->b, color.a * tint->a);
    sh.Set("u_color", color);
    sh.Set("u_tint", tint.value_or(color));
    // A _Tint without _TintStrength blends in fully, which replaces the texture's rgb. Without a
    // _Tint the default is 0, and u_tint falls back to the base colour.
    sh.Set("u_tintStrength", multiplies ? 0.f : r.ResolveFloat("_TintStrength", mi).value_or(tint ? 1.f : 0.f));
    sh.Set("u_alpha", r.ResolveFloat("_Alpha", mi).value_or(1.f));
    sh.Set("u_effect", r.ResolveFloat("_EffectAmount", mi).value_or(0.f));
    sh.Set("u_useCutoff", cutoff ? 1 : 0);
    sh.Set("u_cutoffY", cutoff.value_or(0.f));
    // The scale is in xy and the offset in zw, and _Offset is added to the latter. From (2, 2, 0,
    // 0) and an _Offset of (0.5, 0) comes (2, 2, 0.5, 0), so u = 0.25 samples at 1.0.
    Vec4 st = r.ResolveVector("_MainTex_ST", mi).value_or(Vec4(1, 1, 0, 0));
    if (auto off = r.ResolveVector("_Offset", mi)) st += Vec4(0, 0, off->x, off->y);
    sh.Set("u_mainST", st);
    // Opaque things drawn with the clip variant for their height cut-off get -1, which no alpha
    // from 0 up falls below, so they lose nothing to the alpha test.
    sh.Set("u_alphaClip", transparent ? 0.004f : -1.f);
    glActiveTexture(GL_TEXTURE0);
    TexturePtr tex = r.ResolveTexture("_MainTex", mi);
    // A sprite's texture takes the place of the material's _MainTex.
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r); sr && sr->sprite) tex = sr->sprite->texture();
    glBindTexture(GL_TEXTURE_2D, TextureFor(tex));
    sh.Set("u_tex", 0);
}

// Fills out with the matrices for the vertex shader, or returns false when the caller must bake on
// the CPU; out may then be partly filled and must not be used. The shared mesh must not be null.
// With no bind poses it gives an empty list and true, and the shader leaves the vertices in place.
bool GLRenderer::SkinMatrices(const SkinnedMeshRenderer& sk, std::vector<Mat4>& out) {
    const Mesh& m = *sk.sharedMesh();
    const auto& poses = m.bindposes();
    // Bones without a bind pose do not count, as on the CPU; a missing one
    // among those that do is left to the CPU's skinning.
    const std::size_t count = std::min(sk.bones.size(), poses.size());
    // kMaxBones is also the size of the shader's array, set through MAX_BONES in Init.
    if (count > static_cast<std::size_t>(kMaxBones)) return false;
    out.resize(count);
    // The same product as SkinnedMeshRenderer::BakeMesh, so that the bones are the same drawn.
    const Mat4 toLocal = sk.transform()->worldToLocalMatrix();
    for (std::size_t i = 0; i < count; ++i) {
        if (!sk.bones[i]) return false;
        // Read from right to left: bind space to the bone's space, to the world, to the renderer's
        // local space. The result has to be local, because the vertex shader multiplies by u_model
        // afterwards.
        out[i] = toLocal * sk.bones[i]->localToWorldMatrix() * poses[i];
    }
    return true;
}

// Draws a mesh from its uploaded buffers, one draw for each sub-mesh, since each may have another
// material and culling.
void GLRenderer::DrawMesh(const Renderer& r, const std::shared_ptr<Mesh>& mesh, const Mat4& model) {
    const GLMesh* gm = res_.MeshFor(mesh);
    if (!gm) return;
    glBindVertexArray(gm->vao);
    for (std::size_t s = 0; s < gm->subMeshes.size(); ++s) {
        if (gm->subMeshes[s].second == 0) continue;
        ApplyMaterial(r, static_cast<int>(s), model);
        SetCulling(r, static_cast<int>(s));
        glDrawElements(GL_TRIANGLES, gm->subMeshes[s].second, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(gm->subMeshes[s].first) *
                                               sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

// The material comes first, because DrawStream draws with whatever program and texture are
// current.
void GLRenderer::DrawStreamed(const Renderer& r, int materialIndex, const std::vector<GLVertex>& v,
                              const std::vector<std::uint32_t>& i, const Mat4& model) {
    ApplyMaterial(r, materialIndex, model);
    res_.DrawStream(v, i);
}

// Chooses how to draw by the renderer's actual class; the item must hold a renderer, not a canvas
// or text. Branches other than the mesh one turn culling off, as a mesh before them may have left
// it on.
void GLRenderer::DrawItem(const Item& item, const Camera& camera) {
    Renderer& r = *item.renderer;
    const Mat4 model = r.transform()->localToWorldMatrix();
    if (auto* mr = dynamic_cast<MeshRenderer*>(&r)) {
        DrawMesh(r, mr->mesh(), model);
    } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
        glDisable(GL_CULL_FACE);
        if (!sk->sharedMesh()) return;
        // Skinned by the vertex shader, from the mesh as uploaded once.
        if (SkinMatrices(*sk, skin_)) {
            const GLMesh* gm = res_.MeshFor(sk->sharedMesh());
            if (!gm) return;
            glBindVertexArray(gm->vao);
            for (std::size_t s = 0; s < gm->subMeshes.size(); ++s) {
                if (gm->subMeshes[s].second == 0) continue;
                // Whether the upload has skin data is passed along, so that a mesh without it is
                // drawn unbent.
                ApplyMaterial(r, static_cast<int>(s), model, false, &skin_, gm->skinVbo != 0);
                glDrawElements(GL_TRIANGLES, gm->subMeshes[s].second, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(gm->subMeshes[s].first) *
                                                       sizeof(std::uint32_t)));
            }
            glBindVertexArray(0);
            return;
        }
        // On the CPU where the shader cannot: a missing bone, or more than it holds.
        auto baked = std::make_shared<Mesh>("baked");
        sk->BakeMesh(*baked);
        const auto& pos = baked->vertices();
        const auto& nor = baked->normals();
        const auto& uv = baked->uv();
        // Missing normals become straight up and missing texture coordinates zero. White vertex
        // colours match what the skinned shader uses, so both ways of skinning look alike.
        std::vector<GLVertex> verts(pos.size());
        for (std::size_t k = 0; k < pos.size(); ++k)
            verts[k] = {pos[k], k < nor.size() ? nor[k] : Vec3(0, 1, 0), k < uv.size() ? uv[k] : Vec2(0), Vec4(1)};
        // Baked vertices are relative to the renderer's own transform.
        for (int s = 0; s < baked->subMeshCount(); ++s) DrawStreamed(r, s, verts, baked->GetTriangles(s), model);
    } else if (auto* sp = dynamic_cast<SpriteRenderer*>(&r)) {
        glDisable(GL_CULL_FACE);
        if (!sp->sprite) return;
        const auto& sv = sp->sprite->vertices();
        const auto& suv = sp->sprite->uv();
        std::vector<GLVertex> verts(sv.size());
        // Flipping mirrors the positions only and keeps the texture coordinates. It also reverses
        // the winding, which does no harm with culling off.
        for (std::size_t k = 0; k < sv.size(); ++k)
            verts[k] = {Vec3(sp->flipX ? -sv[k].x : sv[k].x, sp->flipY ? -sv[k].y : sv[k].y, 0), Vec3(0, 0, -1),
                        k < suv.size() ? suv[k] : Vec2(0), Vec4(1)};
        std::vector<std::uint32_t> idx(sp->sprite->triangles().begin(), sp->sprite->triangles().end());
        DrawStreamed(r, 0, verts, idx, model);
    } else if (auto* bb = dynamic_cast<BillboardRenderer*>(&r)) {
        glDisable(GL_CULL_FACE);
        // Takes position and scale from the transform but the rotation from FacingRotation, so the
        // transform's own rotation has no direct part in the matrix.
        const Mat4 m = glm::translate(Mat4(1.f), r.transform()->position()) *
                       glm::mat4_cast(bb->FacingRotation(camera)) * glm::scale(Mat4(1.f), r.transform()->lossyScale());
        const float hw = bb->width * 0.5f, hh = bb->height * 0.5f;
        std::vector<GLVertex> verts = {{{-hw, -hh, 0}, {0, 0, -1}, {0, 0}, Vec4(1)},
                                       {{hw, -hh, 0}, {0, 0, -1}, {1, 0}, Vec4(1)},
                                       {{hw, hh, 0}, {0, 0, -1}, {1, 1}, Vec4(1)},
                                       {{-hw, hh, 0}, {0, 0, -1}, {0, 1}, Vec4(1)}};
        DrawStreamed(r, 0, verts, {0, 1, 2, 0, 2, 3}, m);
    } else if (dynamic_cast<LineRenderer*>(&r)) {
        glDisable(GL_CULL_FACE);
        DrawLines(r, camera);
    }
}

namespace {

// Builds a camera-facing ribbon through points: mitred or rounded corners,
// flat or round ends.
class LineBuilder {
public:
    // Appends to the caller's vectors, which must outlive the builder.
    LineBuilder(std::vector<GLVertex>& v, std::vector<std::uint32_t>& idx) : v_(v), idx_(idx) {}

    // Returns the new vertex's index for use in Tri. The texture's u runs along the line and v
    // across it, from 0 on one side to 1 on the other.
    std::uint32_t Add(const Vec3& p, float t, const Color& c, float across) {
        v_.push_back({p, {0, 0, -1}, {t, across}, V4(c)});
        return static_cast<std::uint32_t>(v_.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { idx_.insert(idx_.end(), {a, b, c}); }

    // A fan around `centre` from direction `from` to `to` (unit vectors, or a
    // half-turn through `via` when that is not zero), in steps + 1 pieces.
    void Fan(const Vec3& centre, const Vec3& from, const Vec3& to, const Vec3& via, float radius, int steps, float t,
             const Color& c) {
        // The centre gets 0.5 across and the rim 1, so a texture that fades towards its edges
        // fades the same way round a corner or end.
        const std::uint32_t mid = Add(centre, t, c, 0.5f);
        std::uint32_t prev = Add(centre + from * radius, t, c, 1.f);
        // With steps = 2 there are three pieces, ending at a = 1/3, 2/3 and 1.
        for (int s = 1; s <= steps + 1; ++s) {
            const float a = float(s) / float(steps + 1);
            // Half-turns (the ends) go round through `via`; corners the short way.
            const float phi = a * math::kPi;
            // A half-turn needs via because from and to are opposite: mixing them gives zero
            // halfway, which has no direction. Through via, a = 0.5 gives 90 degrees and so via
            // itself, and a = 1 gives -from.
            const Vec3 d =
                via != Vec3(0) ? from * std::cos(phi) + via * std::sin(phi) : glm::normalize(glm::mix(from, to, a));
            const std::uint32_t next = Add(centre + d * radius, t, c, 1.f);
            Tri(mid, prev, next);
            prev = next;
        }
    }

private:
    std::vector<GLVertex>& v_;
    std::vector<std::uint32_t>& idx_;
};

}  // namespace

// Turns the line into a flat ribbon for this camera and draws it in one go. It is built from world
// positions, hence the identity matrix at the end.
void GLRenderer::DrawLines(const Renderer& r, const Camera& camera) {
    const auto& line = static_cast<const LineRenderer&>(r);
    std::vector<Vec3> pts = line.WorldPositions();
    // Closes the loop by repeating the first point, so the last segment is handled like the
    // others. Two points make no loop.
    if (line.loop && pts.size() > 2) pts.push_back(pts.front());
    // Repeated points give no direction.
    pts.erase(std::unique(pts.begin(), pts.end(),
                          [](const Vec3& a, const Vec3& b) { return glm::length(a - b) < 1e-6f; }),
              pts.end());
    // Fewer than two distinct points leave no segment to draw.
    if (pts.size() < 2) return;
    const std::size_t n = pts.size();
    // Length from the start up to each point, from which tAt makes the 0..1 position used for
    // width, colour and texture.
    std::vector<float> along(n, 0.f);
    for (std::size_t k = 1; k < n; ++k) along[k] = along[k - 1] + glm::length(pts[k] - pts[k - 1]);
    const float total = along.back();
    const Vec3 eye = camera.transform()->position(), camFwd = camera.transform()->forward();
    // In perspective the view direction differs from point to point; in an orthographic camera it
    // is the same everywhere.
    auto viewAt = [&](const Vec3& p) { return camera.orthographic ? camFwd : p - eye; };
    // The side is at right angles to both the line and the view, which turns the ribbon's face to
    // the camera. Where the line runs straight along the view the cross product vanishes, and
    // world up is used instead.
    auto sideOf = [&](const Vec3& dir, const Vec3& p) {
        Vec3 side = glm::cross(dir, viewAt(p));
        return glm::length(side) < 1e-6f ? Vec3(0, 1, 0) : glm::normalize(side);
    };
    std::vector<GLVertex> v;
    std::vector<std::uint32_t> idx;
    LineBuilder b(v, idx);
    // Three distinct points and the repeated first one make n = 4, the smallest closed line. From
    // here on pts[n - 1] and pts[0] are the same place.
    const bool closed = line.loop && n > 3 && glm::length(pts.front() - pts.back()) < 1e-6f;
    const int corners = std::clamp(line.numCornerVertices, 0, 32), caps = std::clamp(line.numCapVertices, 0, 32);
    auto tAt = [&](std::size_t k) { return total > 0 ? along[k] / total : 0.f; };

    if (corners == 0) {
        // One strip; each inner point takes the mitre of its two segments,
        // limited so that a sharp corner does not spike.
        for (std::size_t k = 0; k < n; ++k) {
            const bool first = k == 0, last = k + 1 == n;
            // At the seam of a closed line the segment before point 0 starts at pts[n - 2],
            // because pts[n - 1] is point 0 again. On an open line the missing direction stays
            // zero and is copied from the other one below.
            Vec3 dIn =
                !first ? glm::normalize(pts[k] - pts[k - 1]) : (closed ? glm::normalize(pts[k] - pts[n - 2]) : Vec3(0));
            Vec3 dOut =
                !last ? glm::normalize(pts[k + 1] - pts[k]) : (closed ? glm::normalize(pts[1] - pts[k]) : Vec3(0));
            if (dIn == Vec3(0)) dIn = dOut;
            if (dOut == Vec3(0)) dOut = dIn;
            const Vec3 sIn = sideOf(dIn, pts[k]), sOut = sideOf(dOut, pts[k]);
            Vec3 mitre = sIn + sOut;
            // If the line folds straight back, the two sides cancel out and the outgoing side is
            // used.
            mitre = glm::length(mitre) < 1e-4f ? sOut : glm::normalize(mitre);
            const float t = tAt(k);
            const float hw = line.WidthAt(t) * 0.5f;
            // A mitre must be longer than the half width to keep the ribbon's width through a
            // bend. A 90 degree turn has a dot product of 0.707 and so a stretch of 1.41; the
            // floor of 0.25 limits it to 4.
            const float stretch = std::min(1.f / std::max(glm::dot(mitre, sOut), 0.25f), 4.f);
            const Color c = line.ColorAt(t);
            b.Add(pts[k] + mitre * hw * stretch, t, c, 1.f);
            b.Add(pts[k] - mitre * hw * stretch, t, c, 0.f);
            if (k > 0) {
                // The last four vertices are the pair of the previous point and the pair just
                // added, which together form one quad of the strip.
                const auto i = static_cast<std::uint32_t>(v.size() - 4);
                b.Tri(i, i + 1, i + 2);
                b.Tri(i + 1, i + 3, i + 2);
            }
        }
    } else {
        // A quad a segment, with a round fan filling each corner.
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const Vec3 d = glm::normalize(pts[k + 1] - pts[k]);
            const float t0 = tAt(k), t1 = tAt(k + 1);
            const Vec3 s0 = sideOf(d, pts[k]), s1 = sideOf(d, pts[k + 1]);
            const float w0 = line.WidthAt(t0) * 0.5f, w1 = line.WidthAt(t1) * 0.5f;
            const std::uint32_t a = b.Add(pts[k] + s0 * w0, t0, line.ColorAt(t0), 1.f);
            const std::uint32_t c = b.Add(pts[k] - s0 * w0, t0, line.ColorAt(t0), 0.f);
            const std::uint32_t e = b.Add(pts[k + 1] + s1 * w1, t1, line.ColorAt(t1), 1.f);
            const std::uint32_t f = b.Add(pts[k + 1] - s1 * w1, t1, line.ColorAt(t1), 0.f);
            b.Tri(a, c, e);
            b.Tri(c, f, e);
            // A closed line has a corner after its last segment too; an open one ends there.
            const bool inner = k + 2 < n || closed;
            if (!inner) continue;
            // Past the end of a closed line the next point is pts[1], since pts[n - 1] repeats
            // pts[0].
            const Vec3 next = k + 2 < n ? pts[k + 2] : pts[1];
            const Vec3 d2 = glm::normalize(next - pts[k + 1]);
            const Vec3 s2 = sideOf(d2, pts[k + 1]);
            // Below a bend of about 0.8 degrees the gap between the quads is too small to need a
            // fan.
            if (glm::dot(s1, s2) > 0.9999f) continue;
            // The outer side of the turn is where the sides part.
            const bool leftOuter = glm::dot(d2, s1) < 0.f;
            // The fan goes from this segment's outer edge to the next one's. On the inner side the
            // quads overlap and need no filling.
            const Vec3 from = leftOuter ? s1 : -s1, to = leftOuter ? s2 : -s2;
            b.Fan(pts[k + 1], from, to, Vec3(0), w1, corners, t1, line.ColorAt(t1));
        }
    }
    // A closed line has no ends to round off.
    if (caps > 0 && !closed) {
        const Vec3 d0 = glm::normalize(pts[1] - pts[0]), dn = glm::normalize(pts[n - 1] - pts[n - 2]);
        const Vec3 s0 = sideOf(d0, pts[0]), sn = sideOf(dn, pts[n - 1]);
        // The start cap bulges backwards through -d0 and the end cap forwards through dn, each a
        // half circle as wide as the line there.
        b.Fan(pts[0], s0, -s0, -d0, line.WidthAt(0.f) * 0.5f, caps, 0.f, line.ColorAt(0.f));
        b.Fan(pts[n - 1], -sn, sn, dn, line.WidthAt(1.f) * 0.5f, caps, 1.f, line.ColorAt(1.f));
    }
    DrawStreamed(r, 0, v, idx, Mat4(1.f));
}

// Draws each particle system as one batch of quads facing the camera, in stored order. Blending on
// and depth writing off are taken over from the transparent pass.
void GLRenderer::DrawParticles(const Camera& camera) {
    const Vec3 right = camera.transform()->right(), up = camera.transform()->up();
    for (ParticleSystem* ps : RenderRegistry::particleSystems()) {
        if (!ps || !ps->isActiveAndEnabled() || !camera.DrawsLayer(ps->gameObject()->layer()) ||
            ps->particles().empty())
            continue;
        std::vector<GLVertex> v;
        std::vector<std::uint32_t> idx;
        for (const Particle& p : ps->particles()) {
            const Vec3 c = ps->WorldPosition(p);
            const float s = ps->CurrentSize(p) * 0.5f;
            const Color col = ps->CurrentColor(p);
            const float a = p.rotation * math::kDeg2Rad;
            // Turns the camera's axes by the particle's rotation and scales them to half its size.
            // At 90 degrees rx points up and ry to the left.
            const Vec3 rx = (right * std::cos(a) + up * std::sin(a)) * s;
            const Vec3 ry = (up * std::cos(a) - right * std::sin(a)) * s;
            const auto b = static_cast<std::uint32_t>(v.size());
            v.push_back({c - rx - ry, {0, 0, -1}, {0, 0}, V4(col)});
            v.push_back({c + rx - ry, {0, 0, -1}, {1, 0}, V4(col)});
            v.push_back({c + rx + ry, {0, 0, -1}, {1, 1}, V4(col)});
            v.push_back({c - rx + ry, {0, 0, -1}, {0, 1}, V4(col)});
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        const Material* m = ps->material.get();
        // Vertices are already in world space, so the model matrix is the identity. Without a
        // material the particles are drawn white and untextured.
        ApplyPlain(m ? m->color() : Color::White(), TextureFor(m ? m->mainTexture() : nullptr), Mat4(1.f));
        res_.DrawStream(v, idx);
    }
}

// Paints the projectors' cookies by drawing the opaque meshes again with the decal shader. Only
// meshes in this camera's opaque list are painted, so those culled by the view cost nothing here.
void GLRenderer::DrawDecals(const std::vector<Item>& opaque, const Camera& camera) {
    (void)camera;
    bool any = false;
    for (Projector* p : RenderRegistry::projectors()) {
        if (!p || !p->isActiveAndEnabled() || !p->material) continue;
        const float h = p->orthographic ? p->orthographicSize : 0.f;
        // A box without height would make the projection divide by zero.
        if (p->orthographic && h <= 0.f) continue;
        // Both forms give depths from -1 to 1, which the cube test in the shader expects. An
        // orthographic size of 2 with aspect 1.5 covers 3 units to each side and 2 up and down.
        // The perspective near plane is kept above zero, as its depth terms need.
        const Mat4 projection =
            p->orthographic
                ? glm::orthoLH_NO(-h * p->aspectRatio, h * p->aspectRatio, -h, h, p->nearClipPlane, p->farClipPlane)
                : glm::perspectiveLH_NO(p->fieldOfView * math::kDeg2Rad, p->aspectRatio,
                                        std::max(p->nearClipPlane, 0.01f), p->farClipPlane);
        // State is changed at the first projector that paints, and put back at the end only in
        // that case. ApplyCamera does not serve this shader, so the camera matrices are set here.
        if (!any) {
            decal_.Use();
            decal_.Set("u_view", view_);
            decal_.Set("u_proj", proj_);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pulls the repeated surface slightly towards the camera, so that it passes the depth
            // test against the very mesh it lies on.
            glPolygonOffset(-1.f, -1.f);
            any = true;
        }
        decal_.Set("u_projector", projection * p->worldToProjectorMatrix());
        decal_.Set("u_color", p->material->color());
        glActiveTexture(GL_TEXTURE0);
        // Without a cookie TextureFor gives white, and the projector paints its whole area in the
        // material's colour.
        glBindTexture(GL_TEXTURE_2D, TextureFor(p->material->GetTexture("_Cookie")));
        decal_.Set("u_cookie", 0);
        for (const Item& i : opaque) {
            auto* mr = dynamic_cast<MeshRenderer*>(i.renderer);
            // Other kinds of renderers in the opaque list, such as skinned meshes, receive no
            // decals.
            if (!mr || !p->PaintsLayer(mr->gameObject()->layer())) continue;
            const GLMesh* gm = res_.MeshFor(mr->mesh());
            if (!gm) continue;
            decal_.Set("u_model", mr->transform()->localToWorldMatrix());
            glBindVertexArray(gm->vao);
            for (const auto& [first, count] : gm->subMeshes)
                glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
            glBindVertexArray(0);
        }
    }
    // Returns to the opaque pass's state; DrawCamera then sets the blending of the transparent
    // pass itself.
    if (any) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine
