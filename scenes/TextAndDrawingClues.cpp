/*
 * Registers builders for the missing-word, drawing and description clues. Each clue builder gets a
 * root object, gives it the clue size, stacks its background layers, and finally adds a hint
 * component holding pointers to the parts it will fill or move. The drawing and description clues
 * also name a second template, for a single stroke and a single card, so their hints can add those
 * at run time. Sprites and the chalk material are made once and shared.
 */
#include "scenes/TextAndDrawingClues.h"

#include <algorithm>
#include <cmath>

#include "clue/DescriptionHint.h"
#include "clue/DescriptionCard.h"
#include "clue/DescriptionMagnet.h"
#include "clue/DrawingHint.h"
#include "clue/MissingWordHint.h"
#include "clue/PanelOcclusion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "scenes/SceneKit.h"
#include "ui/Look.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

constexpr Color kChalkboard{0.1f, 0.24f, 0.2f, 1};
constexpr Color kChalkboardFrame{0.55f, 0.36f, 0.2f, 1};
constexpr Color kCork{0.78f, 0.6f, 0.42f, 1};

// Each layer of a clue is an object with one image of its own, which is why a frame and its
// filling are separate objects. None of them takes taps.
engine::Image* Face(GameObject& object, const engine::SpritePtr& sprite, Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

RectTransform* Inset(const char* name, engine::Transform* parent, float margin) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    // The margin counts on both sides: 14 makes the rect 28 smaller each way, leaving 14 free at
    // every edge.
    rect->SetSizeDelta({-2 * margin, -2 * margin});
    return rect;
}

// Text starts at maxSize and shrinks to fit the given box, but never below minSize.
engine::Text* Words(engine::Transform* parent, Vec2 size, int maxSize, int minSize, Color color) {
    auto* rect = RectTransform::Create("Text", parent);
    rect->SetSizeDelta(size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(maxSize);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(minSize);
    text->SetResizeTextMaxSize(maxSize);
    text->SetRaycastTarget(false);
    return text;
}

// ---- missing word ----

// A card like the question's, its sentence typed in with the gap.
void BuildMissingWordClue(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta(kClueSize);
    Face(root, Rounded(), look::kPaper);
    auto* band = Inset("Band", root.transform(), 14);
    Face(*band->gameObject(), Rounded(), {0.93f, 0.89f, 1, 1});
    // The box is 90 by 70 smaller than the card, which keeps the sentence 45 from the sides and 35
    // from the top and bottom.
    engine::Text* sentence = Words(root.transform(), kClueSize - Vec2{90, 70}, 64, 36, look::kInk);
    sentence->gameObject()->SetName("Sentence");
    root.AddComponent<MissingWordHint>()->question = sentence;
}

// ---- drawing ----

// A pencil lying at 35 degrees, its point at the sprite's pivot.
engine::SpritePtr PencilSprite() {
    static const engine::SpritePtr sprite = [] {
        // Row 0 holds the point, and the pivot set below sits on that same edge, so placing the
        // sprite places the tip.
        const int w = 28, h = 150;
        auto texture = std::make_shared<engine::Texture>("Pencil", w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = std::abs(x + 0.5f - w * 0.5f) / (w * 0.5f);  // 0 in the middle, 1 at the sides
                // Starts transparent, so pixels beside the cone are left empty.
                Color c(0, 0, 0, 0);
                if (y < 34) {
                    // The sharpened cone: graphite at the point, wood above it.
                    const float half = (y + 0.5f) / 34.f;
                    // The cone widens with height. At row 10 half is 0.31, so column 17 (u = 0.25)
                    // is painted graphite and column 18 (u = 0.32) stays clear.
                    if (u <= half) c = y < 11 ? Color(0.2f, 0.2f, 0.24f, 1) : Color(0.93f, 0.78f, 0.56f, 1);
                } else if (y < 124) {
                    // The middle third is lighter, which makes the flat shaft look rounded.
                    c = u < 0.33f ? Color(1, 0.86f, 0.25f, 1) : Color(0.95f, 0.7f, 0.1f, 1);
                } else if (y < 132) {
                    c = Color(0.75f, 0.76f, 0.8f, 1);
                } else {
                    c = Color(0.95f, 0.5f, 0.6f, 1);
                }
                texture->SetPixel(x, y, c);
            }
        engine::SpriteDef def;
        def.pivot = {0.5f, 0};
        // 150 pixels at 160 per unit make the pencil a little under one drawing unit long, before
        // the board's scale.
        def.pixelsPerUnit = 160;
        return engine::Sprite::Create("Pencil", texture, def);
    }();
    return sprite;
}

// All strokes share this one material, so a stroke's own colour belongs on its line; changing it
// here would recolour every stroke.
engine::MaterialPtr ChalkMaterial() {
    static const engine::MaterialPtr material = [] {
        engine::MaterialPtr m = engine::Material::Create("Unlit/Color", "Chalk");
        m->SetColor(Color::White());
        m->SetRenderQueue(3000);  // after the canvas it stands in front of
        return m;
    }();
    return material;
}

// One stroke: a round-ended white line in its own space; the clue sets its
// colour and width multiplier.
void BuildDrawingLine(GameObject& root) {
    root.SetLayer(engine::Layers::kUI);
    auto* line = root.AddComponent<engine::LineRenderer>();
    // Points are in local space, so a stroke moves and scales with whatever it hangs under.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = 2.2f;
    line->numCapVertices = 5;
    line->numCornerVertices = 4;
    line->SetSharedMaterial(ChalkMaterial());
}

// A chalkboard in a wooden frame. The board in front of it holds the picture
// spot and the pencil; one drawing unit is kDrawingScale canvas units.
void BuildDrawingClue(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta(kClueSize);
    Face(root, Rounded(), kChalkboardFrame);
    Face(*Inset("Chalkboard", root.transform(), 18)->gameObject(), Rounded(), kChalkboard);

    GameObject* board = GameObject::Create("Board", root.transform());
    board->SetLayer(engine::Layers::kUI);
    board->transform()->SetLocalPosition({0, 0, -kBoardLift});
    // The scale applies to everything below the board, so the positions of the spot, pen and
    // pencil are in drawing units.
    board->transform()->SetLocalScale(Vec3(kDrawingScale));
    GameObject* spot = GameObject::Create("PictureSpot", board->transform());
    spot->SetLayer(engine::Layers::kUI);

    GameObject* pen = GameObject::Create("Pen", board->transform());
    pen->SetLayer(engine::Layers::kUI);
    // Half the drawing area right and half down from the centre is the lower right corner.
    pen->transform()->SetLocalPosition({kDrawingArea.x / 2, -kDrawingArea.y / 2, 0});  // it comes in from a corner
    GameObject* pencil = GameObject::Create("Pencil", pen->transform());
    pencil->SetLayer(engine::Layers::kUI);
    pencil->transform()->SetLocalPosition({0, 0, -0.05f});  // over the lines
    // The tilt is on the pencil and not on the pen. Because the sprite turns about its tip, the
    // tip stays over the pen's origin and moving the pen moves the writing point.
    pencil->transform()->SetLocalEulerAngles({0, 0, -35});
    auto* sprite = pencil->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = PencilSprite();
    sprite->SetSharedMaterial(engine::Material::Create("Sprites/Default", "Pencil"));
    sprite->sharedMaterial()->SetRenderQueue(3000);
    // Hidden until it is needed, so no pencil lies on an empty board.
    pen->SetActive(false);

    // The board's lines and pencil stand in front of the canvas: out of sight under a panel.
    board->AddComponent<PanelOcclusion>();

    auto* hint = root.AddComponent<DrawingHint>();
    // Refers to the stroke by name, which must match the name registered at the end of this file.
    hint->lineRenderer = engine::Template{"Clue_Drawing_Line"};
    hint->pictureSpot = spot->transform();
    hint->pen = pen->transform();
}

// ---- description ----

const std::vector<engine::SpritePtr>& NoteSprites() {
    // All four share one size and radius, so swapping a card's note changes only its colour.
    static const std::vector<engine::SpritePtr> notes = {
        // Paper notes, nine-sliced.
        RoundedSprite("NoteYellow", 48, 10, {1, 0.93f, 0.55f, 1}),
        RoundedSprite("NoteBlue", 48, 10, {0.68f, 0.86f, 1, 1}),
        RoundedSprite("NotePink", 48, 10, {1, 0.74f, 0.82f, 1}),
        RoundedSprite("NoteGreen", 48, 10, {0.74f, 0.95f, 0.7f, 1}),
    };
    return notes;
}

// Used for both the card and the grid's cell, so the layout does not stretch a card. Three cards
// with two gaps of 22 take 932 units of width.
constexpr Vec2 kCardSize{296, 178};

// One card: its root fades, its body (the note, the entry and the magnet)
// tilts and drops in.
void BuildDescriptionCard(GameObject& root) {
    // The grid positions the card's root, so movement is left to the body below it, which the
    // layout does not touch.
    root.AddComponent<RectTransform>()->SetSizeDelta(kCardSize);
    root.AddComponent<engine::CanvasGroup>();
    auto* body = RectTransform::Create("Body", root.transform());
    body->SetSizeDelta(kCardSize);
    root.AddComponent<DescriptionCard>()->body = body;
    Face(*body->gameObject(), NoteSprites().front(), Color::White());
    // Set 8 lower than the middle, leaving room for the magnet at the top.
    Words(body, kCardSize - Vec2{30, 40}, 36, 22, look::kInk)->transform()->SetLocalPosition({0, -8, 0});

    auto* magnet = RectTransform::Create("Magnet", body);
    // Anchored to the middle of the note's top edge, so about half of the magnet, 25 units, stands
    // above the card.
    magnet->SetAnchors({0.5f, 1}, {0.5f, 1});
    magnet->SetSizeDelta({50, 50});
    Face(*magnet->gameObject(), Round(), look::kRed);
    magnet->gameObject()->AddComponent<DescriptionMagnet>();
}

// A cork board whose cards line up three to a row.
void BuildDescriptionClue(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta(kClueSize);
    Face(root, Rounded(), kChalkboardFrame);
    Face(*Inset("Cork", root.transform(), 14)->gameObject(), Rounded(), kCork);
    // Same inset as the cork and created after it, so the cards lie on the cork and inside the
    // frame.
    auto* grid = Inset("Cards", root.transform(), 14);
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize(kCardSize);
    layout->SetSpacing({22, 28});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Space above the first row for the magnets that stick out over the cards; between rows the
    // gap of 28 does the same.
    layout->SetPadding({.top = 24});

    auto* hint = root.AddComponent<DescriptionHint>();
    hint->hintTemplate = engine::Template{"Clue_Description_Card"};
    hint->hintsGrid = grid;
    hint->descriptionSprites = NoteSprites();
}

}  // namespace

// The stroke and card names are repeated as plain strings in the two hints above, so a rename has
// to be made in both places.
void RegisterTextAndDrawingClues() {
    engine::Templates::Register("Clue_MissingWord", BuildMissingWordClue);
    engine::Templates::Register("Clue_Drawing_Line", BuildDrawingLine);
    engine::Templates::Register("Clue_Drawing", BuildDrawingClue);
    engine::Templates::Register("Clue_Description_Card", BuildDescriptionCard);
    engine::Templates::Register("Clue_Description", BuildDescriptionClue);
}

}  // namespace scenes
