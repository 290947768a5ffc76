// A headless scene with the resources registry and a UI canvas seen through an
// interface camera, as the game scene has them, and helpers to build panels.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"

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

    // An object with a rect transform under the canvas (or a root), built
    // inactive so that `configure` sets the component before it wakes.
    template <class T>
    T* Make(const std::function<void(T&)>& configure = {}, bool activate = true, const std::string& name = "Element") {
        auto* rect = engine::RectTransform::Create(name, canvas ? canvas->transform() : nullptr);
        rect->gameObject()->SetActive(false);
        auto* c = rect->gameObject()->AddComponent<T>();
        if (configure) configure(*c);
        if (activate) rect->gameObject()->SetActive(true);
        return c;
    }

    // A sound table whose named effects have no clips: each play is heard as
    // a log line, which Plays() counts.
    void UseSilentSounds() {
        sounds = std::make_unique<Sounds>();
        for (const auto& [name, slot] : Sounds::Slots()) (*sounds).*slot = std::make_shared<SoundEffect>(name);
        GameRefs::sounds = sounds.get();
    }
    int Plays(const std::string& effect) const {
        int n = 0;
        for (const auto& line : logLines())
            if (line.find("sound effect " + effect + ",") != std::string::npos) ++n;
        return n;
    }

    void Seconds(float s) { runner->RunSeconds(s); }

    UIController* AddController() {
        engine::BuildScope scope;  // wakes once its trash bin is set
        auto* controller = canvas->gameObject()->AddComponent<UIController>();
        controller->trashBin = trashBin;
        return controller;
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* trashBin = nullptr;
    RoutineHost* host = nullptr;
    std::unique_ptr<Sounds> sounds;

    void TearDown() override {
        GameRefs::sounds = nullptr;
        EngineTest::TearDown();
    }
};

}  // namespace ui_test
