// The picture clues' test rigs: plain stand-ins of the scene's tile templates
// and of the four clue templates (the same parts, wired as the game scene
// wires them, without their looks), created through the clue base.
#pragma once
#include <vector>

#include "clue/GridTile.h"
#include "clue/HintArrow.h"
#include "clue/FlipperHint.h"
#include "clue/PuzzleHint.h"
#include "clue/UnmaskHint.h"
#include "clue/WhatsMissingHint.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Floor2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"

namespace clue_test {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// A tile: the root, its body (punched by the puzzle) and a quad on it.
inline void BuildTile(GameObject& root) {
    GameObject* body = GameObject::Create("Body", root.transform());
    // The body lies between the root and the face, so it can be animated without disturbing the
    // place the grid gave the root.
    root.AddComponent<GridTile>()->body = body->transform();
    GameObject* face = GameObject::Create("Face", body->transform());
    face->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::Quad());
    // The face carries a renderer below the root, which is why tests search a tile's children for
    // it.
    face->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Transparent"));
}

// Creates the image on its own child object. The size is in the parent's units, so under a scaled
// parent small numbers can mean a large picture.
inline Image* MakeImage(const char* name, Transform* parent, Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    return rect->gameObject()->AddComponent<Image>();
}

// Leaves the flipper's resolution and timing at their defaults. A test that needs another grid
// registers its own builder that calls this one and then changes the field.
inline void BuildFlipper(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({900, 660});
    auto* flipper = GameObject::Create("Flipper", root.transform())->AddComponent<PuzzleFlipper>();
    root.AddComponent<FlipperHint>()->flipper = flipper;
}

inline void BuildPuzzle(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({900, 660});
    Image* light = MakeImage("Light", root.transform(), {800, 600});
    auto* puzzle = GameObject::Create("Puzzle", root.transform())->AddComponent<PuzzlePerspective>();
    // Tilted about three axes, so the puzzle does not begin in the pose that shows its picture
    // straight.
    puzzle->startRotation = engine::math::Euler(28, -40, 12);
    auto* hint = root.AddComponent<PuzzleHint>();
    hint->light = light;
    hint->puzzle = puzzle;
}

// Builds the masked spot, the floor it lands on and the flashlight with its beam. The unmasker
// finds these parts through its pointers, so a part created here but not assigned would stay
// unknown to it.
inline void BuildUnmask(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({900, 660});
    auto* stage = RectTransform::Create("Stage", root.transform());
    // Parts under the stage are measured in units of 50: the table's 14 x 10 covers 700 x 500 of
    // the 900 x 660 root.
    stage->SetLocalScale({50, 50, 50});
    auto* unmasker = stage->gameObject()->AddComponent<Unmasker>();
    unmasker->table = MakeImage("Table", stage, {14, 10});
    GameObject* floor = GameObject::Create("Floor", stage);
    // Half the spot's height of 1.5 below the centre, so a spot resting on the floor stands
    // centred on the stage.
    floor->transform()->SetLocalPosition({0, -0.75f, 0});
    floor->AddComponent<engine::Floor2D>();
    // A little larger than the spot's 1.5, so the highlight reaches past its edge.
    unmasker->highlightCircle = static_cast<RectTransform*>(MakeImage("Highlight", stage, {1.6f, 1.6f})->transform());
    Image* spotImage = MakeImage("Spot", stage, {1.5f, 1.5f});
    auto* spot = static_cast<RectTransform*>(spotImage->transform());
    // The mask clips the spot's children. Inside, item and lid therefore hang under the spot and
    // show just where it is, while the table is a sibling and stays uncut.
    spot->gameObject()->AddComponent<engine::Mask>();
    auto* body = spot->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->angularVelocity = 45;  // upright again as it lands, as in the game's scene
    body->angularDrag = 3;
    // The collider has the size of the visible spot, so the physics agree with the picture when it
    // touches the floor.
    spot->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
    unmasker->mask = spot;
    unmasker->inside = MakeImage("Inside", spot, {14, 10});
    unmasker->item = MakeImage("Item", spot, {10, 10});
    unmasker->lid = MakeImage("Lid", spot, {14, 10});
    unmasker->maskForCircle = RectTransform::Create("MaskForCircle", spot);
    unmasker->blinkPanel = RectTransform::Create("BlinkPanel", spot);
    unmasker->lightEndPoint = RectTransform::Create("LightEnd", stage);
    auto* flashlight = RectTransform::Create("Flashlight", stage);
    // Away from the centre, where the light's end point stands, so the beam has a length from the
    // start.
    flashlight->SetAnchoredPosition({5, -4});
    unmasker->flashlightVisual = flashlight;
    unmasker->lightStartPoint = RectTransform::Create("LightStart", flashlight);
    // Hangs under the root and not the stage, so the stage's scale of 50 does not apply to it.
    GameObject* beam = GameObject::Create("Beam", root.transform());
    beam->SetLayer(engine::Layers::kUI);
    // Two points make one straight segment, matching the unmasker's start and end points.
    beam->AddComponent<engine::LineRenderer>()->SetPositionCount(2);
    unmasker->light = beam->GetComponent<engine::LineRenderer>();
    root.AddComponent<UnmaskHint>()->unmasker = unmasker;
}

inline void BuildArrow(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    // The pointer is a child of its own, so bobbing it leaves the root's position, where the arrow
    // was placed, unchanged.
    root.AddComponent<HintArrow>()->bob = MakeImage("Pointer", root.transform(), {100, 100})->transform();
}

inline void BuildWhatsMissing(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({900, 700});
    auto* screen = RectTransform::Create("Screen", root.transform());
    screen->SetSizeDelta({640, 600});
    auto* mask = RectTransform::Create("ImageMask", screen);
    mask->SetSizeDelta({640, 600});
    Image* base = MakeImage("Base", mask, {600, 600});
    // The holders for parts and arrows lie under the mask together with the base picture, so they
    // share its space and clipping region. The caption is outside it, directly on the screen.
    auto* parts = RectTransform::Create("Parts", mask);
    auto* arrows = RectTransform::Create("Arrows", mask);
    auto* caption = RectTransform::Create("Caption", screen);
    caption->SetSizeDelta({600, 90});
    auto* text = caption->gameObject()->AddComponent<engine::Text>();
    caption->gameObject()->AddComponent<engine::CanvasGroup>();
    auto material = std::make_shared<engine::UIMaterial>("HiddenPart");
    auto* hint = root.AddComponent<WhatsMissingHint>();
    hint->baseImage = base;
    hint->suggestion = text;
    hint->screen = screen;
    // 20 units larger than the screen in both directions, so it overlaps the edge by 10 on each
    // side.
    hint->tvLight = MakeImage("TvLight", screen, {660, 620});
    hint->imageMask = mask;
    hint->partHolder = parts;
    // A reference by name, resolved through the template registry; SetUp registers the arrow under
    // the same name.
    hint->hintArrow = engine::Template{"Test_Arrow"};
    hint->arrowHolder = arrows;
    hint->hiddenPartMat = material;
}

class PictureClueTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The canvas must exist before the spot is created, because the spot is made its child.
        MakeCanvas();
        UseSilentSounds();
        engine::Templates::Register("Puzzle_Piece", BuildTile);
        // The same tile under another name, so a test can recognise where the grid builder used
        // the corner template.
        engine::Templates::Register("Puzzle_Piece_Corner", [](GameObject& root) {
            BuildTile(root);
            root.SetName("Corner");
        });
        engine::Templates::Register("Test_Arrow", BuildArrow);
        engine::Templates::Register("Test_Flipper", BuildFlipper);
        engine::Templates::Register("Test_Puzzle", BuildPuzzle);
        engine::Templates::Register("Test_Unmask", BuildUnmask);
        engine::Templates::Register("Test_WhatsMissing", BuildWhatsMissing);
        GameRefs::resources->puzzlePieceTemplate = engine::Template{"Puzzle_Piece"};
        GameRefs::resources->puzzlePieceCornerTemplate = engine::Template{"Puzzle_Piece_Corner"};
        // The entries refer to templates by name, so a test can swap a kind's builder by
        // registering the name again without touching this map.
        words.hintMap[HintMode::Flipper] = {"Flipper", nullptr, engine::Template{"Test_Flipper"}, ""};
        words.hintMap[HintMode::Puzzle] = {"Puzzle", nullptr, engine::Template{"Test_Puzzle"}, ""};
        words.hintMap[HintMode::Unmask] = {"Unmask", nullptr, engine::Template{"Test_Unmask"}, ""};
        words.hintMap[HintMode::WhatsMissing] = {"WhatsMissing", nullptr, engine::Template{"Test_WhatsMissing"}, ""};
        spot = RectTransform::Create("HintSpot", canvas->transform());
        spot->SetSizeDelta({1000, 700});
        // A fixed value, so the puzzle tests do not depend on the configured default.
        config().puzzle_mode_added_rotation = 50;
    }

    // Settings that a clue reads while it is configured have to be changed through this before
    // Create is called.
    static PlovikKitGameConfig& config() { return RemoteConfig::OverrideForTests(); }

    template <class Kind>
    Kind* Create(HintMode kind, const Answer& record) {
        // Null when no clue was made or when it is of another type, so tests assert on the result
        // before using it. The clue replaces the one already at the spot.
        return dynamic_cast<Kind*>(Hint::Create(words, kind, spot, record));
    }

    // The default seed is the same for each call, so two pictures made with default arguments
    // count as equal records.
    static TextureHintData Picture(int width = 800, int height = 600, std::int32_t seed = 5) {
        TextureHintData r;
        r.answer = "OWL";
        r.texture = engine::Texture::Solid("owl", width, height, engine::Color::White());
        r.seed = seed;
        return r;
    }

    // Destroys the clue and lets the frame end: nothing of it may run on.
    void DestroyClue(Hint* hint) {
        GameObject::Destroy(hint->gameObject());
        // The step completes the destruction; the half second after it gives leftover tweens or
        // routines time to run into the missing objects. The pointer passed in is dangling from
        // here on.
        runner->Step();
        runner->RunSeconds(0.5f);
    }

    WordsData words;
    RectTransform* spot = nullptr;
};

}  // namespace clue_test
