#include "scenes/GameplayScene.h"

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameEvents.h"
#include "core/GameResources.h"
#include "core/PanelType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/LetterGuessing.h"
#include "match/Stage.h"
#include "match/UIProgress.h"
#include "ui/UIController.h"
#include "ui/screens/UIMenu.h"
#include "audio/AudioSetup.h"
#include "scenes/CustomizeScreen.h"
#include "debug/Debugger.h"
#include "scenes/DebugTools.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayUI.h"
#include "scenes/LetterGuessingUI.h"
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
// bin, 60 frames a second, then the saved game; and saves on pause. Until the
// in-level display and the level driver exist it also plays the stages: the
// menu's button (or a level under way) starts one, a stage won starts the
// next, and a level won or lost opens its panel.
class LevelStand : public engine::Component {
public:
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<LetterGuessing> stage;
    engine::Ref<Stage> studio;
    engine::Ref<UIMenu> menu;

    void Awake() override {
        GameCore::SetTimeScale(1);
        GameRefs::levelTrashBin = transform()->Find("Trashbin");
        engine::FrameRate::SetTarget(60);
        GameCore::LoadGame();
        if (levelLabel) levelLabel->SetText(engine::Str("LEVEL ", GameCore::save->level));
    }

    // The level driver fades the level in when it starts.
    void Start() override {
        FadeLevelIn();
        if (!stage) return;
        stage->Setup(studio.get());
        if (menu && menu->btn) {
            engine::Ref<LevelStand> self(this);
            menu->btn->onClick.AddListener([self] {
                if (self) self->StartAfter(0.5f);
            });
        }
        if (GameCore::save->stage > 0) {
            if (menu) menu->Hide();
            StartAfter(0);
        }
    }

    void OnEnable() override { outcomeListener_ = GameEvents::onStageOutcome.Add([this](StageOutcome o) { OnOutcome(o); }); }
    void OnDisable() override { GameEvents::onStageOutcome.Remove(outcomeListener_); }

    void OnApplicationPause(bool paused) override {
        if (paused) GameCore::SaveGame();
    }

private:
    void StartAfter(float seconds) {
        engine::Ref<LetterGuessing> target = stage;
        engine::tween::DelayedCall(seconds, [target] {
            if (target) target->Initialise();
        }).SetLink(this);
    }

    void OnOutcome(StageOutcome outcome) {
        UIController* switcher = GameRefs::uiController.get();
        switch (outcome) {
            case StageOutcome::StageWon: StartAfter(0); break;
            case StageOutcome::LevelWon:
                GameCore::save->NextLevel();
                if (switcher) switcher->Show(PanelType::LevelCompleted);
                break;
            case StageOutcome::LevelFail:
                GameCore::save->ResetStage(true);
                if (switcher) switcher->Show(PanelType::LevelFailed);
                break;
            default: break;
        }
    }

    engine::ListenerId outcomeListener_ = 0;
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

    // The debug tools, shown only when debugging is enabled, on a canvas of their own drawn
    // over the game's; built first, so the game's canvas stays the scene's last root.
    Debugger* debugger = BuildDebugTools();

    // Sound arrives with the first scene that builds it and stays for the run.
    AudioSetup::Create();

    // The studio with its people, behind the interface, framed by its camera.
    const Studio studio = BuildStudio(BuildStudioCamera());
    auto* canvas = engine::Canvas::Create("Canvas");
    // The panel switcher, backdrop and faders, then the screens around a level,
    // registered by the switcher when the build ends.
    BuildGameplayUI(canvas);
    UIProgress* progress = BuildProgressDisplay(canvas->transform());  // hidden until a stage ends
    UILayer::Set(progress->gameObject(), UILayer::Order::Hud);        // over the stage that shows it
    GameplayScreensOptions options;
    options.standInHud = true;  // pause and settings buttons until the in-level display exists
    const GameplayScreens screens = BuildGameplayScreens(canvas->transform(), options);
    LetterGuessingParts parts;
    parts.tutorial = screens.tutorial;
    parts.progress = progress;
    parts.pause = screens.pauseButton ? screens.pauseButton->gameObject() : nullptr;
    const LetterGuessingUI stage = BuildLetterGuessing(canvas->transform(), parts);
    BuildCustomizeScreen(canvas->transform());  // opened from the pause panel
    // Over every screen and panel; reward screens show it.
    UILayer::Set(BuildCurrencyRow(canvas->transform())->transform()->parent()->gameObject(), UILayer::Order::Top);
    UILayer::Arrange(canvas->transform());  // backdrop, screens, HUD, panels, cards, the currency row

    auto* gameplay = engine::GameObject::Create("Gameplay");
    engine::GameObject::Create("Trashbin", gameplay->transform());
    auto* stand = gameplay->AddComponent<LevelStand>();  // the menu shows the saved level
    stand->stage = stage.stage;
    stand->studio = studio.stage;
    stand->menu = screens.menu;
    // The debug controller's next-level and accessory actions act on the stage.
    debugger->gameMode = stage.stage;
    engine::Ref<LetterGuessing> played = stage.stage;
    debugger->checkAccessory = [played] {
        if (played) played->DebugCheckAccessory();
    };
}

}  // namespace scenes
