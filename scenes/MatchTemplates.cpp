/*
 * Turns empty root objects into letter buttons, pick markers and question cards, and registers the
 * functions that do so under template names. Each builder adds the visuals first, then the
 * component that drives them, and points its fields at the pieces. BuildLetterGuessing runs the
 * registration before it names the option template, and the other clue kinds are registered along
 * with these.
 */
#include "scenes/MatchTemplates.h"

#include "clue/QuestionHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/LetterOption.h"
#include "scenes/GameplayUI.h"
#include "scenes/ModelClueTemplates.h"
#include "scenes/PictureClueTemplates.h"
#include "scenes/TextAndDrawingClues.h"
#include "ui/UIScaleAnim.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;


RectTransform* RootRect(GameObject& root, Vec2 size) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// Leaves the raycast setting alone: the letter button needs its image to take taps, while the
// marker and the question card switch it off themselves.
engine::Image* SlicedImage(GameObject& object, const engine::SpritePtr& sprite, Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, Vec2 size, const char* content, int fontSize,
                    Color color) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetText(content);
    text->SetFontSize(fontSize);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    // The label covers the whole letter button, so it must let taps through to the image beneath.
    text->SetRaycastTarget(false);
    return text;
}

// A letter button: its image dims through "_EffectAmount", its letter is a
// child that jumps, spins or falls on a pick; the marker point sits at the
// top right corner.
void BuildLetterOption(GameObject& root) {
    const Vec2 size{150, 150};
    RootRect(root, size);
    auto* img = SlicedImage(root, Rounded(), {1.f, 0.93f, 0.62f, 1});
    // Each run makes its own material, so the effect amount of one letter can change without
    // dimming the others.
    auto material = std::make_shared<engine::UIMaterial>("LetterOption");
    material->SetFloat(LetterOption::kEffectAmount, 0);
    img->SetMaterial(material);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(img);

    auto* empty = RectTransform::Create("Empty", root.transform());
    empty->SetSizeDelta(size);
    auto* letter = Label("Letter", root.transform(), size, "A", 96, {0.23f, 0.11f, 0.42f, 1});
    auto* marker = RectTransform::Create("Marker", root.transform());
    // The point lies 52.5 right of and above the centre. A 72 wide badge centred there reaches
    // 88.5, so it hangs 13.5 over the button's edge at 75.
    marker->SetAnchoredPosition({size.x * 0.35f, size.y * 0.35f});
    marker->SetSizeDelta({0, 0});

    auto* option = root.AddComponent<LetterOption>();
    option->img = img;
    option->text = letter;
    option->letter = letter->transform();
    option->empty = empty->gameObject();
    option->marker = marker->gameObject();
    // The on colour is read back from the label; the off colour repeats its RGB by hand at 35
    // percent alpha, so a new letter colour has to be changed there too.
    option->textColorOn = letter->color();
    option->textColorOff = {0.23f, 0.11f, 0.42f, 0.35f};
}

// A pick marker: a badge that pops in whenever it is activated.
void BuildMarker(GameObject& root, const char* sign, Color color) {
    RootRect(root, {72, 72});
    SlicedImage(root, Round(), color)->SetRaycastTarget(false);
    Label("Sign", root.transform(), {72, 72}, sign, 48, Color::White());
    auto* pop = root.AddComponent<UIScaleAnim>();
    pop->start = 0;
    pop->end = 1;
    pop->easing = engine::Ease::OutBack;
}

// The question clue: a card across the top of the stage with the question typed in.
void BuildQuestionClue(GameObject& root) {
    // Sized to the stage's hint spot, which is 1000 x 420.
    const Vec2 size{980, 420};
    RootRect(root, size);
    SlicedImage(root, Rounded(), {0.98f, 0.96f, 1.f, 1})->SetRaycastTarget(false);
    // The text box is 900 x 360, leaving margins of 40 at the sides and 30 above and below. Best
    // fit starts from 64 and shrinks longer questions, but not below 36.
    auto* question = Label("Question", root.transform(), size - Vec2{80, 60}, "", 64, {0.2f, 0.1f, 0.38f, 1});
    question->SetResizeTextForBestFit(true);
    question->SetResizeTextMinSize(36);
    question->SetResizeTextMaxSize(64);
    root.AddComponent<QuestionHint>()->question = question;
}

}  // namespace

void RegisterMatchTemplates() {
    engine::Templates::Register(kLetterOptionTemplate, BuildLetterOption);
    // A builder takes only the root, so the lambda supplies the sign and colour that tell the two
    // markers apart.
    engine::Templates::Register("Letter_Correct", [](GameObject& root) {
        BuildMarker(root, "\u2713", {0.2f, 0.75f, 0.35f, 1});
    });
    engine::Templates::Register("Letter_Incorrect", [](GameObject& root) {
        BuildMarker(root, "\u2717", {0.9f, 0.25f, 0.3f, 1});
    });
    engine::Templates::Register("Clue_Question", BuildQuestionClue);
    RegisterModelClueTemplates();
    RegisterPictureClueTemplates();
    RegisterTextAndDrawingClues();
}

}  // namespace scenes
