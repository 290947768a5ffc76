// A headless scene with the resources registry and a UI canvas seen through an
// interface camera, as the game scene has them, and helpers to build panels.
#pragma once
#include <string>

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIController.h"

namespace ui_test {

// A component whose routines a test starts.
class RoutineHost : public engine::Component {};

class UITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        engine::GameObject::Create("Resources")->AddComponent<GameResources>();
        host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    }

    // A screen-space canvas seen through its own camera, with a trash bin.
    engine::Canvas* MakeCanvas() {
        auto* cameraObject = engine::GameObject::Create("UICamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        canvas = engine::Canvas::Create("UICanvas", engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        trashBin = engine::RectTransform::Create(UIController::kTrashBinName, canvas->transform());
        return canvas;
    }

    // A panel object of kind `type` under `parent` (a full-screen rect).
    template <class P = UIPanel>
    static P* MakePanel(engine::Transform* parent, PanelType type, bool active = false,
                        const std::string& name = "Panel") {
        auto* rect = engine::RectTransform::Create(name, parent);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* panel = rect->gameObject()->AddComponent<P>();
        panel->type = type;
        rect->gameObject()->SetActive(active);
        return panel;
    }

    UIController* AddController() { return canvas->gameObject()->AddComponent<UIController>(); }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* trashBin = nullptr;
    RoutineHost* host = nullptr;
};

}  // namespace ui_test
