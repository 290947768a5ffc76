// Frames rendered offscreen by the OpenGL renderer, compared with reference
// pictures in tests/data/render within a small tolerance. Set
// QS_UPDATE_REFERENCES=1 to write new references after a deliberate change.
#include <gtest/gtest.h>


#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
        const auto d = testing_support::CompareFrameWithReference(
            *backend, [] { Engine::Frame(1.f / 60.f); }, "render/" + name + ".png");
        if (!d) return;
        EXPECT_LT(d->mean, 2.0) << name;
        EXPECT_LT(d->shareOff, 0.01) << name;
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

    Shape(PrimitiveType::Plane, {0, 0, 0}, "Standard", Color(0.5f, 0.5f, 0.5f, 1))->transform()->SetLocalScale({0.6f, 1, 0.6f});
    Shape(PrimitiveType::Cube, {-1.3f, 0.5f, 0}, "Standard", Color(0.9f, 0.2f, 0.2f, 1))->transform()->SetEulerAngles({0, 30, 0});
    GameObject* ball = Shape(PrimitiveType::Sphere, {1.3f, 0.7f, 0}, "Unlit/Texture", Color::White());
    auto checker = std::make_shared<Texture>("checker", 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color(1, 0.85f, 0.1f) : Color(0.1f, 0.5f, 0.9f));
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
