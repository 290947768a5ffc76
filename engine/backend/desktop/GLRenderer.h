// GLRenderer: draws the scene model with OpenGL: every camera in depth order
// (culling mask, viewport, render texture), meshes with unlit, lit and
// transparent materials, multi-part characters, sprites, billboards, lines,
// particles and projected decals. A camera's canvases are drawn in its pass,
// depth-tested at their plane's distance among its transparent things;
// overlay canvases are drawn last, over every camera.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLResources.h"
#include "engine/backend/desktop/GLShader.h"
#include "engine/core/Math.h"
#include "engine/ui/UIDrawItem.h"

namespace engine {

class Camera;
class Renderer;
class Material;
class RenderTexture;
class Texture;
class Mesh;
class GLCanvasRenderer;
class Canvas;
class WorldText;
class SkinnedMeshRenderer;

class GLRenderer : public FrameRenderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    bool Init() override;
    void Draw(int width, int height) override;
    GLResources& resources() { return res_; }
    GLCanvasRenderer& canvasRenderer() { return *canvas_; }

private:
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int w = 0, h = 0;
    };
    // Opaque renderers that can share one instanced draw: the same mesh and
    // the same single material, no per-renderer values (null mesh: none).
    struct InstanceBatch {
        const void* mesh = nullptr;
        const void* material = nullptr;
        bool operator==(const InstanceBatch&) const = default;
    };
    struct Item {
        Renderer* renderer;
        Canvas* canvas;  // a canvas drawn in the camera's pass instead
        float distance;
        bool transparent;
        int queue;
        int sortingOrder;
        WorldText* text;  // or a text in the scene
        InstanceBatch batch;
    };
    static constexpr int kMeshVariants = 16;  // bit 1: lit, 2: clipped, 4: instanced, 8: skinned
    static constexpr int kMaxBones = 48;      // within the uniforms OpenGL ES 3 promises a vertex shader
    static constexpr std::size_t kMinInstances = 4;
    static InstanceBatch InstanceKey(const Renderer& r);
    void DrawInstanced(const std::vector<Item>& items, std::size_t begin, std::size_t end);
    void SetCulling(const Renderer& r, int materialIndex);
    void DrawCamera(Camera& camera, int screenW, int screenH);
    // An opaque element over the whole screen hides what is drawn before it:
    // finds the last one, so that cameras and elements under it are skipped.
    void FindCover(const std::vector<Camera*>& cameras, int width, int height);
    // The camera's view, projection and lights into a mesh variant.
    void ApplyCamera(int variant);
    // A mesh variant, built (with the camera's values) on its first draw.
    GLShader& MeshVariant(int variant);
    void DrawCameraCanvas(Canvas& canvas, bool depthTest, bool writeDepth,
                          const std::vector<UIDrawItem>* items = nullptr, std::size_t from = 0);
    void DrawWorldText(const WorldText& text);
    // Unlit, textured, tinted: particles and world texts.
    void ApplyPlain(const Color& color, unsigned texture, const Mat4& model);
    void DrawItem(const Item& item, const Camera& camera);
    void DrawMesh(const Renderer& r, const std::shared_ptr<Mesh>& mesh, const Mat4& model);
    void DrawStreamed(const Renderer& r, int materialIndex, const std::vector<GLVertex>& v,
                      const std::vector<std::uint32_t>& i, const Mat4& model);
    // `skin`: the bones of a skinned mesh drawn by the SKINNED variant
    // (`skinned` false: the mesh has no weights, so none moves it).
    void ApplyMaterial(const Renderer& r, int materialIndex, const Mat4& model, bool instanced = false,
                       const std::vector<Mat4>* skin = nullptr, bool skinned = false);
    // Each bone's matrix from the mesh's bind space to the renderer's space
    // now; false when the shader cannot skin it (a missing bone, too many).
    static bool SkinMatrices(const SkinnedMeshRenderer& sk, std::vector<Mat4>& out);
    void DrawLines(const Renderer& r, const Camera& camera);
    void DrawParticles(const Camera& camera);
    void DrawDecals(const std::vector<Item>& opaque, const Camera& camera);
    Target& TargetFor(RenderTexture& rt);
    unsigned TextureFor(const std::shared_ptr<class Texture>& t);

    GLResources res_;
    GLShader meshVariants_[kMeshVariants];
    unsigned instanceVbo_ = 0;
    std::vector<Mat4> instanceModels_;
    std::vector<Mat4> skin_;  // a skinned renderer's bones, reused
    GLShader decal_;
    std::unique_ptr<GLCanvasRenderer> canvas_;
    std::function<unsigned(const std::shared_ptr<Texture>&)> textureFor_;
    std::vector<Item> opaque_, transparent_;  // a camera's things, reused
    std::vector<Canvas*> canvases_;           // this frame's root canvases, in drawing order
    // This frame's cover: its canvas (null: none), the draw list it was found
    // in, its place there, and the first camera drawn to the screen that is
    // not hidden (null: every one, under an overlay).
    struct Cover {
        Canvas* canvas = nullptr;
        std::vector<UIDrawItem> items;
        std::size_t index = 0;
        Camera* firstShown = nullptr;
    } cover_;
    std::unordered_map<const Texture*, Target> targets_;  // render textures, by their texture
    Mat4 view_{1.f}, proj_{1.f};
    Vec4 lightPos_[4]{}, lightColor_[4]{};
    int lightCount_ = 0;
    Vec3 ambient_{0.f};
    Vec3 eye_{0.f};
    bool ready_ = false;
    int frame_ = 0;
    unsigned screenFbo_ = 0;  // the framebuffer bound when Draw began
};

}  // namespace engine
