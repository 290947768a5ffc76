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
#include "scenes/Scenes.h"
#include "sdk/PlovikKitUI.h"
#include "ui/Look.h"

namespace scenes {
namespace {
engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                     engine::Color color) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace

engine::Text* MakeLabel(const char* name, engine::Transform* parent, const char* text, int size, engine::Vec2 position) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({1000, 200});
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::White());
    return label;
}
void BuildStartupScene(engine::Scene&) {
    // The SDK starts with the game (app/main.cpp); the loading screen only watches it.
    AudioSetup::Create();
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* backdrop = Stretched("Backdrop", canvas->transform())->gameObject()->AddComponent<engine::Image>();
    backdrop->SetColor(look::kStudio);
    // The game's name as the studio shows it.
    engine::Text* title = MakeLabel("Title", canvas->transform(), "QUIZ STAGE", look::type::kDisplay, {0, 250});
    title->SetFontStyle(engine::Text::FontStyle::Bold);
    title->SetColor(look::kGold);
    MakeLabel("Hint", canvas->transform(), "Loading...", look::type::kBody, {0, -260});

    auto* frame = Panel("LoadingBar", canvas->transform(), {0, -160}, {800, 48}, look::kStudioDark);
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
}

}  // namespace scenes
