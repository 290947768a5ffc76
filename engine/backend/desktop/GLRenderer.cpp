#include "engine/backend/desktop/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/desktop/GLCanvasRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"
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
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

// [SECTION] shaders

constexpr const char* kMeshVS = R"(
in vec3 a_pos; in vec3 a_normal; in vec2 a_uv; in vec4 a_color;
uniform mat4 u_model; uniform mat4 u_view; uniform mat4 u_proj; uniform vec4 u_mainST;
out vec3 v_world; out vec3 v_normal; out vec2 v_uv; out vec4 v_color;
void main() {
    vec4 w = u_model * vec4(a_pos, 1.0);
    v_world = w.xyz;
    v_normal = mat3(u_model) * a_normal;
    v_uv = a_uv * u_mainST.xy + u_mainST.zw;
    v_color = a_color;
    gl_Position = u_proj * u_view * w;
}
)";

// _Color and the vertex colour multiply the texture; _Tint blends in by
// _TintStrength; _EffectAmount greys the result out; _Alpha scales opacity;
// _WorldYCutoff hides everything below a world height.
constexpr const char* kMeshFS = R"(
in vec3 v_world; in vec3 v_normal; in vec2 v_uv; in vec4 v_color;
uniform sampler2D u_tex;
uniform vec4 u_color; uniform vec4 u_tint; uniform float u_tintStrength;
uniform float u_alpha; uniform float u_effect; uniform float u_cutoffY; uniform int u_useCutoff;
uniform int u_lit; uniform vec3 u_ambient; uniform int u_lightCount;
uniform vec4 u_lightPos[4]; uniform vec4 u_lightColor[4];
uniform float u_alphaClip;
out vec4 o_color;
void main() {
    if (u_useCutoff == 1 && v_world.y < u_cutoffY) discard;
    vec4 c = texture(u_tex, v_uv) * u_color * v_color;
    c.rgb = mix(c.rgb, u_tint.rgb, clamp(u_tintStrength, 0.0, 1.0));
    if (u_lit == 1) {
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
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey) * 0.7, clamp(u_effect, 0.0, 1.0));
    c.a *= u_alpha;
    if (c.a <= u_alphaClip) discard;
    o_color = c;
}
)";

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
    const MaterialPtr m = r.sharedMaterial();
    if (!m) return false;
    if (m->renderQueue() >= 3000) return true;
    const std::string& s = m->shader() ? m->shader()->name() : std::string();
    for (const char* word : {"Transparent", "Fade", "Sprite", "Particle", "UI", "Additive"})
        if (s.find(word) != std::string::npos) return true;
    if (auto a = r.ResolveFloat("_Alpha"); a && *a < 0.999f) return true;
    if (auto c = r.ResolveColor("_Color"); c && c->a < 0.999f) return true;
    return false;
}

bool IsLit(const Material* m) {
    if (!m || !m->shader()) return false;
    const std::string& s = m->shader()->name();
    return s.find("Unlit") == std::string::npos && s.find("UI") == std::string::npos &&
           s.find("Sprite") == std::string::npos && s.find("Particle") == std::string::npos;
}

Vec4 V4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// [SECTION] frame

GLRenderer::GLRenderer() = default;
GLRenderer::~GLRenderer() {
    for (auto& [_, t] : targets_) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
}

bool GLRenderer::Init() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    GLShader::SetES(version && std::strstr(version, "OpenGL ES") != nullptr);
    ready_ = mesh_.Build("mesh", kMeshVS, kMeshFS) && decal_.Build("decal", kDecalVS, kDecalFS);
    canvas_ = std::make_unique<GLCanvasRenderer>(res_);
    ready_ = ready_ && canvas_->Init();
    if (!ready_) Log::Error("gl", "renderer shaders failed; frames stay blank");
    return ready_;
}

unsigned GLRenderer::TextureFor(const std::shared_ptr<Texture>& t) {
    if (!t) return res_.WhiteTexture();
    // A camera's render texture is drawn into by OpenGL: use its colour buffer.
    if (auto it = targets_.find(t.get()); it != targets_.end()) return it->second.color;
    const unsigned id = res_.TextureId(t);
    return id ? id : res_.WhiteTexture();
}

GLRenderer::Target& GLRenderer::TargetFor(RenderTexture& rt) {
    Target& t = targets_[static_cast<const Texture*>(&rt)];
    const int w = std::max(1, rt.width()), h = std::max(1, rt.height());
    if (t.fbo && t.w == w && t.h == h) return t;
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.w = w;
    t.h = h;
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("gl", Str("render texture '", rt.name(), "' is incomplete"));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

void GLRenderer::Draw(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!ready_) return;
    // Cameras with a render texture first, so that screens can show what they see.
    auto cameras = RenderRegistry::cameras();
    std::stable_partition(cameras.begin(), cameras.end(), [](Camera* c) { return c->targetTexture != nullptr; });
    for (Camera* c : cameras)
        if (c && c->isActiveAndEnabled()) DrawCamera(*c, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    canvas_->Draw(width, height, [this](const std::shared_ptr<Texture>& t) { return TextureFor(t); });
    if (++frame_ % 300 == 0) res_.Collect();
}

void GLRenderer::DrawCamera(Camera& camera, int screenW, int screenH) {
    int tw = screenW, th = screenH;
    if (camera.targetTexture) {
        Target& t = TargetFor(*camera.targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        tw = t.w;
        th = t.h;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect px = camera.pixelRect();
    const int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
    const int w = std::clamp(static_cast<int>(px.width + 0.5f), 1, tw), h = std::clamp(static_cast<int>(px.height + 0.5f), 1, th);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, camera.targetTexture ? bg.a : 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    view_ = camera.worldToCameraMatrix();
    proj_ = camera.projectionMatrix();
    eye_ = camera.transform()->position();

    // Lights of the scene, up to four, for the lit materials.
    mesh_.Use();
    int count = 0;
    for (Light* l : RenderRegistry::lights()) {
        if (!l || !l->isActiveAndEnabled() || count >= 4) continue;
        const std::string idx = std::to_string(count);
        const Vec3 pos = l->type == LightType::Directional ? l->direction() : l->transform()->position();
        mesh_.Set("u_lightPos[" + idx + "]", Vec4(pos, l->type == LightType::Directional ? 0.f : std::max(l->range, 0.01f)));
        const Color c = l->color;
        mesh_.Set("u_lightColor[" + idx + "]", Vec4(c.r, c.g, c.b, 1) * l->intensity);
        ++count;
    }
    mesh_.Set("u_lightCount", count);
    const Color amb = RenderSettings::ambientLight();
    mesh_.Set("u_ambient", Vec3(amb.r, amb.g, amb.b));
    mesh_.Set("u_view", view_);
    mesh_.Set("u_proj", proj_);

    std::vector<Item> opaque, transparent;
    for (Renderer* r : RenderRegistry::RenderersFor(camera)) {
        if (!r || !r->isVisible()) continue;
        const float d = glm::length(r->bounds().center - eye_);
        const MaterialPtr m = r->sharedMaterial();
        Item item{r, d, IsTransparent(*r), m ? m->renderQueue() : 2000};
        (item.transparent ? transparent : opaque).push_back(item);
    }
    // Opaque front to back, so that hidden fragments fail the depth test early.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& i : opaque) DrawItem(i, camera);
    DrawDecals(opaque, camera);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& i : transparent) DrawItem(i, camera);
    DrawParticles(camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

// [SECTION] drawing one renderer

void GLRenderer::ApplyMaterial(const Renderer& r, int index, const Mat4& model) {
    mesh_.Use();
    mesh_.Set("u_model", model);
    mesh_.Set("u_view", view_);
    mesh_.Set("u_proj", proj_);
    const auto& mats = r.sharedMaterials();
    const Material* m = mats.empty() ? nullptr : mats[static_cast<std::size_t>(std::min<int>(index, static_cast<int>(mats.size()) - 1))].get();
    const int mi = mats.empty() ? 0 : std::min<int>(index, static_cast<int>(mats.size()) - 1);
    Color color = r.ResolveColor("_Color", mi).value_or(Color::White());
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r)) color = Color(color.r * sr->color.r, color.g * sr->color.g, color.b * sr->color.b, color.a * sr->color.a);
    // "Studio/Tinted" (the studio set and its people) multiplies by _Tint, so
    // a stand and its contestant dim without losing their colours.
    const auto tint = r.ResolveColor("_Tint", mi);
    const bool multiplies = m && m->shader() && m->shader()->name() == "Studio/Tinted";
    if (multiplies && tint) color = Color(color.r * tint->r, color.g * tint->g, color.b * tint->b, color.a * tint->a);
    mesh_.Set("u_color", color);
    mesh_.Set("u_tint", tint.value_or(color));
    mesh_.Set("u_tintStrength", multiplies ? 0.f : r.ResolveFloat("_TintStrength", mi).value_or(tint ? 1.f : 0.f));
    mesh_.Set("u_alpha", r.ResolveFloat("_Alpha", mi).value_or(1.f));
    mesh_.Set("u_effect", r.ResolveFloat("_EffectAmount", mi).value_or(0.f));
    const auto cutoff = r.ResolveFloat("_WorldYCutoff", mi);
    mesh_.Set("u_useCutoff", cutoff ? 1 : 0);
    mesh_.Set("u_cutoffY", cutoff.value_or(0.f));
    Vec4 st = r.ResolveVector("_MainTex_ST", mi).value_or(Vec4(1, 1, 0, 0));
    if (auto off = r.ResolveVector("_Offset", mi)) st += Vec4(0, 0, off->x, off->y);
    mesh_.Set("u_mainST", st);
    mesh_.Set("u_lit", IsLit(m) ? 1 : 0);
    mesh_.Set("u_alphaClip", IsTransparent(r) ? 0.004f : -1.f);
    glActiveTexture(GL_TEXTURE0);
    TexturePtr tex = r.ResolveTexture("_MainTex", mi);
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r); sr && sr->sprite) tex = sr->sprite->texture();
    glBindTexture(GL_TEXTURE_2D, TextureFor(tex));
    mesh_.Set("u_tex", 0);
}

void GLRenderer::DrawMesh(const Renderer& r, const std::shared_ptr<Mesh>& mesh, const Mat4& model) {
    const GLMesh* gm = res_.MeshFor(mesh);
    if (!gm) return;
    glBindVertexArray(gm->vao);
    for (std::size_t s = 0; s < gm->subMeshes.size(); ++s) {
        if (gm->subMeshes[s].second == 0) continue;
        ApplyMaterial(r, static_cast<int>(s), model);
        glDrawElements(GL_TRIANGLES, gm->subMeshes[s].second, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(gm->subMeshes[s].first) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

void GLRenderer::DrawStreamed(const Renderer& r, int materialIndex, const std::vector<GLVertex>& v,
                              const std::vector<std::uint32_t>& i, const Mat4& model) {
    ApplyMaterial(r, materialIndex, model);
    res_.DrawStream(v, i);
}

void GLRenderer::DrawItem(const Item& item, const Camera& camera) {
    Renderer& r = *item.renderer;
    const Mat4 model = r.transform()->localToWorldMatrix();
    if (auto* mr = dynamic_cast<MeshRenderer*>(&r)) {
        DrawMesh(r, mr->mesh(), model);
    } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(&r)) {
        if (!sk->sharedMesh()) return;
        // Skinned on the CPU: a few characters with small meshes.
        auto baked = std::make_shared<Mesh>("baked");
        sk->BakeMesh(*baked);
        const auto& pos = baked->vertices();
        const auto& nor = baked->normals();
        const auto& uv = baked->uv();
        std::vector<GLVertex> verts(pos.size());
        for (std::size_t k = 0; k < pos.size(); ++k)
            verts[k] = {pos[k], k < nor.size() ? nor[k] : Vec3(0, 1, 0), k < uv.size() ? uv[k] : Vec2(0), Vec4(1)};
        // Baked vertices are relative to the renderer's own transform.
        for (int s = 0; s < baked->subMeshCount(); ++s) DrawStreamed(r, s, verts, baked->GetTriangles(s), model);
    } else if (auto* sp = dynamic_cast<SpriteRenderer*>(&r)) {
        if (!sp->sprite) return;
        const auto& sv = sp->sprite->vertices();
        const auto& suv = sp->sprite->uv();
        std::vector<GLVertex> verts(sv.size());
        for (std::size_t k = 0; k < sv.size(); ++k)
            verts[k] = {Vec3(sp->flipX ? -sv[k].x : sv[k].x, sp->flipY ? -sv[k].y : sv[k].y, 0), Vec3(0, 0, -1),
                        k < suv.size() ? suv[k] : Vec2(0), Vec4(1)};
        std::vector<std::uint32_t> idx(sp->sprite->triangles().begin(), sp->sprite->triangles().end());
        DrawStreamed(r, 0, verts, idx, model);
    } else if (auto* bb = dynamic_cast<BillboardRenderer*>(&r)) {
        const Mat4 m = glm::translate(Mat4(1.f), r.transform()->position()) * glm::mat4_cast(bb->FacingRotation(camera)) *
                       glm::scale(Mat4(1.f), r.transform()->lossyScale());
        const float hw = bb->width * 0.5f, hh = bb->height * 0.5f;
        std::vector<GLVertex> verts = {{{-hw, -hh, 0}, {0, 0, -1}, {0, 0}, Vec4(1)},
                                       {{hw, -hh, 0}, {0, 0, -1}, {1, 0}, Vec4(1)},
                                       {{hw, hh, 0}, {0, 0, -1}, {1, 1}, Vec4(1)},
                                       {{-hw, hh, 0}, {0, 0, -1}, {0, 1}, Vec4(1)}};
        DrawStreamed(r, 0, verts, {0, 1, 2, 0, 2, 3}, m);
    } else if (dynamic_cast<LineRenderer*>(&r)) {
        DrawLines(r, camera);
    }
}

void GLRenderer::DrawLines(const Renderer& r, const Camera& camera) {
    const auto& line = static_cast<const LineRenderer&>(r);
    std::vector<Vec3> pts = line.WorldPositions();
    if (line.loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return;
    float total = 0;
    for (std::size_t k = 1; k < pts.size(); ++k) total += glm::length(pts[k] - pts[k - 1]);
    std::vector<GLVertex> v;
    std::vector<std::uint32_t> idx;
    float run = 0;
    const Vec3 camFwd = camera.transform()->forward();
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const Vec3 dir = k + 1 < pts.size() ? pts[k + 1] - pts[k] : pts[k] - pts[k - 1];
        Vec3 view = camera.orthographic ? camFwd : pts[k] - camera.transform()->position();
        Vec3 side = glm::cross(dir, view);
        if (glm::length(side) < 1e-6f) side = Vec3(0, 1, 0);
        side = glm::normalize(side);
        if (k > 0) run += glm::length(pts[k] - pts[k - 1]);
        const float t = total > 0 ? run / total : 0.f;
        const float hw = line.WidthAt(t) * 0.5f;
        const Color c = line.ColorAt(t);
        v.push_back({pts[k] + side * hw, {0, 0, -1}, {t, 1}, V4(c)});
        v.push_back({pts[k] - side * hw, {0, 0, -1}, {t, 0}, V4(c)});
        if (k > 0) {
            const auto b = static_cast<std::uint32_t>(v.size() - 4);
            idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    DrawStreamed(r, 0, v, idx, Mat4(1.f));
}

void GLRenderer::DrawParticles(const Camera& camera) {
    const Vec3 right = camera.transform()->right(), up = camera.transform()->up();
    for (ParticleSystem* ps : RenderRegistry::particleSystems()) {
        if (!ps || !ps->isActiveAndEnabled() || !camera.DrawsLayer(ps->gameObject()->layer()) || ps->particles().empty())
            continue;
        std::vector<GLVertex> v;
        std::vector<std::uint32_t> idx;
        for (const Particle& p : ps->particles()) {
            const Vec3 c = ps->WorldPosition(p);
            const float s = ps->CurrentSize(p) * 0.5f;
            const Color col = ps->CurrentColor(p);
            const float a = p.rotation * math::kDeg2Rad;
            const Vec3 rx = (right * std::cos(a) + up * std::sin(a)) * s;
            const Vec3 ry = (up * std::cos(a) - right * std::sin(a)) * s;
            const auto b = static_cast<std::uint32_t>(v.size());
            v.push_back({c - rx - ry, {0, 0, -1}, {0, 0}, V4(col)});
            v.push_back({c + rx - ry, {0, 0, -1}, {1, 0}, V4(col)});
            v.push_back({c + rx + ry, {0, 0, -1}, {1, 1}, V4(col)});
            v.push_back({c - rx + ry, {0, 0, -1}, {0, 1}, V4(col)});
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        mesh_.Use();
        mesh_.Set("u_model", Mat4(1.f));
        mesh_.Set("u_view", view_);
        mesh_.Set("u_proj", proj_);
        const Material* m = ps->material.get();
        mesh_.Set("u_color", m ? m->color() : Color::White());
        mesh_.Set("u_tint", Color::White());
        mesh_.Set("u_tintStrength", 0.f);
        mesh_.Set("u_alpha", 1.f);
        mesh_.Set("u_effect", 0.f);
        mesh_.Set("u_useCutoff", 0);
        mesh_.Set("u_mainST", Vec4(1, 1, 0, 0));
        mesh_.Set("u_lit", 0);
        mesh_.Set("u_alphaClip", 0.004f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(m ? m->mainTexture() : nullptr));
        mesh_.Set("u_tex", 0);
        res_.DrawStream(v, idx);
    }
}

void GLRenderer::DrawDecals(const std::vector<Item>& opaque, const Camera& camera) {
    (void)camera;
    bool any = false;
    for (Projector* p : RenderRegistry::projectors()) {
        if (!p || !p->isActiveAndEnabled() || !p->material) continue;
        const float h = p->orthographic ? p->orthographicSize : 0.f;
        if (p->orthographic && h <= 0.f) continue;
        const Mat4 projection =
            p->orthographic ? glm::orthoLH_NO(-h * p->aspectRatio, h * p->aspectRatio, -h, h, p->nearClipPlane, p->farClipPlane)
                            : glm::perspectiveLH_NO(p->fieldOfView * math::kDeg2Rad, p->aspectRatio,
                                                    std::max(p->nearClipPlane, 0.01f), p->farClipPlane);
        if (!any) {
            decal_.Use();
            decal_.Set("u_view", view_);
            decal_.Set("u_proj", proj_);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(-1.f, -1.f);
            any = true;
        }
        decal_.Set("u_projector", projection * p->worldToProjectorMatrix());
        decal_.Set("u_color", p->material->color());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(p->material->GetTexture("_Cookie")));
        decal_.Set("u_cookie", 0);
        for (const Item& i : opaque) {
            auto* mr = dynamic_cast<MeshRenderer*>(i.renderer);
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
    if (any) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

}  // namespace engine
