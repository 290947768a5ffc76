// Frames rendered offscreen by the OpenGL renderer, compared with reference
// pictures in tests/data/render within a small tolerance. Set
// QS_UPDATE_REFERENCES=1 to write new references after a deliberate change.
#include <gtest/gtest.h>


#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLBlur.h"
#include "engine/backend/desktop/GLCanvasRenderer.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/WorldText.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ReferenceFrame.h"

using namespace engine;

namespace {

class GLRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = testing_support::OpenOffscreenBackend(270, 480);
        ASSERT_TRUE(backend);
        LoadEmptyScene();
    }
    void TearDown() override {
        Engine::SetBackend(nullptr);
        EngineTest::TearDown();
        backend.reset();
    }

    void ExpectMatchesReference(const std::string& name) {
        testing_support::ExpectFrameMatchesReference(*backend, "render/" + name + ".png");
    }

    std::unique_ptr<DesktopBackend> backend;
};

GameObject* Shape(PrimitiveType type, const Vec3& pos, const char* shader, const Color& color) {
    GameObject* go = Primitives::CreateObject(type);
    go->transform()->SetPosition(pos);
    auto* r = go->GetComponent<MeshRenderer>();
    MaterialPtr m = Material::Create(shader);
    m->SetColor(color);
    r->SetSharedMaterial(m);
    return go;
}

TEST_F(GLRendererTest, StudioShapesLightTextureAndInterface) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag(Camera::kMainCameraTag);
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.1f, 0.12f, 0.3f, 1);
    camGo->transform()->SetPosition({0, 2, -6});
    camGo->transform()->LookAt({0, 0.5f, 0});
    GameObject* lightGo = GameObject::Create("Sun");
    lightGo->AddComponent<Light>()->intensity = 1.f;
    lightGo->transform()->SetEulerAngles({50, -30, 0});
    RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.3f, 1));

    Shape(PrimitiveType::Plane, {0, 0, 0}, "Standard", Color(0.5f, 0.5f, 0.5f, 1))
        ->transform()
        ->SetLocalScale({0.6f, 1, 0.6f});
    Shape(PrimitiveType::Cube, {-1.3f, 0.5f, 0}, "Standard", Color(0.9f, 0.2f, 0.2f, 1))
        ->transform()
        ->SetEulerAngles({0, 30, 0});
    GameObject* ball = Shape(PrimitiveType::Sphere, {1.3f, 0.7f, 0}, "Unlit/Texture", Color::White());
    auto checker = std::make_shared<Texture>("checker", 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker->SetPixel(x, y, (x + y) % 2 ? Color(1, 0.85f, 0.1f) : Color(0.1f, 0.5f, 0.9f));
    checker->SetFilterMode(FilterMode::Point);
    ball->GetComponent<MeshRenderer>()->sharedMaterial()->SetMainTexture(checker);
    Shape(PrimitiveType::Quad, {0, 1.2f, -1.f}, "Transparent", Color(0.2f, 1, 0.4f, 0.5f));
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(Material::Create("Unlit/Color"));
    line->SetPositions({{-2, 2.2f, 0}, {2, 2.2f, 0}});
    line->startWidth = line->endWidth = 0.08f;
    line->SetColors(Color(1, 1, 1), Color(1, 0.3f, 0.8f));

    Canvas* canvas = Canvas::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->SetAnchors({0.1f, 0.75f}, {0.9f, 0.95f});
    prt->SetSizeDelta({0, 0});
    panel->AddComponent<Image>()->SetColor(Color(0.95f, 0.6f, 0.1f, 0.9f));
    panel->AddComponent<Mask>();
    GameObject* label = GameObject::Create("Label", panel->transform());
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("Quiz <color=#1030A0>Stage</color>");
    text->SetFontSize(90);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color(1, 1, 1));
    GameObject* spill = GameObject::Create("Spill", panel->transform());
    auto* srt = spill->AddComponent<RectTransform>();
    srt->SetAnchors({1, 0}, {1, 0});
    srt->SetSizeDelta({200, 200});
    spill->AddComponent<Image>()->SetColor(Color(0.2f, 0.9f, 0.9f, 1));  // half outside: clipped by the mask

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("studio_scene");
}

}  // namespace

namespace {

RectTransform* Box(Transform* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta({0, 0});
    go->AddComponent<Image>()->SetColor(color);
    return rt;
}

Camera* StageCamera() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag(Camera::kMainCameraTag);
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0, 0, 0, 1);
    camGo->transform()->SetPosition({0, 0, 0});
    return cam;
}

// A disc of the given size: opaque inside, clear outside.
std::shared_ptr<Sprite> Disc(int size) {
    auto tex = std::make_shared<Texture>("disc", size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            tex->SetPixel(x, y, dx * dx + dy * dy <= r * r ? Color::White() : Color(1, 1, 1, 0));
        }
    return Sprite::Create("disc", tex);
}

}  // namespace

// A camera's canvas lies at its plane: a red cube nearer than the plane shows
// in front of the canvas's opaque backdrop (left half), a green one beyond it
// is hidden by the backdrop and seen beside it; an overlay canvas covers both.
TEST_F(GLRendererTest, CameraCanvasIsDepthTestedAndOverlayCoversAll) {
    Camera* cam = StageCamera();
    Shape(PrimitiveType::Cube, {-0.6f, 0.8f, 5}, "Unlit/Color", Color(1, 0, 0, 1));
    Shape(PrimitiveType::Cube, {0.6f, -0.8f, 20}, "Unlit/Color", Color(0, 1, 0, 1))
        ->transform()
        ->SetLocalScale(Vec3(6));

    Canvas* canvas = Canvas::Create("Canvas");
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(cam);
    canvas->planeDistance = 10;
    Box(canvas->transform(), "Backdrop", {0, 0}, {0.5f, 1}, Color(0.2f, 0.3f, 0.8f, 1));
    Box(canvas->transform(), "Card", {0.55f, 0.6f}, {0.95f, 0.9f}, Color(0.95f, 0.85f, 0.2f, 1));

    Canvas* overlay = Canvas::Create("Overlay");
    Box(overlay->transform(), "Band", {0, 0.45f}, {1, 0.55f}, Color(1, 1, 1, 0.8f));

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("camera_canvas_depth");
}

// What did not change between frames is not sent to the driver again: the
// interface's geometry, the glyphs of a text already drawn, a 3D mesh.
TEST_F(GLRendererTest, WhatDidNotChangeIsNotUploadedAgain) {
    auto* renderer = dynamic_cast<GLRenderer*>(backend->renderer());
    ASSERT_TRUE(renderer);
    StageCamera();
    Shape(PrimitiveType::Cube, {0, 0, 0}, "Unlit/Color", Color(0.9f, 0.3f, 0.2f, 1));
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* card = Box(canvas->transform(), "Card", {0.1f, 0.6f}, {0.9f, 0.9f}, Color(0.2f, 0.6f, 0.9f, 1));
    Box(canvas->transform(), "Band", {0, 0.1f}, {1, 0.2f}, Color(1, 1, 1, 0.8f));
    GameObject* label = GameObject::Create("Label", card);
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("Round 2");
    text->SetFontSize(40);

    Engine::Frame(1.f / 60.f);
    Engine::Frame(1.f / 60.f);
    const std::uint64_t streamed = renderer->resources().streamUploads();
    const int glyphUploads = renderer->canvasRenderer().atlasUploads();
    const std::uint64_t meshes = renderer->resources().meshUploads();
    EXPECT_GE(glyphUploads, 1);
    EXPECT_GE(meshes, 1u);
    for (int i = 0; i < 3; ++i) Engine::Frame(1.f / 60.f);
    EXPECT_EQ(renderer->resources().streamUploads(), streamed) << "a still screen uploads no geometry";
    EXPECT_EQ(renderer->canvasRenderer().atlasUploads(), glyphUploads) << "nor glyphs";
    EXPECT_EQ(renderer->resources().meshUploads(), meshes) << "nor meshes";

    card->GetComponent<Image>()->SetColor(Color(0.9f, 0.6f, 0.2f, 1));
    Engine::Frame(1.f / 60.f);
    EXPECT_GT(renderer->resources().streamUploads(), streamed) << "a changed colour is uploaded";
    text->SetText("Round 3");
    Engine::Frame(1.f / 60.f);
    EXPECT_EQ(renderer->canvasRenderer().atlasUploads(), glyphUploads + 1) << "one upload for the new glyph";
}

// An opaque element over the whole screen hides everything drawn before it:
// the 3D under it is never drawn (its mesh never reaches the driver), nor are
// elements wholly faded out; what lies over it still shows. Anything that lets
// a pixel of what is under it through keeps the 3D drawn.
TEST_F(GLRendererTest, WhatAWholeScreenCoverHidesIsNotDrawn) {
    auto* renderer = dynamic_cast<GLRenderer*>(backend->renderer());
    ASSERT_TRUE(renderer);
    struct Case {
        const char* name;
        bool overlay;   // else in a canvas of a second camera
        Vec2 min, max;  // anchors
        float alpha;
        float turn;   // degrees
        bool hidden;  // the cube is not drawn
    };
    const Case cases[] = {
        {"overlay over all", true, {0, 0}, {1, 1}, 1.f, 0.f, true},
        {"camera canvas over all", false, {0, 0}, {1, 1}, 1.f, 0.f, true},
        {"larger than the screen", true, {-0.2f, -0.2f}, {1.2f, 1.2f}, 1.f, 0.f, true},
        {"nearly opaque", true, {0, 0}, {1, 1}, 0.99f, 0.f, false},
        {"a row short", true, {0, 0}, {1, 0.99f}, 1.f, 0.f, false},
        {"turned", true, {-0.2f, -0.2f}, {1.2f, 1.2f}, 1.f, 10.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEmptyScene();
        Camera* cam = StageCamera();
        // A mesh of its own, uploaded when (and only when) it is drawn.
        auto* filter =
            Shape(PrimitiveType::Cube, {0, 0, 5}, "Unlit/Color", Color(1, 0, 0, 1))->GetComponent<MeshFilter>();
        filter->SetSharedMesh(std::make_shared<Mesh>(*filter->mesh()));
        Canvas* canvas = Canvas::Create("Canvas");
        if (!c.overlay) {
            GameObject* uiGo = GameObject::Create("UICamera");
            auto* ui = uiGo->AddComponent<Camera>();
            ui->depth = cam->depth + 1;
            ui->clearFlags = CameraClearFlags::Depth;
            ui->cullingMask = 0;
            canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
            canvas->SetWorldCamera(ui);
        }
        Box(canvas->transform(), "Faded", {0, 0}, {1, 1}, Color(1, 1, 1, 0));
        Box(canvas->transform(), "Cover", c.min, c.max, Color(0, 0, 1, c.alpha))->SetLocalEulerAngles({0, 0, c.turn});
        Box(canvas->transform(), "Card", {0.4f, 0.4f}, {0.6f, 0.6f}, Color(0, 1, 0, 1));
        const std::uint64_t meshes = renderer->resources().meshUploads();
        const std::uint64_t streamed = renderer->resources().streamUploads();
        std::vector<std::uint8_t> px;
        int w = 0;
        backend->ReadNextFrame([&](int width, int, std::vector<std::uint8_t> rgba) {
            w = width;
            px = std::move(rgba);
        });
        Engine::Frame(1.f / 60.f);
        ASSERT_FALSE(px.empty());
        EXPECT_EQ(renderer->resources().meshUploads() == meshes, c.hidden);
        // Two draws: the cover (opaque, without blending) and the card; the
        // faded element adds none.
        if (c.hidden) {
            EXPECT_EQ(renderer->resources().streamUploads(), streamed + 2);
        }
        const auto at = [&](int x, int y) {
            return px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4 + 2];
        };
        EXPECT_GT(at(5, 5), 200) << "the cover shows";
        EXPECT_EQ(at(w / 2, 240), 0) << "the card over it shows";
    }
}

// A mesh wholly outside a camera's view is not drawn by it; one crossing the
// edge of the view is.
TEST_F(GLRendererTest, MeshesOutsideTheViewAreNotDrawn) {
    auto* renderer = dynamic_cast<GLRenderer*>(backend->renderer());
    ASSERT_TRUE(renderer);
    const struct {
        const char* name;
        Vec3 at;
        bool drawn;
    } cases[] = {{"in front", {0, 0, 5}, true},
                 {"behind", {0, 0, -5}, false},
                 {"far to the side", {40, 0, 5}, false},
                 {"across the edge", {1.9f, 0, 5}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadEmptyScene();
        StageCamera();
        auto* filter = Shape(PrimitiveType::Cube, c.at, "Unlit/Color", Color(1, 0, 0, 1))->GetComponent<MeshFilter>();
        filter->SetSharedMesh(std::make_shared<Mesh>(*filter->mesh()));
        const std::uint64_t meshes = renderer->resources().meshUploads();
        Engine::Frame(1.f / 60.f);
        EXPECT_EQ(renderer->resources().meshUploads() > meshes, c.drawn);
    }
}

// A skinned part is skinned by the vertex shader from its mesh as uploaded
// once (no geometry is sent per frame), and looks as the CPU's skinning of the
// same pose drawn as a plain mesh; with a bone gone, it is skinned on the CPU.
TEST_F(GLRendererTest, SkinnedOnTheGpuAsOnTheCpu) {
    auto* renderer = dynamic_cast<GLRenderer*>(backend->renderer());
    ASSERT_TRUE(renderer);
    Camera* cam = StageCamera();
    cam->transform()->SetPosition({0, 1.2f, -6});
    GameObject* lightGo = GameObject::Create("Sun");
    lightGo->AddComponent<Light>()->intensity = 1.f;
    lightGo->transform()->SetEulerAngles({50, -30, 0});
    // A body of two parts: the torso on the hips, the head on the neck.
    GameObject* root = GameObject::Create("Character");
    root->transform()->SetPosition({0.3f, 0, 0});
    GameObject* hips = GameObject::Create("Hips", root->transform());
    GameObject* neck = GameObject::Create("Neck", hips->transform());
    neck->transform()->SetLocalPosition({0, 1.5f, 0});
    GameObject* bodyGo = GameObject::Create("Body", root->transform());
    auto* body = bodyGo->AddComponent<SkinnedMeshRenderer>();
    body->bones = {hips->transform(), neck->transform()};
    auto mesh = std::make_shared<Mesh>("Look");
    mesh->CombineMeshes({{Primitives::Cube(), Mat4(1), -1, 0},
                         {Primitives::Sphere(), glm::translate(Mat4(1), Vec3(0, 1.5f, 0)), -1, 1}});
    // Vertices of the neck's sphere share out their weight with the hips.
    std::vector<BoneWeight> weights(mesh->vertexCount());
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (mesh->vertices()[i].y > 0.8f) weights[i] = {1, 0, 0, 0, 0.75f, 0.25f, 0, 0};
    mesh->SetBoneWeights(weights);
    mesh->SetBindposes(body->CurrentBindPoses());
    body->SetSharedMesh(mesh);
    MaterialPtr m = Material::Create("Standard");
    m->SetColor(Color(0.9f, 0.6f, 0.3f, 1));
    body->SetSharedMaterial(m);
    // The pose: the head turned over and raised.
    neck->transform()->SetLocalPosition({0, 2.f, 0});
    neck->transform()->SetLocalEulerAngles({20, 0, 60});
    hips->transform()->SetLocalEulerAngles({0, 30, 0});

    auto frame = [&] {
        std::vector<std::uint8_t> px;
        backend->ReadNextFrame([&](int, int, std::vector<std::uint8_t> rgba) { px = std::move(rgba); });
        Engine::Frame(1.f / 60.f);
        return px;
    };
    const auto gpu = frame();
    const std::uint64_t streamed = renderer->resources().streamUploads();
    frame();
    EXPECT_EQ(renderer->resources().streamUploads(), streamed) << "no skinned geometry is sent per frame";

    // The CPU's skinning of the same pose, drawn as a plain mesh where the part is.
    auto baked = std::make_shared<Mesh>("baked");
    body->BakeMesh(*baked);
    body->SetEnabled(false);
    GameObject* plain = GameObject::Create("Plain", root->transform());
    plain->AddComponent<MeshFilter>()->SetSharedMesh(baked);
    plain->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    const auto cpu = frame();
    ASSERT_EQ(gpu.size(), cpu.size());
    double total = 0;
    std::size_t off = 0, lit = 0;
    for (std::size_t i = 0; i < gpu.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(gpu[i + std::size_t(c)]) - int(cpu[i + std::size_t(c)]));
            total += d;
            worst = std::max(worst, d);
        }
        off += worst > 24 ? 1 : 0;
        lit += cpu[i] > 0 ? 1 : 0;
    }
    const double pixels = double(gpu.size() / 4);
    EXPECT_GT(double(lit) / pixels, 0.05) << "the body is in view";
    EXPECT_LT(total / (pixels * 3), 2.0);
    EXPECT_LT(double(off) / pixels, 0.01);

    // A missing bone: the CPU skins it, and it still draws.
    body->SetEnabled(true);
    plain->SetActive(false);
    GameObject::DestroyImmediate(neck);
    const std::uint64_t before = renderer->resources().streamUploads();
    frame();
    EXPECT_GT(renderer->resources().streamUploads(), before);
}

// A mask with a round sprite shows its children through a round window.
TEST_F(GLRendererTest, RoundMaskClipsByTheSpriteAlpha) {
    Canvas* canvas = Canvas::Create("Canvas");
    Box(canvas->transform(), "Backdrop", {0, 0}, {1, 1}, Color(0.1f, 0.1f, 0.15f, 1));
    RectTransform* window = Box(canvas->transform(), "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, Color::White());
    window->SetSizeDelta({700, 700});
    window->GetComponent<Image>()->SetSprite(Disc(128));
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Box(window, "Stripe", {0, 0.3f}, {1, 0.7f}, Color(0.9f, 0.3f, 0.2f, 1));
    Box(window, "Corner", {0, 0}, {0.3f, 0.3f}, Color(0.2f, 0.9f, 0.3f, 1));  // mostly outside the disc

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("round_mask");
}

// A zigzag three ways: mitred corners and flat ends; round corners and round
// ends; and a thick closed loop, whose corners meet without gaps.
TEST_F(GLRendererTest, LinesJoinAtCornersAndRoundTheirEnds) {
    Camera* cam = StageCamera();
    cam->orthographic = true;
    cam->orthographicSize = 4;
    cam->transform()->SetPosition({0, 0, -10});
    auto zigzag = [](float y, int corners, int caps, const Color& c) {
        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetSharedMaterial(Material::Create("Unlit/Color"));
        line->SetPositions({{-1.6f, y, 0}, {-0.6f, y + 0.9f, 0}, {0.4f, y, 0}, {1.4f, y + 0.9f, 0}});
        line->startWidth = line->endWidth = 0.3f;
        line->numCornerVertices = corners;
        line->numCapVertices = caps;
        line->SetColors(c, c);
        return line;
    };
    zigzag(1.6f, 0, 0, Color(1, 0.8f, 0.2f));
    zigzag(-0.4f, 5, 5, Color(0.3f, 0.9f, 1));
    LineRenderer* loop = zigzag(-3.f, 0, 0, Color(1, 0.4f, 0.6f));
    loop->SetPositions({{-1.2f, -3.4f, 0}, {1.2f, -3.4f, 0}, {0, -1.8f, 0}});
    loop->loop = true;
    loop->startWidth = loop->endWidth = 0.25f;

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("line_joins");
}

// Letters on tiles in the scene: drawn from the glyph atlas on the tile's
// face, and hidden where a nearer cube stands in front of them.
TEST_F(GLRendererTest, WorldTextStandsInTheSceneWithDepth) {
    Camera* cam = StageCamera();
    cam->backgroundColor = Color(0.15f, 0.1f, 0.3f, 1);
    cam->transform()->SetPosition({0, 0, -6});
    const char* letters[] = {"Q", "U", "I", "Z"};
    for (int i = 0; i < 4; ++i) {
        GameObject* tile =
            Shape(PrimitiveType::Cube, {-1.2f + 0.8f * i, 0.8f, 0}, "Unlit/Color", Color(0.95f, 0.9f, 0.75f, 1));
        tile->transform()->SetLocalScale(Vec3(0.7f));
        auto* label = GameObject::Create("Letter", tile->transform());
        label->transform()->SetLocalPosition({0, 0, -0.51f});  // just off the face
        auto* text = label->AddComponent<WorldText>();
        text->SetText(letters[i]);
        text->SetFontSize(96);
        text->SetCharacterSize(0.008f);
        text->SetColor(Color(0.1f, 0.15f, 0.5f, 1));
    }
    auto* score = GameObject::Create("Score")->AddComponent<WorldText>();
    score->transform()->SetPosition({0, -1.2f, 1});
    score->SetText("<color=#FF6040>12</color> : 7");
    score->SetFontSize(64);
    score->SetCharacterSize(0.02f);
    // A post in front of the score hides part of it.
    Shape(PrimitiveType::Cube, {-0.3f, -1.2f, -1}, "Unlit/Color", Color(0.3f, 0.7f, 0.4f, 1))
        ->transform()
        ->SetLocalScale({0.4f, 1.6f, 0.4f});

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("world_text");
}

namespace {
// An image showing the blurred picture behind it, as the game's blur images do.
class BlurPanel : public Image {
public:
    float strength = 0;
    float backdropBlur() const override { return strength; }
};
}  // namespace

// Sharp stripes and a 3D ball behind a blurred, lightly tinted panel in the
// middle band; a sharp card drawn over the blur stays sharp.
TEST_F(GLRendererTest, BlurredPanelBlursWhatLiesBehindIt) {
    Camera* cam = StageCamera();
    cam->transform()->SetPosition({0, 0, -6});
    // Beyond the canvas's plane: seen between the stripes.
    Shape(PrimitiveType::Sphere, {0, 0, 14}, "Unlit/Color", Color(1, 0.5f, 0.1f, 1))
        ->transform()
        ->SetLocalScale(Vec3(8));
    Canvas* canvas = Canvas::Create("Canvas");
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(cam);
    canvas->planeDistance = 10;
    for (int i = 0; i < 12; ++i) {
        const float x = i / 12.f;
        Box(canvas->transform(), "Stripe", {x, 0}, {x + 1 / 24.f, 1},
            i % 2 ? Color(1, 1, 1, 1) : Color(0.1f, 0.3f, 0.9f, 1));
    }
    auto* band = GameObject::Create("Blur", canvas->transform())->AddComponent<RectTransform>();
    band->SetAnchors({0, 0.3f}, {1, 0.7f});
    band->SetSizeDelta({0, 0});
    auto* blur = band->gameObject()->AddComponent<BlurPanel>();
    blur->strength = 15;
    blur->SetColor(Color(0.05f, 0, 0.1f, 0.3f));
    Box(band, "Card", {0.3f, 0.4f}, {0.7f, 0.6f}, Color(0.95f, 0.3f, 0.45f, 1));

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("blurred_panel");
}

TEST(GLBlurTest, StrengthGrowsTheReachSmoothly) {
    int levels = 0;
    float offset = 0;
    GLBlur::PassesFor(0, levels, offset);
    EXPECT_EQ(levels, 0);
    float last = 0;
    for (float s = 1; s <= 40; s += 1) {
        GLBlur::PassesFor(s, levels, offset);
        const float reach = offset * float((1 << levels) - 1) * 2.f;
        EXPECT_GE(levels, 1);
        EXPECT_LE(levels, 5);
        EXPECT_GE(reach + 1e-3f, last) << s;
        last = reach;
    }
}

// Interface materials: "_Alpha" fades the middle square, "_Tint" at
// "_TintStrength" 0.5 turns the right one half way to blue, a font
// material's "_Color" turns the white label yellow, "_EffectAmount" greys the
// bottom square out.
TEST_F(GLRendererTest, InterfaceMaterialsHonourTheirProperties) {
    Canvas* canvas = Canvas::Create("Canvas");
    Box(canvas->transform(), "Backdrop", {0, 0}, {1, 1}, Color(0.1f, 0.1f, 0.15f, 1));
    auto square = [&](const char* name, Vec2 lo, Vec2 hi) {
        return Box(canvas->transform(), name, lo, hi, Color(0.9f, 0.2f, 0.2f, 1))->GetComponent<Image>();
    };
    square("Plain", {0.05f, 0.6f}, {0.3f, 0.75f});
    square("Faded", {0.375f, 0.6f}, {0.625f, 0.75f})->CopyMaterial()->SetFloat("_Alpha", 0.5f);
    const UIMaterialPtr& tinted = square("Tinted", {0.7f, 0.6f}, {0.95f, 0.75f})->CopyMaterial();
    tinted->SetColor("_Tint", Color(0.1f, 0.3f, 1, 1));
    tinted->SetFloat("_TintStrength", 0.5f);
    square("Greyed", {0.375f, 0.1f}, {0.625f, 0.25f})->CopyMaterial()->SetFloat("_EffectAmount", 1);

    GameObject* label = GameObject::Create("Label", canvas->transform());
    auto* lrt = label->AddComponent<RectTransform>();
    lrt->SetAnchors({0, 0.35f}, {1, 0.5f});
    lrt->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("FONT");
    text->SetFontSize(140);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    auto font = std::make_shared<UIMaterial>("Font Material");
    font->SetColor("_Color", Color(1, 0.85f, 0.1f, 1));
    text->SetMaterial(font);

    Engine::Frame(1.f / 60.f);
    ExpectMatchesReference("interface_materials");
}
