#include "scenes/PictureClueTemplates.h"

#include <cmath>

#include "clue/GridTile.h"
#include "clue/HintArrow.h"
#include "clue/FlipperHint.h"
#include "clue/PanelOcclusion.h"
#include "clue/PuzzleHint.h"
#include "clue/UnmaskHint.h"
#include "clue/WhatsMissingHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/AssetFolder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Floor2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameplayUI.h"
#include "scenes/RewardArt.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// Picture clues stand in a card of this size at the clue spot, drawn at this
// scale so that it keeps between the buttons of the top corners and the turn
// timers below the clue spot (as tall as the text clues' cards).
constexpr Vec2 kClueSize{900, 660};
constexpr float kClueFit = 0.66f;
// The flipper's and puzzle's tiles are 100 texels to their unit; the clue
// pictures are 136 texels wide, so this many canvas units to the unit fill
// the card.
constexpr float kTileGroupScale = 420;
constexpr float kPuzzleFit = 0.78f;
// In front of the canvas plane (towards the interface camera), so the 3D
// tiles are not hidden by the card they stand on.
constexpr float kTileGroupDepth = -1000;

const Color kCardColor{0.99f, 0.96f, 0.88f, 1};
const Color kBackColor{0.36f, 0.2f, 0.62f, 1};
const Color kBackMarkColor{0.98f, 0.78f, 0.25f, 1};

engine::SpritePtr Picture(const char* file) { return engine::Sprite::LoadPNG(engine::AssetFolder::PathOf(file)); }

RectTransform* RootRect(GameObject& root, Vec2 size) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetLocalScale(Vec3(kClueFit));
    return rect;
}

Image* Panel(const char* name, Transform* parent, Vec2 size, Color color, const engine::SpritePtr& sprite = Rounded()) {
    Image* image = art::Picture(name, parent, sprite, {0, 0}, size, color);
    if (sprite && sprite == Rounded()) image->SetType(Image::Type::Sliced);
    return image;
}

// ---- picture tiles ----

engine::MaterialPtr SharedMaterial(const char* shader, const char* name, Color color) {
    auto m = engine::Material::Create(shader, name);
    m->SetColor(engine::Material::kColor, color);
    return m;
}

const engine::MaterialPtr& FaceMaterial() {
    static engine::MaterialPtr m = SharedMaterial("Unlit/Transparent", "PictureTile", Color::White());
    return m;
}
const engine::MaterialPtr& CardMaterial() {
    static engine::MaterialPtr m = SharedMaterial("Unlit/Color", "PictureTileCard", kCardColor);
    return m;
}
const engine::MaterialPtr& BackMaterial() {
    static engine::MaterialPtr m = SharedMaterial("Unlit/Color", "PictureTileBack", kBackColor);
    return m;
}
const engine::MaterialPtr& BackMarkMaterial() {
    static engine::MaterialPtr m = SharedMaterial("Unlit/Color", "PictureTileBackMark", kBackMarkColor);
    return m;
}

// A unit square whose top-left corner is rounded, texture coordinates
// following the position (the corner tile at angle 0).
const engine::MeshPtr& CornerMesh() {
    static engine::MeshPtr mesh = [] {
        constexpr float r = 0.32f;
        std::vector<Vec3> outline{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
        const Vec3 centre{-0.5f + r, 0.5f - r, 0};
        for (int i = 0; i <= 8; ++i) {
            const float a = (90.f + 90.f * static_cast<float>(i) / 8.f) * engine::math::kDeg2Rad;
            outline.push_back(centre + Vec3(std::cos(a), std::sin(a), 0) * r);
        }
        std::vector<Vec3> vertices{{0, 0, 0}};
        vertices.insert(vertices.end(), outline.begin(), outline.end());
        std::vector<Vec3> normals(vertices.size(), Vec3(0, 0, -1));
        std::vector<Vec2> uv;
        for (const Vec3& v : vertices) uv.push_back({v.x + 0.5f, v.y + 0.5f});
        std::vector<std::uint32_t> triangles;
        const auto n = static_cast<std::uint32_t>(outline.size());
        // The outline runs counter-clockwise seen from +z; the tile faces -z
        // (towards the camera, as the quad does), so each fan triangle is
        // wound the other way, or the face and card are culled as back faces.
        for (std::uint32_t i = 0; i < n; ++i) triangles.insert(triangles.end(), {0, 1 + (i + 1) % n, 1 + i});
        auto m = std::make_shared<engine::Mesh>("CornerTile");
        m->SetVertices(std::move(vertices));
        m->SetNormals(std::move(normals));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(triangles));
        return m;
    }();
    return mesh;
}

GameObject* MeshPart(const char* name, Transform* parent, const engine::MeshPtr& mesh,
                     const engine::MaterialPtr& material, Vec3 position, float scale = 1, bool facingAway = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(engine::Layers::kUI);
    go->transform()->SetLocalPosition(position);
    if (facingAway) go->transform()->SetLocalRotation(engine::math::Euler(0, 180, 0));
    go->transform()->SetLocalScale({scale, scale, 1});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    return go;
}

// One picture tile: its first renderer shows its cell of the picture over a
// light card; turned away from the viewer it shows a purple back with a
// yellow mark (opaque sides are drawn from the front only, so the back faces
// away). Everything sits on the tile's body (its GridTile), which the puzzle punches.
void BuildTile(GameObject& root, bool corner) {
    root.SetLayer(engine::Layers::kUI);
    GameObject* body = GameObject::Create("Body", root.transform());
    body->SetLayer(engine::Layers::kUI);
    body->transform()->SetLocalScale({0.97f, 0.97f, 1});
    root.AddComponent<GridTile>()->body = body->transform();
    const engine::MeshPtr shape = corner ? CornerMesh() : engine::Primitives::Quad();
    MeshPart("Face", body->transform(), shape, FaceMaterial(), {0, 0, -0.02f});
    MeshPart("Card", body->transform(), shape, CardMaterial(), {0, 0, -0.01f});
    MeshPart("Back", body->transform(), shape, BackMaterial(), {0, 0, 0.01f}, 1, true);
    MeshPart("BackMark", body->transform(), engine::Primitives::Quad(), BackMarkMaterial(), {0, 0, 0.02f}, 0.42f, true);
}

Transform* TileGroup(const char* name, Transform* parent) {
    GameObject* group = GameObject::Create(name, parent);
    group->SetLayer(engine::Layers::kUI);
    group->transform()->SetLocalPosition({0, 0, kTileGroupDepth});
    group->transform()->SetLocalScale({kTileGroupScale, kTileGroupScale, kTileGroupScale});
    group->AddComponent<PanelOcclusion>();
    return group->transform();
}

// ---- the clues ----

void BuildFlipperClue(GameObject& root) {
    RootRect(root, kClueSize);
    Panel("Card", root.transform(), kClueSize, {0.22f, 0.13f, 0.4f, 1})->SetRaycastTarget(false);
    Transform* grid = TileGroup("Flipper", root.transform());
    auto* flipper = grid->gameObject()->AddComponent<PuzzleFlipper>();
    root.AddComponent<FlipperHint>()->flipper = flipper;
}

void BuildPuzzleClue(GameObject& root) {
    RootRect(root, kClueSize);
    Panel("Card", root.transform(), kClueSize, {0.14f, 0.2f, 0.42f, 1});
    Image* light = Panel("Light", root.transform(), {820, 620}, {1, 0.93f, 0.6f, 1}, Round());
    Transform* group = TileGroup("Puzzle", root.transform());
    // The scattered tiles sway and are pushed outwards beyond the picture's
    // edges: the puzzle's picture is drawn smaller than the flipper's, so
    // that the tiles stay over the card at their farthest.
    group->SetLocalScale(engine::Vec3(kTileGroupScale * kPuzzleFit));
    auto* puzzle = group->gameObject()->AddComponent<PuzzlePerspective>();
    puzzle->startRotation = engine::math::Euler(28, -40, 12);
    puzzle->pictureUnit = 0.3f;  // the clue pictures are 136 texels wide
    auto* hint = root.AddComponent<PuzzleHint>();
    hint->light = light;
    hint->puzzle = puzzle;
}

void BuildUnmaskClue(GameObject& root) {
    RootRect(root, kClueSize);
    Panel("Room", root.transform(), kClueSize, {0.07f, 0.06f, 0.12f, 1});
    // The stage's unit is the spot unit: the picture is 10 of them across.
    constexpr float kSpotUnit = 52;
    auto* stage = RectTransform::Create("Stage", root.transform());
    stage->SetSizeDelta({0, 0});
    stage->SetLocalScale({kSpotUnit, kSpotUnit, kSpotUnit});
    auto* unmasker = stage->gameObject()->AddComponent<Unmasker>();

    Image* table = Panel("Table", stage, {14.6f, 10.6f}, {0.16f, 0.12f, 0.22f, 1}, nullptr);
    constexpr float kSpotStart = 1.5f;
    GameObject* floor = GameObject::Create("Floor", stage);
    floor->transform()->SetLocalPosition({0, -kSpotStart / 2, 0});
    floor->AddComponent<engine::Floor2D>()->bounciness = 0.25f;

    auto* highlight =
        static_cast<RectTransform*>(Panel("Highlight", stage, Vec2{kSpotStart, kSpotStart} * Unmasker::kHighlightFactor,
                                          {1, 0.86f, 0.45f, 0.9f}, Round())
                                        ->transform());
    Image* spotImage = Panel("Spot", stage, {kSpotStart, kSpotStart}, Color::White(), Round());
    auto* spot = static_cast<RectTransform*>(spotImage->transform());
    spot->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* body = spot->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 1.6f;
    // It swings upright as it drops, so the picture inside it stands straight.
    body->angularVelocity = 45;
    body->angularDrag = 3;
    spot->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {kSpotStart, kSpotStart};

    Image* inside = Panel("Inside", spot, {14.6f, 10.6f}, {1, 0.95f, 0.8f, 1}, nullptr);
    Image* item = Panel("Item", spot, {10, 10}, Color::White(), nullptr);
    item->SetPreserveAspect(true);
    Image* lid = Panel("Lid", spot, {14.6f, 10.6f}, {1, 0.85f, 0.5f, 0.12f}, nullptr);
    auto* maskForCircle = RectTransform::Create("MaskForCircle", spot);
    auto* blinkPanel = RectTransform::Create("BlinkPanel", spot);

    // The beam's ends stand in front of the canvas plane, so the beam is drawn over it.
    constexpr float kBeamDepth = -1;
    auto* lightEnd = RectTransform::Create("LightEnd", stage);
    lightEnd->SetLocalPosition({0, 0, kBeamDepth});
    Image* torch = Panel("Flashlight", stage, {3.2f, 3.2f}, Color::White(), Picture("pictures/props/flashlight.png"));
    auto* flashlight = static_cast<RectTransform*>(torch->transform());
    flashlight->SetAnchoredPosition({5.4f, -3.6f});
    flashlight->SetLocalRotation(engine::math::Euler(0, 0, -10));  // the lens towards the spot
    auto* lightStart = RectTransform::Create("LightStart", flashlight);
    lightStart->SetLocalPosition({-1.0f, -0.9f, kBeamDepth});

    GameObject* beamObject = GameObject::Create("Beam", root.transform());
    beamObject->SetLayer(engine::Layers::kUI);
    auto* beam = beamObject->AddComponent<engine::LineRenderer>();
    beamObject->AddComponent<PanelOcclusion>();
    beam->SetPositionCount(2);
    beam->endWidth = 0.05f;
    beam->SetColors({1, 0.95f, 0.7f, 0.14f}, {1, 0.95f, 0.75f, 0.6f});
    // In the transparent queue, so it is drawn with the canvas by distance (over it).
    auto beamMaterial = SharedMaterial("Unlit/Transparent", "Beam", Color::White());
    beamMaterial->SetRenderQueue(3000);
    beam->SetSharedMaterial(beamMaterial);
    beam->shadowCastingMode = engine::ShadowCastingMode::Off;

    unmasker->item = item;
    unmasker->lid = lid;
    unmasker->inside = inside;
    unmasker->highlightCircle = highlight;
    unmasker->mask = spot;
    unmasker->maskForCircle = maskForCircle;
    unmasker->blinkPanel = blinkPanel;
    unmasker->table = table;
    unmasker->lightStartPoint = lightStart;
    unmasker->lightEndPoint = lightEnd;
    unmasker->light = beam;
    unmasker->flashlightVisual = flashlight;
    root.AddComponent<UnmaskHint>()->unmasker = unmasker;
}

void BuildArrow(GameObject& root) {
    RootRect(root, {110, 110});
    root.AddComponent<HintArrow>()->bob =
        art::Picture("Pointer", root.transform(), Picture("pictures/clues/pointer.png"), {0, 0}, {110, 104})
            ->transform();
}

void BuildWhatsMissingClue(GameObject& root) {
    RootRect(root, kClueSize);
    Panel("Cabinet", root.transform(), kClueSize, {0.45f, 0.28f, 0.16f, 1});
    auto* screen = static_cast<RectTransform*>(
        Panel("Screen", root.transform(), {640, 600}, {0.06f, 0.08f, 0.07f, 1})->transform());
    screen->SetAnchoredPosition({-90, 0});
    Image* tvLight = Panel("TvLight", screen, {680, 640}, {0.75f, 0.95f, 1, 0.35f});
    auto* mask = RectTransform::Create("ImageMask", screen);
    mask->SetSizeDelta({640, 600});
    mask->gameObject()->AddComponent<engine::RectMask2D>();
    Image* base = Panel("Base", mask, {600, 600}, Color::White(), nullptr);
    // The parts are copies of the base at its scale before it grows to 1.1:
    // their holder grows with it, so they cover the background exactly.
    auto* parts = RectTransform::Create("Parts", mask);
    parts->SetLocalScale({1.1f, 1.1f, 1.1f});
    auto* arrows = RectTransform::Create("Arrows", mask);
    arrows->SetLocalScale({1.1f, 1.1f, 1.1f});

    auto* caption = RectTransform::Create("Caption", screen);
    caption->SetAnchors({0, 1}, {1, 1});
    caption->SetSizeDelta({-40, 90});
    caption->SetAnchoredPosition({0, -60});
    auto* text = caption->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(56);
    text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.55f, 1, 0.6f, 1});
    text->SetSupportRichText(true);
    text->SetRaycastTarget(false);
    caption->gameObject()->AddComponent<engine::CanvasGroup>();

    // Knobs beside the screen.
    for (int i = 0; i < 2; ++i) {
        Image* knob = Panel("Knob", root.transform(), {90, 90}, {0.2f, 0.12f, 0.08f, 1}, Round());
        static_cast<RectTransform*>(knob->transform())->SetAnchoredPosition({330, 140 - 200.f * i});
    }

    auto material = std::make_shared<engine::UIMaterial>("HiddenPart");
    material->SetFloat(WhatsMissingHint::kAlpha, 0);
    material->SetFloat(WhatsMissingHint::kTintStrength, 0);

    auto* hint = root.AddComponent<WhatsMissingHint>();
    hint->baseImage = base;
    hint->suggestion = text;
    hint->screen = screen;
    hint->tvLight = tvLight;
    hint->imageMask = mask;
    hint->partHolder = parts;
    hint->hintArrow = engine::Template{kWhatsMissingArrowTemplate};
    hint->arrowHolder = arrows;
    hint->hiddenPartMat = material;
}

}  // namespace

void RegisterPictureClueTemplates() {
    engine::Templates::Register("Puzzle_Piece", [](GameObject& root) { BuildTile(root, false); });
    engine::Templates::Register("Puzzle_Piece_Corner", [](GameObject& root) { BuildTile(root, true); });
    engine::Templates::Register(kWhatsMissingArrowTemplate, BuildArrow);
    engine::Templates::Register("Clue_Flipper", BuildFlipperClue);
    engine::Templates::Register("Clue_Puzzle", BuildPuzzleClue);
    engine::Templates::Register("Clue_Unmask", BuildUnmaskClue);
    engine::Templates::Register("Clue_WhatsMissing", BuildWhatsMissingClue);
}

}  // namespace scenes
