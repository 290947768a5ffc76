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
#include "match/Contester.h"
#include "match/Gameplay.h"
#include "match/LetterGuessing.h"
#include "people/PeopleLibrary.h"
#include "match/UIGameCanvas.h"
#include "match/UIGameplay.h"
#include "match/UIGenderSelection.h"
#include "engine/ui/UIGradient.h"
#include "ui/UIBackground.h"
#include "match/Stage.h"
#include "match/UIProgress.h"
#include "ui/UIController.h"
#include "ui/screens/UIMenu.h"
#include "audio/AudioSetup.h"
#include "scenes/CustomizeScreen.h"
#include "scenes/RewardScreens.h"
#include "debug/DebugUI.h"
#include "debug/Debugger.h"
#include "match/UISpectators.h"
#include "ui/FPSDisplay.h"
#include "scenes/DebugTools.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayUI.h"
#include "scenes/LetterGuessingUI.h"
#include "scenes/MatchTemplates.h"
#include "scenes/ProgressDisplay.h"
#include "scenes/RewardsUI.h"
#include "scenes/SceneFoundation.h"
#include "scenes/StartupScene.h"
#include "meta/UICurrencies.h"
#include "ui/UILayer.h"
#include "scenes/StudioScene.h"

namespace scenes {
namespace {

// The gender choice's contestant, alone and off the set, and the
// perspective camera that draws him over the panel while it is open.
Contester* BuildChoiceContestant() {
    auto* person = engine::GameObject::Create("Gender Contestant");
    person->transform()->SetPosition({100, 0, 0});
    PeopleLibrary::Get().BuildPerson(*person, "data/people/contestant_player.json");
    auto* contester = person->AddComponent<Contester>();

    auto* go = engine::GameObject::Create("Perspective Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->fieldOfView = 40;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 12;
    camera->depth = 20;  // over the interface: the panel's cover fades out around him
    camera->cullingMask = (1u << engine::Layers::kDefault) | (1u << engine::Layers::kCharacter);
    // Framed so that he stands on the panel's lit floor, between its title and its buttons.
    go->transform()->SetPosition({100, 0.85f, -6.6f});
    go->transform()->LookAt({100, 0.85f, 0});
    go->SetActive(false);  // the panel switcher turns it on while the panel is open
    GameRefs::perspectiveCamera = camera;
    return contester;
}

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
    camera->cullingMask =
        ~((1u << engine::Layers::kUI) | (1u << engine::Layers::kTopUI) | (1u << engine::Layers::kCharacter));
    go->transform()->SetPosition({0, 1.6f, -6});
    go->transform()->LookAt({0, 1.2f, 0});
    return camera;
}

}  // namespace

void BuildGameplayScene(engine::Scene&) {
    // The templates, the resources registry and the debug tools come first, in the one order
    // that works (scenes/SceneFoundation.cpp says why).
    const GameplayFoundation foundation = BuildGameplayFoundation();
    Debugger* debugger = foundation.debugger;

    // Sound arrives with the first scene that builds it and stays for the run.
    AudioSetup::Create();

    // The studio with its people, behind the interface, framed by its camera.
    const Studio studio = BuildStudio(BuildStudioCamera());
    auto* canvas = engine::Canvas::Create("Canvas");
    // The panel switcher, backdrop and faders, then the screens around a level,
    // registered by the switcher when the build ends.
    const GameplayUI ui = BuildGameplayUI(canvas);
    UIProgress* progress = BuildProgressDisplay(canvas->transform());  // hidden until a stage ends
    UILayer::Set(progress->gameObject(), UILayer::Order::Hud);         // over the stage that shows it
    // The in-level display and the level driver; the driver's object holds the level's trash bin.
    auto* gameplay = engine::GameObject::Create("Gameplay");
    engine::Transform* trashBin = engine::GameObject::Create("Trashbin", gameplay->transform())->transform();
    auto* hud = engine::GameObject::Create("UIGameplay", canvas->transform())->AddComponent<UIGameplay>();
    hud->stand = studio.stage;
    hud->trashbin = engine::GameObject::Create("Hud_Trash_Bin", hud->transform())->transform();

    GameplayScreensOptions options;
    options.hud = hud;
    const GameplayScreens screens = BuildGameplayScreens(canvas->transform(), options);
    if (screens.genderSelection) screens.genderSelection->contester = BuildChoiceContestant();
    if (screens.genderSelection && screens.genderSelection->contester)
        screens.genderSelection->characterHolder = screens.genderSelection->contester->gameObject();
    LetterGuessingParts parts;
    parts.tutorial = screens.tutorial;
    parts.progress = progress;
    parts.pause = screens.pauseButton ? screens.pauseButton->gameObject() : nullptr;
    const LetterGuessingUI stage = BuildLetterGuessing(canvas->transform(), parts);
    hud->stage = stage.stage;
    BuildCustomizeScreen(canvas->transform());              // opened from the pause panel
    BuildRewardScreens(canvas->transform(), studio.stage);  // opened by the match between stages and levels
    // Over every screen and panel; reward screens show it.
    UILayer::Set(BuildCurrencyRow(canvas->transform())->transform()->parent()->gameObject(), UILayer::Order::Top);

    // The level's theme washes over the studio, under everything of the interface.
    UIGameCanvas* themeCanvas = nullptr;
    if (ui.background) {
        auto* theme = engine::RectTransform::Create("Theme", ui.background->transform());
        theme->SetAnchors({0, 0}, {1, 1});
        theme->SetSizeDelta({0, 0});
        theme->SetSiblingIndex(0);
        auto* wash = theme->gameObject()->AddComponent<engine::Image>();
        wash->SetColor(engine::Color(1, 1, 1, 0.12f));
        wash->SetRaycastTarget(false);
        themeCanvas = theme->gameObject()->AddComponent<UIGameCanvas>();
        themeCanvas->backgroundGradient = theme->gameObject()->AddComponent<engine::UIGradient>();
    }
    UILayer::Arrange(canvas->transform());  // backdrop, screens, HUD, panels, cards, the currency row

    auto* driver = gameplay->AddComponent<Gameplay>();
    driver->uiGameplay = hud;
    driver->trashBin = trashBin;
    // The debug controller's next-level and accessory actions act on the stage.
    debugger->gameMode = stage.stage;
    engine::Ref<LetterGuessing> played = stage.stage;
    debugger->checkAccessory = [played] {
        if (played) played->DebugCheckAccessory();
    };
    // The menu's frame-rate row shows the interface's label; its background row recolours the
    // theme wash and then the audience from the stepped background.
    if (ui.frameRate) debugger->fpsCounter = ui.frameRate->gameObject();
    if (DebugUI* menu = debugger->debugUI ? debugger->debugUI->GetComponent<DebugUI>() : nullptr) {
        engine::Ref<UIGameCanvas> gameCanvas = themeCanvas;
        engine::Ref<UISpectators> audience =
            ui.background && ui.background->audience ? ui.background->audience->GetComponent<UISpectators>() : nullptr;
        menu->backgroundChanged = [gameCanvas, audience] {
            if (gameCanvas) gameCanvas->DebugChangeGradient();
            if (audience) audience->DebugAudienceColors();
        };
    }
}

}  // namespace scenes
