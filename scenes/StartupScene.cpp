#include "scenes/StartupScene.h"

#include <cmath>

#include "audio/AudioSetup.h"

#include "core/LoadingController.h"
#include "core/UISlicedProgress.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Settings.h"
#include "scenes/PainterScene.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "sdk/PlovikKitUI.h"
#include "ui/Look.h"
#include "ui/RotateMe.h"

namespace scenes {
namespace {

// The publisher's consent question is built plain by the SDK, below the
// game's interface; here it takes the rounded faces of the game's cards.
void StyleConsentCard(const PlovikKitUI& popup) {
    auto face = [](engine::Transform* t, engine::Color color) {
        if (auto* rect = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr) look::PaintFace(rect, color);
    };
    face(popup.card(), look::kCard);
    face(popup.acceptButton() ? popup.acceptButton()->transform() : nullptr, look::kGreen);
    face(popup.declineButton() ? popup.declineButton()->transform() : nullptr, look::kViolet);
}

}  // namespace

void BuildStartupScene(engine::Scene&) {
    // The SDK starts with the game (app/main.cpp); the loading screen only watches it.
    AudioSetup::Create();
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* backdrop = kit::Stretched("Backdrop", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    backdrop->SetColor(look::kStudio);
    // The game's name as the studio shows it.
    engine::Text* title = MakeLabel("Title", canvas->transform(), "QUIZ STAGE", look::type::kDisplay, {0, 250});
    title->SetFontStyle(engine::Text::FontStyle::Bold);
    title->SetColor(look::kGold);
    MakeLabel("Hint", canvas->transform(), "Loading...", look::type::kBody, {0, -260});
    // A ring of dots, brightest first, turning while the game loads (on unscaled time, so
    // nothing that slows the game's clock stops it).
    auto* ring = engine::RectTransform::Create("LoadingRing", canvas->transform());
    ring->SetAnchoredPosition({0, -420});
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kDots;
        const engine::Vec2 at{60 * std::sin(angle), 60 * std::cos(angle)};
        kit::Panel("Dot", ring, at, {22, 22}, {look::kGold.r, look::kGold.g, look::kGold.b, 1 - 0.08f * i}, Round())
            ->SetRaycastTarget(false);
    }
    auto* turn = ring->gameObject()->AddComponent<RotateMe>();
    turn->rotateTo = {0, 0, 360};
    turn->time = 1.2f;
    turn->ignoreTimescale = true;

    auto* frame = kit::Panel("LoadingBar", canvas->transform(), {0, -160}, {800, 48}, look::kStudioDark);
    auto* fillRect = engine::RectTransform::Create("Fill", frame->transform());
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetSizeDelta({0, 48});
    fillRect->gameObject()->AddComponent<engine::Image>()->SetColor(look::kGold);
    auto* bar = fillRect->gameObject()->AddComponent<UISlicedProgress>();

    auto* loading = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    loading->fill_image = bar;
    // Developers can start straight in the drawing editor.
    loading->sceneName = engine::Settings::Flag("painter") ? kPainterScene : kGameplayScene;
    loading->plovikkit_gdpr_ui = PlovikKitUI::popupObject();
    StyleConsentCard(PlovikKitUI::Instance());
}

}  // namespace scenes
