/*
 * Builds the letter-guessing stage as one tree of rects and hands its parts to the LetterGuessing
 * component, which plays it. Small helpers each make one shape, and the builder hangs them under a
 * top display, a bottom board and a centred caption. Later siblings draw over earlier ones and
 * take taps first, so creation order matters. The stage component comes last, once the objects it
 * refers to exist, and then the pieces that must not show yet are switched off.
 */
#include "scenes/LetterGuessingUI.h"

#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/UISlicedProgress.h"
#include "core/WavyText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/AnswerRow.h"
#include "match/AnswerTile.h"
#include "match/LetterGuessing.h"
#include "match/UIProgress.h"
#include "scenes/GameplayUI.h"
#include "scenes/MatchTemplates.h"
#include "ui/UIBlinker.h"
#include "ui/UIController.h"
#include "ui/Look.h"
#include "ui/UIScaleAnim.h"
#include "ui/screens/UITutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Each side's colour is shared by its turn timer and its banner, so the two read as one.
const Color kPlayer = look::kGreen;
const Color kOpponent = look::kRed;

// Positions and sizes are in canvas units. With both anchors on one point, size is the rect's real
// size; with the anchors apart it is added to the stretched span, so {0, 0} fills the parent and
// {-14, -14} leaves 7 units free on each side.
RectTransform* Rect(const char* name, engine::Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                    Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A rounded face without the shadow (bars, tiles), or the look's face with it.
engine::Image* Fill(RectTransform* rect, Color color, bool shadow = false) {
    // The shadowed face returns here, so the raycast setting below applies to the plain fill only.
    if (shadow) return look::PaintFace(rect, color, false);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(Rounded());
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    // Plain fills let taps through by default; one that has to catch them, such as the lock, turns
    // this back on itself.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Caption(RectTransform* rect, const char* content, int size, Color color) {
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetText(content);
    text->SetFontSize(size);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

// A tile of the answer row: a rounded body (hidden for a space) with the
// letter on it.
void BuildAnswerTile(engine::GameObject& root) {
    const Vec2 size{110, 132};
    root.AddComponent<RectTransform>()->SetSizeDelta(size);
    // The letter is a sibling of the body, not a child, so hiding the body for a space leaves the
    // letter object alone.
    auto* body = Rect("Body", root.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(body, look::kGold);
    // Inset by 7 on each side: the 110 x 132 gold body shows as a rim around a 96 x 118 dark face.
    auto* face = Rect("Face", body, {0, 0}, {1, 1}, {0, 0}, {-14, -14});
    Fill(face, look::kInk);
    auto* letter = Rect("Letter", root.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* tile = root.AddComponent<AnswerTile>();
    tile->letter = Caption(letter, "", 84, Color::White());
    tile->body = body->gameObject();
}

// A turn banner: a pill in the side's colour that pops in when shown.
engine::GameObject* Banner(const char* name, engine::Transform* parent, float x, Color color, const char* content) {
    // At 1160 below the top edge the pill lies outside the 1020 tall top display but still moves
    // and hides with it. It spans 1112 to 1208, above the open option board, which starts at 1320
    // on a 1920 tall canvas.
    auto* rect = Rect(name, parent, {0.5f, 1}, {0.5f, 1}, {x, -1160}, {420, 96});
    Fill(rect, color, true);
    Caption(Rect("Label", rect, {0, 0}, {1, 1}, {0, 4}, {-30, 0}), content, look::type::kSmall + 6, look::kWhite);
    auto* pop = rect->gameObject()->AddComponent<UIScaleAnim>();
    // Grows from nothing to full size; OutBack overshoots a little before it settles.
    pop->start = 0;
    pop->end = 1;
    pop->easing = engine::Ease::OutBack;
    return rect->gameObject();
}

// A turn timer: a dark track with the side's fill, which blinks near the end.
UISlicedProgress* TimeBar(const char* name, engine::Transform* parent, float x, Color color) {
    // With x at -190 and 190 and a width of 360, the two bars span -370 to -10 and 10 to 370,
    // leaving a gap of 20 in the middle.
    auto* track = Rect(name, parent, {0.5f, 1}, {0.5f, 1}, {x, -675}, {360, 30});
    Fill(track, look::kStudioDark);
    // Anchor and pivot both sit on the left edge, so a change of width keeps that edge in place
    // and the bar empties towards it.
    auto* fill = Rect("Fill", track, {0, 0.5f}, {0, 0.5f}, {0, 0}, {360, 30}, {0, 0.5f});
    auto* image = Fill(fill, color);
    auto* bar = fill->gameObject()->AddComponent<UISlicedProgress>();
    // The blink overlay is stretched over the fill, not the track, so it flashes just the part of
    // the bar that is left. It starts fully transparent and swings towards 75 percent white.
    auto* blink = Rect("Blink", fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(blink, {1, 1, 1, 0});
    auto* blinker = blink->gameObject()->AddComponent<UIBlinker>();
    blinker->initial = {1, 1, 1, 0};
    blinker->to = {1, 1, 1, 0.75f};
    (void)image;
    return bar;
}

}  // namespace

void RegisterAnswerTileTemplate() { engine::Templates::Register(kAnswerTileTemplate, BuildAnswerTile); }

LetterGuessingUI BuildLetterGuessing(engine::Transform* parent, const LetterGuessingParts& parts) {
    // The stage below refers to its tile and option templates by name, so both are registered
    // before it is built.
    RegisterMatchTemplates();
    RegisterAnswerTileTemplate();
    LetterGuessingUI ui;

    auto* root = Rect("LetterGuessing", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root->gameObject()->AddComponent<engine::CanvasGroup>();

    // The top display: clue, timers, answer row, banners.
    ui.top = Rect("Top", root, {0, 1}, {1, 1}, {0, 0}, {0, 1020}, {0.5f, 1});
    // Below the corner buttons; the timers and the row keep clear of the help button at the right.
    ui.hintSpot = Rect("HintSpot", ui.top, {0.5f, 1}, {0.5f, 1}, {0, -430}, {1000, 420});
    auto* playerBar = TimeBar("PlayerTime", ui.top, -190, kPlayer);
    auto* opponentBar = TimeBar("OpponentTime", ui.top, 190, kOpponent);
    ui.answers = Rect("Answers", ui.top, {0.5f, 1}, {0.5f, 1}, {0, -765}, {720, 132});
    auto* fit = ui.answers->gameObject()->AddComponent<AnswerRow>();
    // Width and gap repeat the row's own 720 and the layout group's spacing of 10; change them
    // together. Six tiles need 6 x 110 + 5 x 10 = 710 and fit at full size, while seven need 830
    // and do not.
    fit->maxWidth = 720;
    fit->spacing = 10;
    auto* row = ui.answers->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The layout group only places the tiles. Controlling or expanding their sizes would override
    // the width and height that each tile template sets.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    engine::GameObject* playerTurn = Banner("PlayerTurn", ui.top, 0, kPlayer, "YOUR TURN");
    engine::GameObject* opponentTurn = Banner("OpponentTurn", ui.top, 0, kOpponent, "JOHN'S TURN");

    // The option board, slid out below the screen until a stage opens.
    ui.bottom = Rect("Bottom", root, {0, 0}, {1, 0}, {0, -600}, {0, 600}, {0.5f, 0});
    auto* board = Rect("Board", ui.bottom, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1040, 560});
    Fill(board, look::kCard, true);
    ui.options = Rect("Options", ui.bottom, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 520});
    auto* grid = ui.options->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({150, 150});
    grid->SetSpacing({20, 20});
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five columns take 5 x 150 + 4 x 20 = 830 of the 1000 available, and three rows take 490 of
    // the 520. A fourth row would need 660 and spill out.
    grid->SetConstraintCount(5);
    // The lock: over the board while the opponent moves; a tap shakes the opponent's banner.
    auto* block = Rect("Block", ui.bottom, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1040, 560});
    auto* shade = Fill(block, {look::kDim.r, look::kDim.g, look::kDim.b, 0.35f});
    // Fill has switched raycasts off; without them the lock would neither shield the options
    // beneath it nor receive the tap its button waits for.
    shade->SetRaycastTarget(true);
    ui.blockButton = block->gameObject()->AddComponent<engine::Button>();
    ui.blockButton->SetTargetGraphic(shade);

    // The pause control, shown while the turns run: the in-level display's own
    // when it gives one, else a corner button of the stage's.
    engine::GameObject* pauseObject = parts.pause;
    // With a control passed in, ui.pauseButton stays null and the click is left to that control's
    // owner.
    if (!pauseObject) {
        const float c = look::kCornerButton;
        auto* pauseRect =
            Rect("Pause", root, {0, 1}, {0, 1}, {look::kCornerMargin, -look::kCornerMargin}, {c, c}, {0, 1});
        auto* pauseImage = look::PaintFace(pauseRect, look::kViolet);
        look::AddIcon(pauseRect, look::Icon::Pause, 80, {0, 4});
        ui.pauseButton = pauseRect->gameObject()->AddComponent<engine::Button>();
        ui.pauseButton->SetTargetGraphic(pauseImage);
        ui.pauseButton->onClick.AddListener([] {
            // The switcher is looked up at the tap, not captured here, and a missing one makes the
            // tap do nothing.
            if (UIController* switcher = GameRefs::uiController.get()) switcher->Show(PanelType::Pause);
        });
        pauseObject = pauseRect->gameObject();
    }

    // The stage-complete caption, over the studio.
    auto* caption = Rect("CorrectText", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150}, {900, 160});
    // One text per letter in its own square box, side by side.
    auto* letters = caption->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    letters->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    letters->SetChildControlWidth(false);
    letters->SetChildControlHeight(false);
    letters->SetChildForceExpandWidth(false);
    letters->SetChildForceExpandHeight(false);
    // Neighbouring letter boxes overlap by 2 units to tighten the word.
    letters->SetSpacing(-2);
    auto* wavy = caption->gameObject()->AddComponent<WavyText>();
    // Bold with a dark outline, as the game's titles, to read over the stands.
    wavy->bold = true;
    wavy->outlineWidth = 7;
    wavy->outlineColor = look::kInk;
    wavy->fontSizeMax = 120;
    wavy->fontSizeMin = 60;
    wavy->amplitude = 12;
    wavy->speed = 6;
    wavy->frequency = 0.6f;
    // Two colour keys run from gold at 0 to pink at 1; both alpha keys are 1, so the gradient
    // never fades the text.
    wavy->gradient.SetKeys({{Color{1, 0.85f, 0.2f, 1}, 0}, {Color{1, 0.45f, 0.75f, 1}, 1}}, {{1, 0}, {1, 1}});
    caption->gameObject()->SetActive(false);

    // The fields are filled after the component is added, so this relies on the caller's build
    // scope to hold back its waking until they are set.
    auto* stage = root->gameObject()->AddComponent<LetterGuessing>();
    stage->answerTemplate = engine::Template{kAnswerTileTemplate};
    stage->optionTemplate = engine::Template{kLetterOptionTemplate};
    stage->playerTurnObj = playerTurn;
    stage->opponentTurnObj = opponentTurn;
    stage->playerTimeFill = playerBar;
    stage->opponentTimeFill = opponentBar;
    stage->block = block->gameObject();
    stage->pause = pauseObject;
    stage->answers = ui.answers;
    stage->options = ui.options;
    stage->hintSpot = ui.hintSpot;
    stage->bottom = ui.bottom;
    stage->top = ui.top;
    stage->tutorial = parts.tutorial;
    stage->correctText = wavy;
    stage->progress = parts.progress;
    // The click handler holds a Ref and tests it on each tap, so it does not depend on the stage
    // still being there.
    engine::Ref<LetterGuessing> self(stage);
    ui.blockButton->onClick.AddListener([self] {
        if (self) self->OnBlock();
    });
    // Applies to a control passed in as well: it stays hidden until the stage shows it for the
    // turns.
    pauseObject->SetActive(false);
    ui.top->gameObject()->SetActive(false);  // the opening shows it
    playerTurn->SetActive(false);
    opponentTurn->SetActive(false);
    ui.stage = stage;
    return ui;
}

}  // namespace scenes
