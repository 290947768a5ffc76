/*
 * Builds the 3D set from primitives, lights and people, and wires the parts into a Stage
 * component. BuildStudio drives it: people templates first, then the camera, lights, scenery,
 * host, both stands and the confetti. Except for the camera, the objects hang under one "Studio"
 * root. The helpers return the pieces that Stage or Stand must keep hold of, such as the ground
 * renderer and the stand bodies. The templates have to come first because each stand instantiates
 * its crown from one.
 */
#include "scenes/StudioScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/core/BuildScope.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/WorldText.h"
#include "match/Contester.h"
#include "people/PeopleLibrary.h"
#include "scenes/StudioDressing.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "match/Stand.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec3;

// The side colours feed the stand bodies, the turn markers and the Stage's own colour fields, so a
// change here keeps all of them in step.
constexpr Color kPlayerColor{0.2f, 0.85f, 0.35f, 1};
constexpr Color kOpponentColor{0.62f, 0.3f, 0.95f, 1};

engine::MaterialPtr StudioMaterial(const char* name, const Color& color) {
    auto m = engine::Material::Create("Studio/Tinted", name);
    m->SetColor(color);
    return m;
}

// Position, scale and angles are relative to the parent. The material is shared, not copied, so
// altering it later changes each prop that was given the same pointer.
engine::MeshRenderer* Prop(const char* name, engine::Transform* parent, engine::PrimitiveType type, Vec3 position,
                           Vec3 scale, const engine::MaterialPtr& material, Vec3 euler = {0, 0, 0}) {
    engine::GameObject* go = engine::Primitives::CreateObject(type, parent);
    go->SetName(name);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalEulerAngles(euler);
    auto* r = go->GetComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// A round marker picture: a disc in the side's colour with a light rim.
engine::SpritePtr MarkerSprite(const char* name, const Color& color) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>(name, kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the centre as a fraction of the radius, 1 at the edge of the disc.
            const float d = std::hypot(x + 0.5f - kSize / 2.f, y + 0.5f - kSize / 2.f) / (kSize / 2.f);
            // Multiplying by the 32-pixel radius turns the fraction back into pixels, so only the
            // outermost pixel fades.
            const float a = std::clamp((1.f - d) * kSize / 2.f, 0.f, 1.f);
            // The rim begins at 0.78 of the radius, about 25 pixels out, which leaves a white ring
            // 7 pixels wide. A pixel 10 in from the edge has d = 0.69 and takes the side's colour.
            const Color c = d > 0.78f ? Color(1, 1, 1, a) : Color(color.r, color.g, color.b, a);
            texture->SetPixel(x, y, c);
        }
    engine::SpriteDef def;
    // 64 pixels at 256 per unit make the marker a quarter of a unit wide.
    def.pixelsPerUnit = 256;
    return engine::Sprite::Create(name, texture, def);
}

// The studio's framing: both stands, the host and the board in a portrait view.
engine::Camera* FrameCamera(engine::Camera* camera) {
    // Only a camera made here gets the tag, clear flags and culling mask. One passed in keeps its
    // own and has just its field of view, background and pose changed.
    if (!camera) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        camera = go->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        // Starts from every layer and clears three bits, so this camera draws any other layer,
        // including one added later.
        camera->cullingMask =
            ~((1u << engine::Layers::kUI) | (1u << engine::Layers::kCharacter) | (1u << engine::Layers::kTopUI));
    }
    camera->fieldOfView = 52;
    camera->backgroundColor = {0.12f, 0.05f, 0.3f, 1};
    camera->transform()->SetLocalPosition({0, 2.6f, -9.6f});
    camera->transform()->SetLocalEulerAngles({4.2f, 0, 0});
    return camera;
}

void Lights(engine::Transform* root) {
    // Ambient light is a global render setting and not an object under the root, so it is not tied
    // to the set's lifetime.
    engine::RenderSettings::SetAmbientLight({0.42f, 0.38f, 0.5f, 1});
    auto* key = engine::GameObject::Create("Key Light", root);
    key->transform()->SetLocalEulerAngles({35, 25, 0});
    auto* light = key->AddComponent<engine::Light>();
    light->intensity = 0.75f;
    light->color = {1, 0.96f, 0.9f, 1};
    auto* fill = engine::GameObject::Create("Stage Light", root);
    fill->transform()->SetLocalPosition({0, 3.2f, -2.5f});
    auto* spot = fill->AddComponent<engine::Light>();
    spot->type = engine::LightType::Point;
    spot->range = 8;
    spot->intensity = 0.45f;
    spot->color = {1, 0.85f, 0.95f, 1};
    // Comes after the position is set, because the sweep starts from it: the light at (0, 3.2,
    // -2.5) gets the points (-1.4, 3.2, -2.1) and (1.4, 3.2, -2.1).
    SweepStageLight(fill->transform());
}

// The fancy stage (a round platform with a lit rim), the plain floor shown
// when it is off, the back wall and the tile board.
engine::Renderer* Set(engine::Transform* root) {
    auto wall = StudioMaterial("Back Wall", {0.2f, 0.1f, 0.42f, 1});
    auto panel = StudioMaterial("Wall Panel", {0.32f, 0.16f, 0.6f, 1});
    auto gold = StudioMaterial("Gold", {1, 0.78f, 0.25f, 1});
    auto floor = StudioMaterial("Floor", {0.16f, 0.08f, 0.3f, 1});
    auto platform = StudioMaterial("Platform", {0.85f, 0.45f, 0.75f, 1});
    auto board = StudioMaterial("Tile Board", {0.08f, 0.05f, 0.16f, 1});

    engine::MeshRenderer* ground =
        Prop("Ground Plane", root, engine::PrimitiveType::Plane, {0, 0, 2}, {1.4f, 1, 1.2f}, floor);
    auto* fancy = engine::GameObject::Create("Fancy Stage", root)->transform();
    Prop("Platform", fancy, engine::PrimitiveType::Cylinder, {0, 0.04f, 0.6f}, {5.6f, 0.04f, 3.2f}, platform);
    // Wider than the platform but slightly lower, so the gold shows as a ring around its foot.
    Prop("Rim", fancy, engine::PrimitiveType::Cylinder, {0, 0.03f, 0.6f}, {5.9f, 0.035f, 3.4f}, gold);
    // Same place, size and material as the ground plane, so the floor looks alike whichever of the
    // two is shown.
    Prop("Studio Floor", fancy, engine::PrimitiveType::Plane, {0, 0, 2}, {1.4f, 1, 1.2f}, floor);

    // The wall is 0.2 thick, which puts its front face at z 4.1. The panels reach from 4.01 to
    // 4.09 and the light curtain hangs at 4.08, so moving the wall means moving those as well.
    Prop("Back Wall", root, engine::PrimitiveType::Cube, {0, 2.5f, 4.2f}, {14, 6, 0.2f}, wall);
    for (int i = 0; i < 5; ++i)
        Prop("Wall Panel", root, engine::PrimitiveType::Cube, {(i - 2) * 1.5f, 3.6f, 4.05f}, {1.1f, 2.4f, 0.08f},
             panel);
    // Subtracting the middle index centres the row: eleven bulbs run from -2.75 to 2.75.
    for (int i = 0; i < 11; ++i)
        Prop("Marquee Bulb", root, engine::PrimitiveType::Sphere, {(i - 5) * 0.55f, 5.0f, 4.0f}, {0.18f, 0.18f, 0.18f},
             gold);

    // The board behind the host, along which the answer's tiles stand.
    auto* boardRoot = engine::GameObject::Create("Tile Board", root)->transform();
    // The board and its frame are placed relative to this point, so they move as one.
    boardRoot->SetLocalPosition({0, 2.7f, 2.6f});
    Prop("Board", boardRoot, engine::PrimitiveType::Cube, {0, 0, 0}, {4.4f, 0.9f, 0.12f}, board);
    // The bar's lower edge is at 0.445 and the board's top at 0.45, so they overlap slightly and
    // leave no gap. The bar also stands 0.03 proud of the board's front.
    Prop("Frame Top", boardRoot, engine::PrimitiveType::Cube, {0, 0.48f, -0.02f}, {4.5f, 0.07f, 0.14f}, gold);
    Prop("Frame Bottom", boardRoot, engine::PrimitiveType::Cube, {0, -0.48f, -0.02f}, {4.5f, 0.07f, 0.14f}, gold);
    return ground;
}

// Builds one side complete: contestant, turn marker, desk, score and crown. The flag picks the
// colour, the person's data and the side the marker stands on, while x must be negative for the
// player for that marker to lean towards the host.
Stand* BuildStand(const char* name, engine::Transform* root, float x, bool player) {
    auto* go = engine::GameObject::Create(name, root);
    go->transform()->SetLocalPosition({x, 0, 0});
    auto* stand = go->AddComponent<Stand>();
    const Color side = player ? kPlayerColor : kOpponentColor;

    // The contestant stands behind the desk.
    auto* spot = engine::GameObject::Create("Character Spot", go->transform());
    // The camera looks from negative z, so a positive offset is behind the desk.
    spot->transform()->SetLocalPosition({0, 0, 0.42f});
    auto* person = engine::GameObject::Create(player ? "Player" : "Opponent", spot->transform());
    PeopleLibrary::Get().BuildPerson(*person, player ? "data/people/contestant_player.json"
                                                     : "data/people/contestant_opponent.json");
    auto* contester = person->AddComponent<Contester>();
    // Each contestant receives both marker pictures, whichever side it is on.
    contester->green = MarkerSprite("Marker Green", kPlayerColor);
    contester->violet = MarkerSprite("Marker Violet", kOpponentColor);
    auto* marker = engine::GameObject::Create("Turn Marker", spot->transform());
    // Beside the crown, towards the host: the crown stands over the head.
    marker->transform()->SetLocalPosition({player ? 0.5f : -0.5f, 2.3f, -0.1f});
    engine::GameObject::Create("Sprite", marker->transform())->AddComponent<engine::SpriteRenderer>();
    // The marker starts hidden, and its sprite renderer has no picture assigned yet.
    marker->SetActive(false);
    contester->turnMarker = marker;

    auto body = StudioMaterial(player ? "Player Stand" : "Opponent Stand", side);
    auto dark = StudioMaterial("Stand Trim", {0.1f, 0.06f, 0.2f, 1});
    stand->stand =
        Prop("Body", go->transform(), engine::PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.92f, 0.5f, 0.6f}, body);
    Prop("Top", go->transform(), engine::PrimitiveType::Cylinder, {0, 1.02f, 0}, {1.02f, 0.03f, 0.68f}, dark);
    Prop("Front", go->transform(), engine::PrimitiveType::Cube, {0, 0.55f, -0.3f}, {0.62f, 0.42f, 0.04f}, dark);

    auto* scoreObject = engine::GameObject::Create("Score", go->transform());
    // The front plate's face is at z -0.32, so the digits float 0.01 before it instead of sinking
    // into it.
    scoreObject->transform()->SetLocalPosition({0, 0.55f, -0.33f});
    auto* score = scoreObject->AddComponent<engine::WorldText>();
    score->SetFontSize(96);
    score->SetBold(true);
    score->SetCharacterSize(0.004f);
    score->SetText("0");
    stand->score = score;

    auto* crownSpot = engine::GameObject::Create("Crown Spot", go->transform());
    // Same depth as the character spot, which puts the crown above the contestant's head and not
    // above the desk.
    crownSpot->transform()->SetLocalPosition({0, 2.3f, 0.42f});
    engine::GameObject* crown = engine::Templates::Instantiate(engine::Template{"Stand_Crown"}, crownSpot->transform());
    // If no crown could be instantiated, the stand keeps its default crown value and the rest is
    // still built.
    if (crown) {
        // Zero scale keeps the crown invisible while its object stays active, until something
        // scales it up.
        crown->transform()->SetLocalScale({0, 0, 0});
        stand->crown = crown;
    }
    stand->characterSpot = spot->transform();
    return stand;
}

engine::GameObject* Confetti(engine::Transform* root) {
    auto* go = engine::GameObject::Create("Confetti", root);
    go->transform()->SetLocalPosition({0, 4.2f, 0.5f});
    // The quarter turn also tips the emitter box: its 2 units along local z stand upright and its
    // 0.2 runs in depth.
    go->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.5f;
    ps->main.startLifetime = engine::MinMaxFloat{3.f};
    ps->main.startSpeed = engine::MinMaxFloat{2.f};
    ps->main.startSize = engine::MinMaxFloat{0.09f};
    ps->main.startColorA = {1, 0.85f, 0.2f, 1};
    ps->main.startColorB = {0.3f, 0.8f, 1, 1};
    ps->main.gravityModifier = 0.35f;
    // No steady stream: all 160 pieces come from the single burst below, and with looping off it
    // is not repeated.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({});
    ps->emission.bursts.back().count = 160;
    ps->shape.shape = engine::ParticleShape::Box;
    ps->shape.boxSize = {5, 0.2f, 2};
    ps->material = engine::Material::Create("Particles/Unlit", "Confetti");
    // Built inactive, so nothing is emitted while the set is being put together.
    go->SetActive(false);
    return go;
}

}  // namespace

Studio BuildStudio(engine::Camera* camera) {
    static bool registered = false;
    // The first call always registers. Later calls do so only if the crown template has gone in
    // the meantime, so rebuilding the studio does not register twice.
    if (!registered || !engine::Templates::Exists("Stand_Crown")) {
        PeopleLibrary::Get().RegisterTemplates();
        registered = true;
    }
    // Opened before the first object is made and closed on return, so the whole build runs inside
    // it.
    engine::BuildScope scope;
    Studio studio;
    studio.camera = FrameCamera(camera);

    auto* root = engine::GameObject::Create("Studio");
    Lights(root->transform());
    engine::Renderer* ground = Set(root->transform());
    DressStudio(root->transform());

    auto* hostSpot = engine::GameObject::Create("Host Spot", root->transform());
    // The height of 0.08 is the platform's centre at 0.04 plus its vertical scale of 0.04, so a
    // change to the platform has to be carried over here.
    hostSpot->transform()->SetLocalPosition({0, 0.08f, 1.5f});
    auto* host = engine::GameObject::Create("Presenter", hostSpot->transform());
    PeopleLibrary::Get().BuildPerson(*host, "data/people/host.json");
    auto* presenter = host->AddComponent<Presenter>();

    auto* stage = root->AddComponent<Stage>();
    // The stands mirror each other around the host at x = 0.
    stage->playerStand = BuildStand("Player Stand", root->transform(), -1.3f, true);
    stage->opponentStand = BuildStand("Opponent Stand", root->transform(), 1.3f, false);
    stage->groundPlane = ground;
    stage->presenter = presenter;
    stage->confetti = Confetti(root->transform());
    stage->playerColor = kPlayerColor;
    stage->opponentColor = kOpponentColor;
    studio.stage = stage;
    return studio;
}

}  // namespace scenes
