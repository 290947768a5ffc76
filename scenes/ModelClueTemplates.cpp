/*
 * Builds the cards of the two model clues and registers their builders by name. Each clue builder
 * calls BuildCard first, which lays out the card and sets up a separate 3D set whose camera draws
 * into the card's picture. It then fills the set and hands the objects to a hint component on the
 * card, which is also made the owner of the set's ModelView. The hints refer to the dust and
 * projector templates by name, so those names must match the ones registered at the end. The cube
 * layout and the splat textures are kept in function statics and shared by all cards.
 */
#include "scenes/ModelClueTemplates.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "clue/BreakerHint.h"
#include "clue/MiningCube.h"
#include "clue/ModelView.h"
#include "clue/PaintballHint.h"
#include "core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Record.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NamedAssets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "scenes/GameplayUI.h"
#include "ui/UIRotatingElement.h"

// The cube's cut, as the content tool writes it.
struct CubePieceRecord {
    std::string mesh;
    // Right-handed coordinates relative to the cube's centre object; BuildCube flips x when it
    // places the piece.
    std::array<float, 3> position{0, 0, 0};
};
QS_RECORD(CubePieceRecord, mesh, position)
struct CubeChunkRecord {
    // Pieces whose mesh cannot be found are left out, so a chunk in the cube can hold fewer pieces
    // than its record.
    std::vector<CubePieceRecord> pieces;
};
QS_RECORD(CubeChunkRecord, pieces)
struct CubeLayoutRecord {
    std::vector<CubeChunkRecord> chunks;
};
QS_RECORD(CubeLayoutRecord, chunks)

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// As tall as the clue spot, so the card keeps clear of the buttons of the top
// corners and of the turn timers below it.
constexpr Vec2 kCardSize{640, 440};
// Size of the picture in card units and, cast to int, of its texture in pixels. It leaves 40 units
// of the card's width and 30 of its height as a border.
constexpr Vec2 kViewSize{600, 410};
constexpr float kAppearSeconds = 0.3f;

// The card's own appearance: it pops in, and then tells its clue.
class ClueAppear : public engine::Component {
public:
    // Optional, and read only when the tween ends, so a builder can set it after adding the
    // component.
    std::function<void()> onAppeared;
    void Start() override {
        // Starts a little small; the OutBack ease then overshoots full size briefly before
        // settling at 1.
        transform()->SetLocalScale(Vec3(0.85f));
        engine::tween::Scale(transform(), 1.f, kAppearSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
            if (onAppeared) onAppeared();
        });
    }
};

// Reads the layout file on the first call and returns the same object from then on.
const CubeLayoutRecord& CubeLayout() {
    static CubeLayoutRecord layout;
    static bool read = false;
    if (!read) {
        // Set before the read, so a failed read is not repeated for each new card; BuildCube logs
        // an error when it ends up with no pieces.
        read = true;
        DataAsset::Read(kBreakerCubeLayout, layout);
    }
    return layout;
}

// Makes a new material on each call, so recolouring one result leaves objects built by other calls
// alone.
engine::MaterialPtr Lit(const char* name, Color color) {
    auto m = engine::Material::Create("Standard", name);
    m->SetColor(color);
    return m;
}

// The card and the picture its set is drawn into; the set stands at a place
// of its own with a camera looking along +z at its origin.
struct ModelCard {
    engine::Image* view = nullptr;
    // Not a child of the card, so the card's scaling while it pops in does not touch the models or
    // their camera.
    GameObject* set = nullptr;
};

// Fills root with the card face and the picture, and returns the picture and the still empty set.
// The camera's 30 degree view spans 2 * distance * tan(15) at the set's origin: about 2.14 units
// at distance 4 (breaker) and 1.55 at 2.9 (paintball).
ModelCard BuildCard(GameObject& root, const char* setName, Color face, float cameraDistance) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<engine::Image>();
    card->SetSprite(Rounded());
    card->SetType(engine::Image::Type::Sliced);
    card->SetColor(face);
    card->SetRaycastTarget(false);

    auto texture = engine::RenderTexture::Create(std::string(setName) + "View", static_cast<int>(kViewSize.x),
                                                 static_cast<int>(kViewSize.y));
    auto* viewRect = RectTransform::Create("View", root.transform());
    viewRect->SetSizeDelta(kViewSize);
    auto* view = viewRect->gameObject()->AddComponent<engine::Image>();
    // The sprite wraps the very texture the camera renders into, so the card follows the set
    // without any copying.
    view->SetSprite(engine::Sprite::Create(std::string(setName) + "View", texture));

    GameObject* set = GameObject::Create(setName);
    set->transform()->SetPosition(ModelView::NextPlace());
    auto* cameraObject = GameObject::Create("Camera", set->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -cameraDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 30;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 20;
    // Bit 0 only. Each set's camera has this same mask, so layers do not keep two sets apart;
    // their separate places and the far plane of 20 do.
    camera->cullingMask = 1u << 0;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Zero alpha, so the card's own colour shows wherever the set leaves the picture empty.
    camera->backgroundColor = {0, 0, 0, 0};
    camera->targetTexture = texture;
    camera->depth = -20;
    // The owner is still unset here; each clue builder fills it in once its hint exists.
    auto* modelView = set->AddComponent<ModelView>();
    modelView->camera = camera;
    return {view, set};
}

// ---------------------------------------------------------------------------
// The breaker clue
// ---------------------------------------------------------------------------

void BuildBreakerDust(GameObject& root) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    // The burst waits for an explicit start instead of playing as soon as it is created.
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = {0.35f, 0.7f};
    ps->main.startSpeed = {0.8f, 2.2f};
    ps->main.startSize = {0.06f, 0.16f};
    ps->main.startColorA = {0.78f, 0.7f, 0.58f, 1};
    ps->main.startColorB = {0.55f, 0.48f, 0.4f, 1};
    ps->main.gravityModifier = 0.4f;
    // Particles already thrown stay in the world even if the emitter moves or turns.
    ps->main.simulationSpace = engine::ParticleSpace::World;
    ps->emission.rateOverTime = 0;
    // All 26 particles leave at time 0 and none follow, so the last one fades at most 0.7 seconds
    // after the start.
    ps->emission.bursts = {{0.f, 26}};
    ps->shape.shape = engine::ParticleShape::Cone;
    ps->shape.angle = 40;
    ps->shape.radius = 0.08f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.start = 1;
    // Each particle shrinks to a fifth of its size: the largest goes from 0.16 to 0.032.
    ps->sizeOverLifetime.end = 0.2f;
    ps->material = engine::Material::Create("Particles/Unlit", "Dust");
}

// Builds one object per piece under a common parent, grouped into chunks in the order of the
// layout. The result is never null, even when no piece could be built.
MiningCube* BuildCube(Transform* parent) {
    auto* cubeObject = GameObject::Create("MiningCube", parent);
    // Turned a little, so it reads as a cube and not a square.
    cubeObject->transform()->SetLocalRotation(engine::math::Euler(18, -28, 0));
    auto* cube = cubeObject->AddComponent<MiningCube>();
    static const std::array<Color, 4> kRock{Color{0.62f, 0.52f, 0.42f, 1}, Color{0.55f, 0.46f, 0.38f, 1},
                                            Color{0.68f, 0.58f, 0.47f, 1}, Color{0.5f, 0.43f, 0.36f, 1}};
    std::vector<engine::MaterialPtr> rock;
    for (std::size_t k = 0; k < kRock.size(); ++k) rock.push_back(Lit("Rock", kRock[k]));
    // Counts placed pieces across all chunks and is not reset per chunk, so the four shades cycle
    // on: piece 0 takes rock[0], piece 4 takes rock[0] again. A skipped piece does not advance it.
    std::size_t n = 0;
    for (const CubeChunkRecord& chunkRecord : CubeLayout().chunks) {
        MiningChunk chunk;
        for (const CubePieceRecord& pieceRecord : chunkRecord.pieces) {
            engine::MeshPtr mesh = engine::NamedAssets::FindMesh(pieceRecord.mesh);
            if (!mesh) continue;  // logged by the asset lookup
            auto* piece = GameObject::Create("Piece", cubeObject->transform());
            // Only x changes sign: a piece written at (0.3, 0.1, -0.2) stands at (-0.3, 0.1,
            // -0.2).
            const auto& p = pieceRecord.position;
            // The tool writes right-handed positions, as OBJ files are.
            piece->transform()->SetLocalPosition({-p[0], p[1], p[2]});
            piece->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(rock[n++ % rock.size()]);
            auto* body = piece->AddComponent<engine::Rigidbody>();
            // A kinematic body ignores gravity and forces, so the pieces hold the cube's shape
            // until this flag is cleared.
            body->isKinematic = true;
            body->mass = 4;  // the blast sends a piece off at about a cube's width a second
            chunk.pieces.emplace_back(body);
        }
        // Chunks without pieces are dropped, so code walking the cube finds at least one body in
        // each, but a chunk's index can differ from its index in the file.
        if (!chunk.pieces.empty()) cube->chunks.push_back(std::move(chunk));
    }
    if (cube->chunks.empty()) engine::Log::Error("scenes", "The breaker cube has no pieces");
    return cube;
}

// Nests three objects: mount, pivot and model. The animation moves only the pivot, so the mount's
// position, tilt and scale can be changed without touching the clip.
engine::Animator* BuildPickaxe(Transform* parent) {
    // The mount holds the resting pose; the animator swings the pivot about z.
    auto* mount = GameObject::Create("PickaxeMount", parent);
    mount->transform()->SetLocalPosition({1.0f, -0.45f, -0.45f});
    mount->transform()->SetLocalRotation(engine::math::Euler(0, 0, 35));
    mount->transform()->SetLocalScale(Vec3(0.75f));
    auto* pivot = GameObject::Create("Pickaxe", mount->transform());
    auto* model = GameObject::Create("Model", pivot->transform());
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::NamedAssets::FindMesh("pickaxe"));
    model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Lit("Pickaxe", {0.45f, 0.47f, 0.52f, 1}));
    auto* animator = pivot->AddComponent<engine::Animator>();
    // If the controller does not load, the pickaxe is still built and returned, just without one.
    if (auto controller = engine::AnimatorController::Load(engine::AssetFolder::PathOf(kPickaxeController)))
        animator->SetController(controller);
    return animator;
}

void BuildBreakerClue(GameObject& root) {
    ModelCard card = BuildCard(root, "BreakerSet", {0.93f, 0.9f, 1.f, 1}, 4.f);
    auto* hint = root.AddComponent<BreakerHint>();
    card.set->GetComponent<ModelView>()->owner = hint;

    // The rotator sits on the flat picture but turns the cube in the distant set, so the picture
    // must stay a raycast target here.
    auto* rotator = card.view->gameObject()->AddComponent<UIRotatingElement>();
    hint->miningCube = BuildCube(card.set->transform());
    rotator->target = hint->miningCube->transform();
    rotator->allowHorizontal = true;
    rotator->allowVertical = true;
    rotator->limitVertical = 60;
    rotator->rotationSpeed = 0.4f;

    hint->cubeRotator = rotator;
    hint->hiddenObjMat = Lit("HiddenObject", {0.95f, 0.72f, 0.2f, 1});
    hint->pickaxeAnimator = BuildPickaxe(card.set->transform());
    // Must equal the name BuildBreakerDust is registered under.
    hint->dustFx = {"Breaker_Dust"};

    // A checked reference: the card may be gone before the pop-in ends, and then the callback does
    // nothing.
    engine::Ref<BreakerHint> self(hint);
    root.AddComponent<ClueAppear>()->onAppeared = [self] {
        if (BreakerHint* h = self.get()) h->AnimateAppear();
    };
}

// ---------------------------------------------------------------------------
// The paintball clue
// ---------------------------------------------------------------------------

void BuildPaintballProjector(GameObject& root) {
    auto* projector = root.AddComponent<engine::Projector>();
    projector->orthographic = true;
    // Zero size and disabled: a new projector paints nothing until it is given a size and switched
    // on.
    projector->orthographicSize = 0;
    projector->nearClipPlane = 0.05f;
    // From the holder's place at z = -1.5 the range ends at z = 2.5, well behind a one-unit model
    // at the set's origin.
    projector->farClipPlane = 4;
    projector->SetEnabled(false);
}

// Loads up to four shapes once. A missing file is skipped, so the list can be shorter; if none
// loads it stays empty and the next call tries again.
const std::vector<engine::TexturePtr>& SplatShapes() {
    static std::vector<engine::TexturePtr> shapes;
    if (shapes.empty())
        for (int n = 0; n < 4; ++n)
            if (auto t = engine::Texture::LoadPNG(
                    engine::AssetFolder::PathOf("pictures/splats/splat_" + std::to_string(n) + ".png")))
                shapes.push_back(t);
    return shapes;
}

void BuildPaintballClue(GameObject& root) {
    ModelCard card = BuildCard(root, "PaintballSet", {0.97f, 0.97f, 0.94f, 1}, 2.9f);
    // This picture is not dragged, so it lets pointer input through, unlike the breaker's.
    card.view->SetRaycastTarget(false);
    auto* hint = root.AddComponent<PaintballHint>();
    card.set->GetComponent<ModelView>()->owner = hint;

    auto* objectHolder = GameObject::Create("ObjectHolder", card.set->transform());
    auto* projectorsHolder = GameObject::Create("ProjectorsHolder", card.set->transform());
    // Stands between the camera at z = -2.9 and the model at the origin.
    projectorsHolder->transform()->SetLocalPosition({0, 0, -1.5f});
    hint->objectHolder = objectHolder->transform();
    hint->projectorsHolder = projectorsHolder->transform();
    hint->projector = {"Paintball_Projector"};
    hint->blackMaterial = Lit("Black", {0.03f, 0.03f, 0.035f, 1});
    hint->projectorMat = engine::Material::Create("Projector", "Splat");
    hint->projectorCookies = SplatShapes();
    hint->paintballColors = {{0.95f, 0.2f, 0.3f, 1},  {0.2f, 0.6f, 1.f, 1},    {1.f, 0.8f, 0.1f, 1},
                             {0.3f, 0.85f, 0.35f, 1}, {0.75f, 0.3f, 0.95f, 1}, {1.f, 0.5f, 0.15f, 1}};
    // The grid spans the model (its largest side is one unit).
    hint->projectorGridWidthHeight = {1.0f, 1.0f};
    // No callback is set: this card only pops in.
    root.AddComponent<ClueAppear>();
}

}  // namespace

// Only stores the builders; each runs when its template is instantiated. Call it before either
// clue is created, since the clues look up their helper templates by name.
void RegisterModelClueTemplates() {
    engine::Templates::Register("Breaker_Dust", BuildBreakerDust);
    engine::Templates::Register("Clue_Breaker", BuildBreakerClue);
    engine::Templates::Register("Paintball_Projector", BuildPaintballProjector);
    engine::Templates::Register("Clue_Paintball", BuildPaintballClue);
}

}  // namespace scenes
