/*
 * Checks which renderers, lights and projectors the render registry lists as objects are created,
 * switched off, deactivated, destroyed or reset, and how a renderer's world bounds follow its
 * transform. Nothing is registered by hand: adding the component is enough. The registry is shared
 * state, so each test starts from an empty scene and can compare whole lists.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderRegistryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(RenderRegistryTest, ListsWhatIsActiveAndEnabledByLayerAndCamera) {
    GameObject* stage = Primitives::CreateObject(PrimitiveType::Cube);
    GameObject* preview = Primitives::CreateObject(PrimitiveType::Sphere);
    preview->SetLayer(Layers::kCharacter);
    GameObject* marker = GameObject::Create("marker");
    marker->AddComponent<SpriteRenderer>();
    auto* stageRenderer = stage->GetComponent<MeshRenderer>();
    auto* previewRenderer = preview->GetComponent<MeshRenderer>();

    // The cube's and the sphere's mesh renderers plus the sprite renderer. Asking by type below
    // drops the sprite and leaves two.
    EXPECT_EQ(RenderRegistry::renderers().size(), 3u);
    EXPECT_EQ(RenderRegistry::RenderersOnLayer(Layers::kCharacter), (std::vector<Renderer*>{previewRenderer}));
    EXPECT_EQ(RenderRegistry::OfType<MeshRenderer>().size(), 2u);

    Camera* uiCam = GameObject::Create("cam")->AddComponent<Camera>();
    // The mask has one bit per layer. Only the character layer's bit is set, so the cube and the
    // marker, left on their default layer, are filtered out.
    uiCam->cullingMask = 1u << Layers::kCharacter;
    EXPECT_EQ(RenderRegistry::RenderersFor(*uiCam), (std::vector<Renderer*>{previewRenderer}));

    // Switched off, deactivated or destroyed: no longer drawn.
    stageRenderer->SetEnabled(false);
    preview->SetActive(false);
    GameObject::DestroyImmediate(marker);
    EXPECT_TRUE(RenderRegistry::renderers().empty());
    EXPECT_FALSE(stageRenderer->isVisible());
    // Enabling puts the renderer back in the list, so switching off is reversible and needs no new
    // component.
    stageRenderer->SetEnabled(true);
    EXPECT_EQ(RenderRegistry::renderers(), (std::vector<Renderer*>{stageRenderer}));
    EXPECT_TRUE(stageRenderer->isVisible());
}

TEST_F(RenderRegistryTest, LightsAndProjectorsAreListedWhileEnabledAndResetEmptiesAll) {
    auto* light = GameObject::Create("sun")->AddComponent<Light>();
    auto* projector = GameObject::Create("splat")->AddComponent<Projector>();
    EXPECT_EQ(RenderRegistry::lights(), (std::vector<Light*>{light}));
    EXPECT_EQ(RenderRegistry::projectors(), (std::vector<Projector*>{projector}));
    projector->SetEnabled(false);
    EXPECT_TRUE(RenderRegistry::projectors().empty());

    // The light is still enabled here, so only the reset can account for its leaving the list.
    Engine::ResetForTests();
    EXPECT_TRUE(RenderRegistry::lights().empty());
    EXPECT_TRUE(RenderRegistry::renderers().empty());
}

TEST_F(RenderRegistryTest, RendererBoundsFollowTheObject) {
    GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
    cube->transform()->SetPosition({2, 0, 0});
    cube->transform()->SetLocalScale({2, 4, 1});
    cube->transform()->SetEulerAngles({0, 90, 0});
    // Bounds are an axis-aligned box in world space. The scale makes the cube 2 by 4 by 1, and a
    // quarter turn about y lays its x side along z, giving 1 by 4 by 2 around the new position.
    const Bounds b = cube->GetComponent<MeshRenderer>()->bounds();
    EXPECT_NEAR(b.center.x, 2.f, 1e-5f);
    EXPECT_NEAR(b.size().x, 1.f, 1e-5f);  // turned a quarter: depth and width swap
    EXPECT_NEAR(b.size().y, 4.f, 1e-5f);
    EXPECT_NEAR(b.size().z, 2.f, 1e-5f);
}

}  // namespace
