#include "scenes/StartupScene.h"

#include "audio/AudioSetup.h"

#include "core/LoadingController.h"
#include "core/UISlicedProgress.h"
#include "engine/core/GameObject.h"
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

namespace scenes {
namespace {

// The publisher's consent question is built plain by the SDK, below the
// game's interface; here it takes the rounded faces of the game's cards.
void StyleConsentCard(engine::GameObject* popup) {
    if (!popup) return;
    auto face = [popup](std::string_view path, engine::Color color) {
        engine::Transform* t = popup->transform()->Find(path);
        if (auto* rect = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr) look::PaintFace(rect, color);
    };
    face("Panel", look::kCard);
    face("Panel/Accept", look::kGreen);
    face("Panel/Decline", look::kViolet);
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
    StyleConsentCard(loading->plovikkit_gdpr_ui.get());
}

}  // namespace scenes
