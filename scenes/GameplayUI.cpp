#include "scenes/GameplayUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/PanelType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/BuildScope.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/StudioDressing.h"
#include "ui/BlurImage.h"
#include "ui/ButtonScale.h"
#include "ui/ChildToggle.h"
#include "ui/Fader.h"
#include "ui/TranslucentSource.h"
#include "ui/UIBackground.h"
#include "ui/UIBlurHelper.h"
#include "ui/UITimeHold.h"
#include "ui/UIController.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIFader.h"
#include "ui/Look.h"
#include "ui/UILayer.h"
#include "ui/screens/BackButton.h"
#include "ui/UIMoveAnim.h"
#include "ui/UIPanel.h"
#include "ui/YoYoButton.h"

// [SECTION] Backdrop
// [SECTION] How to play
// [SECTION] Faders
// [SECTION] Composition

namespace scenes {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;
using namespace kit;

// ---------------------------------------------------------------------------
// [SECTION] Backdrop
// ---------------------------------------------------------------------------

// The studio: a deep stage colour, a row of chasing marquee bulbs, light beams
// that flash on won stages and the audience in front. Its base is clear: the
// 3D studio (scenes/StudioScene) shows through it, behind the interface.
UIBackground* BuildBackdrop(engine::Transform* canvas) {
    RectTransform* root = Stretched("Background", canvas);
    UILayer::Set(root->gameObject(), UILayer::Order::Backdrop);
    auto* base = root->gameObject()->AddComponent<engine::Image>();
    base->SetColor(engine::Color(look::kStudio.r, look::kStudio.g, look::kStudio.b, 0));
    base->SetRaycastTarget(false);

    RectTransform* bulbs = RectTransform::Create("Marquee", root);
    bulbs->SetAnchors({0.5f, 1}, {0.5f, 1});
    bulbs->SetAnchoredPosition({0, -40});
    // Between the corner buttons, clear of them.
    const float spacing = (1080.f - 2 * (look::kCornerMargin + look::kCornerButton) - 2 * 40.f - 44.f) / 8.f;
    for (int i = 0; i < 9; ++i) {
        // Two looks per bulb; neighbours start on opposite looks, so the lights chase.
        auto* bulb = RectTransform::Create("Bulb", bulbs);
        bulb->SetAnchoredPosition({(i - 4) * spacing, 0});
        bulb->gameObject()->AddComponent<ChildToggle>();
        Panel("Lit", bulb, {0, 0}, {44, 44}, {1, 0.85f, 0.35f, 1}, Round())->SetRaycastTarget(false);
        Panel("Dim", bulb, {0, 0}, {44, 44}, {0.45f, 0.3f, 0.15f, 1}, Round())->SetRaycastTarget(false);
    }

    RectTransform* flashes = Stretched("Flashes", root);
    auto* flashGroup = flashes->gameObject()->AddComponent<engine::CanvasGroup>();
    flashGroup->SetBlocksRaycasts(false);
    for (int i = 0; i < 4; ++i) {
        const float x = (i - 1.5f) * 280.f;
        auto* beam = Panel("Beam", flashes, {x, 300}, {160, 1900}, {1, 0.95f, 0.75f, 0.22f});
        beam->transform()->SetLocalEulerAngles({0, 0, (i - 1.5f) * -12.f});
        beam->SetRaycastTarget(false);
    }


    BuildTwinkles(root);
    RectTransform* audience = BuildAudience(root);

    auto* background = root->gameObject()->AddComponent<UIBackground>();
    background->flashes = flashGroup;
    background->audience = audience->gameObject();
    return background;
}

// ---------------------------------------------------------------------------
// [SECTION] How to play
// ---------------------------------------------------------------------------

constexpr const char* kRules =
    "Every stage hides an answer\n"
    "behind a row of letter tiles.\n"
    "A clue reveals it step by step.\n\n"
    "You and your opponent pick letters\n"
    "in turn: a right letter keeps the turn,\n"
    "a wrong one or a timeout passes it.\n\n"
    "Find the last letter to win the stage.\n"
    "Win enough stages to win the level!";

// A dimmed, blurred overlay that fades in, with a card that slides up into
// place; "GOT IT" closes it.
UIPanel* BuildHowToPlay(engine::Transform* canvas, UIController* controller, BlurSource* blur) {
    RectTransform* root = Stretched("HowToPlay", canvas);
    // A card over whatever screen is open: above it, and its dim backdrop takes every tap.
    UILayer::Set(root->gameObject(), UILayer::Order::Card);
    auto* panel = root->gameObject()->AddComponent<UIPanel>();
    panel->type = PanelType::Invalid;
    root->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* fade = root->gameObject()->AddComponent<UIFadeAnim>();
    fade->time = 0.2f;
    auto* dim = root->gameObject()->AddComponent<BlurImage>();
    dim->SetColor(look::kDim);
    dim->source = blur;
    root->gameObject()->AddComponent<UIBlurHelper>();
    root->gameObject()->AddComponent<UITimeHold>();  // reading the rules costs no turn time

    auto* card = look::PaintFace(RectTransform::Create("Card", root), look::kPaper);
    static_cast<RectTransform*>(card->transform())->SetSizeDelta({900, 1100});
    auto* slide = card->gameObject()->AddComponent<UIMoveAnim>();
    slide->moveFrom = {0, -1500};
    slide->moveTo = {0, 0};
    slide->time = 0.5f;
    slide->easing = engine::Ease::OutSine;

    auto* banner = look::PaintFace(RectTransform::Create("Banner", card->transform()), look::kPink, false);
    static_cast<RectTransform*>(banner->transform())->SetAnchoredPosition({0, 440});
    static_cast<RectTransform*>(banner->transform())->SetSizeDelta({900, 220});
    Label("Title", card->transform(), "HOW TO PLAY", look::type::kTitle, {0, 450});
    Label("Rules", card->transform(), kRules, 44, {0, 20}, {820, 620}, look::kInk, false);

    engine::Button* close = MakeButton("GotIt", card->transform(), "GOT IT", {0, -420},
                                       {.fill = look::kGreen, .faceChild = true, .pulse = true}, nullptr, {460, 140});
    engine::Ref<UIController> switcher = controller;
    close->onClick.AddPersistentListener([switcher] {
        if (switcher) switcher->Hide(PanelType::Invalid);
    });
    close->gameObject()->AddComponent<BackButton>()->buttonToCall = close;  // the back key closes it too

    root->gameObject()->SetActive(false);
    return panel;
}

// ---------------------------------------------------------------------------
// [SECTION] Faders
// ---------------------------------------------------------------------------

// A root overlay above every other canvas with a full-screen black image that
// never takes taps.
engine::Image* Overlay(const char* name, int sortingOrder) {
    engine::Canvas* canvas = engine::Canvas::Create(name);
    canvas->sortingOrder = sortingOrder;
    auto* image = Stretched("Overlay", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 1});
    image->SetRaycastTarget(false);
    return image;
}

Fader* BuildFader() {
    engine::Image* image = Overlay("Fader", 100);
    auto* group = image->canvas()->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    return image->canvas()->gameObject()->AddComponent<Fader>();
}

UIFader* BuildRestartFader() {
    engine::Image* image = Overlay("UIFader", 101);
    image->SetColor({0, 0, 0, 0});
    auto* fader = image->canvas()->gameObject()->AddComponent<UIFader>();
    fader->img = image;
    return fader;
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Composition
// ---------------------------------------------------------------------------

GameplayUI BuildGameplayUI(engine::Canvas* canvas) {
    GameplayUI ui;
    if (!canvas) {
        engine::Log::Error("scenes", "The game interface needs a canvas");
        return ui;
    }
    // Everything made here wakes together, after its fields are set.
    engine::BuildScope scope;

    ui.uiCamera = dynamic_cast<engine::Camera*>(canvas->worldCamera());
    if (!ui.uiCamera) {
        auto* cameraObject = engine::GameObject::Create("UICamera");
        ui.uiCamera = cameraObject->AddComponent<engine::Camera>();
        ui.uiCamera->orthographic = true;
        ui.uiCamera->clearFlags = engine::CameraClearFlags::Depth;
        ui.uiCamera->cullingMask = (1u << engine::Layers::kUI) | (1u << engine::Layers::kTopUI);
        ui.uiCamera->depth = 10;
        canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
        canvas->SetWorldCamera(ui.uiCamera);
    }
    // The blur source behind blurred panels, switched on while one is open.
    auto* blurObject = engine::GameObject::Create("TranslucentSource");
    auto* blur = blurObject->AddComponent<BlurSource>();
    blur->SetEnabled(false);
    blurObject->AddComponent<TranslucentSource>();

    ui.background = BuildBackdrop(canvas->transform());
    ui.controller = canvas->gameObject()->AddComponent<UIController>();

    engine::Ref<UIController> switcher = ui.controller;
    engine::Button* help =
        MakeButton("HowToPlayButton", canvas->transform(), "", {0, 0},
                   {.fill = look::kPink, .faceChild = true, .icon = look::Icon::Help}, nullptr, {130, 130});
    UILayer::Set(help->gameObject(), UILayer::Order::Hud);
    auto* helpRect = static_cast<RectTransform*>(help->transform());
    helpRect->SetAnchors({1, 1}, {1, 1});
    helpRect->SetAnchoredPosition({-110, -700});  // below the menu's title band, clear of the corner buttons
    help->onClick.AddPersistentListener([switcher] {
        if (switcher) switcher->TryToShow(PanelType::Invalid);
    });
    ui.howToPlay = BuildHowToPlay(canvas->transform(), ui.controller, blur);

    // The letter-pick marks are pooled here: over the letter board, under the panels.
    ui.controller->trashBin = Stretched(UIController::kTrashBinName, canvas->transform());
    UILayer::Set(ui.controller->trashBin->gameObject(), UILayer::Order::Hud);

    // From the second load on, the faders of the first live on and these
    // copies remove themselves when they wake.
    BuildFader();
    BuildRestartFader();
    ui.frameRate = BuildFrameRateLabel(canvas->transform());
    return ui;
}

void FadeLevelIn() {
    if (Fader* fader = Fader::Instance.get()) {
        fader->SetAlpha(1);
        fader->FadeIn(0.25f);
    }
}

}  // namespace scenes
