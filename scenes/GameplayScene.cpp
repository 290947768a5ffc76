#include "scenes/GameplayScene.h"

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "audio/AudioSetup.h"
#include "scenes/CustomizeScreen.h"
#include "scenes/DebugTools.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayUI.h"
#include "scenes/MatchTemplates.h"
#include "scenes/ProgressDisplay.h"
#include "scenes/RewardsUI.h"
#include "scenes/StartupScene.h"
#include "meta/UICurrencies.h"
#include "ui/UILayer.h"
#include "scenes/StudioScene.h"

namespace scenes {
namespace {

// Does at creation what the level driver will: time scale 1, the level trash
// bin, 60 frames a second, then the saved game; and saves on pause.
class LevelStand : public engine::Component {
public:
    engine::Ref<engine::Text> levelLabel;

    void Awake() override {
        GameCore::SetTimeScale(1);
        GameRefs::levelTrashBin = transform()->Find("Trashbin");
        engine::FrameRate::SetTarget(60);
        GameCore::LoadGame();
        if (levelLabel) levelLabel->SetText(engine::Str("LEVEL ", GameCore::save->level));
    }

    // The level driver fades the level in when it starts.
    void Start() override { FadeLevelIn(); }

    void OnApplicationPause(bool paused) override {
        if (paused) GameCore::SaveGame();
    }
};

// The studio's camera: perspective, drawn first, every layer but the
// interface's and the dress-up previews' (docs/layers.md).
engine::Camera* BuildStudioCamera() {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.05f, 0.03f, 0.12f, 1);
    camera->fieldOfView = 50;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200;
    camera->depth = 0;
    camera->cullingMask = ~((1u << engine::Layers::kUI) | (1u << engine::Layers::kTopUI) | (1u << engine::Layers::kCharacter));
    go->transform()->SetPosition({0, 1.6f, -6});
    go->transform()->LookAt({0, 1.2f, 0});
    return camera;
}

}  // namespace

void BuildGameplayScene(engine::Scene&) {
    RegisterMatchTemplates();  // the letter pools are built from them when the canvas wakes
    // The registry must stand before the saved game loads; the first one serves the whole run.
    if (!GameRefs::resources) {
        auto* registry = engine::GameObject::Create("GameResources");
        registry->AddComponent<GameResources>()->LoadFromAssets();
    }

    // Sound arrives with the first scene that builds it and stays for the run.
    AudioSetup::Create();

    // The studio with its people, behind the interface, framed by its camera.
    BuildStudio(BuildStudioCamera());
    auto* canvas = engine::Canvas::Create("Canvas");
    // The panel switcher, backdrop and faders, then the screens around a level,
    // registered by the switcher when the build ends.
    BuildGameplayUI(canvas);
    BuildProgressDisplay(canvas->transform());  // hidden until a stage ends
    GameplayScreensOptions screens;
    screens.standInHud = true;  // pause and settings buttons until the in-level display exists
    BuildGameplayScreens(canvas->transform(), screens);
    BuildCustomizeScreen(canvas->transform());  // opened from the pause panel
    // Over every screen and panel; reward screens show it.
    UILayer::Set(BuildCurrencyRow(canvas->transform())->transform()->parent()->gameObject(), UILayer::Order::Top);
    UILayer::Arrange(canvas->transform());  // backdrop, screens, HUD, panels, cards, the currency row

    auto* gameplay = engine::GameObject::Create("Gameplay");
    engine::GameObject::Create("Trashbin", gameplay->transform());
    gameplay->AddComponent<LevelStand>();  // the menu shows the saved level
    BuildDebugTools();  // shown only when debugging is enabled
}

}  // namespace scenes
