/*
 * Hides the answer's mesh inside the cube, then uncovers it by blowing chunks of the cube's pieces
 * away. ConfigureHint has to come first, since it builds the model and the dust burst. Single
 * steps, the opening chunks and the full reveal meet in ExplodeChunk, which starts one Explode
 * routine per chunk; that routine waits for the blow to land, then replays the shared dust and
 * throws the pieces. A drag on the rotator marks the tutorial as passed in the save, which
 * AnimateAppear reads before showing it.
 */
#include "clue/BreakerHint.h"

#include <algorithm>

#include "audio/Sounds.h"
#include "clue/MiningCube.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "core/MathUtils.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "ui/UIRotatingElement.h"
#include "ui/UISound.h"
#include "ui/screens/UITutorialControl.h"

using namespace engine;

// A missing cube or mesh is logged by CreateHiddenObject and the sound still plays; dust_ stays
// unset without a cube or template, which Explode allows for.
void BreakerHint::ConfigureHint(const Answer& answer) {
    CreateHiddenObject(answer);
    ui_sound::Play(&Sounds::modeBreakerAppear);
    MiningCube* cube = miningCube.get();
    if (dustFx && cube) {
        if (GameObject* made = Templates::Instantiate(dustFx, cube->transform(), false))
            dust_ = made->GetComponent<ParticleSystem>();
    }
}

void BreakerHint::CreateHiddenObject(const Answer& answer) {
    MiningCube* cube = miningCube.get();
    if (!cube) {
        Log::Error("clue", "The breaker clue has no cube to hide its model in");
        return;
    }
    const auto* record = dynamic_cast<const ModelHintData*>(&answer);
    if (!record || !record->mesh) {
        Log::Error("clue", Str("The breaker clue was given no model for \"", answer.answer, "\""));
        return;
    }
    Transform* holder = cube->transform();
    GameObject* object = GameObject::Create("HiddenObject", holder);
    object->SetLayer(0);
    Transform* t = object->transform();
    t->SetPosition(holder->position());
    t->SetRotation(holder->rotation());
    // Scale 1 makes the size below plain mesh units, so the fit is relative to the cube and
    // follows its scale.
    t->SetLocalScale(Vec3(1));
    object->AddComponent<MeshFilter>()->SetSharedMesh(record->mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(hiddenObjMat ? hiddenObjMat : Material::Default());
    renderer->shadowCastingMode = ShadowCastingMode::Off;
    renderer->receiveShadows = false;
    // Fitted by its largest side; the model keeps its own pivot.
    const Vec3 size = record->mesh->bounds().size() * t->localScale().y;
    // The smallest inverse belongs to the largest side: a 2 x 4 x 1 mesh gives m = 0.25 and scale
    // 0.2375, so its longest side becomes 0.95. The 1e-6 floor keeps a flat mesh from dividing by
    // zero.
    const float m =
        std::min({1.f / std::max(size.x, 1e-6f), 1.f / std::max(size.y, 1e-6f), 1.f / std::max(size.z, 1e-6f)});
    t->SetLocalScale(t->localScale() * (kModelFit * m));
    hiddenObject = object;
}

void BreakerHint::AnimateAppear() {
    SaveData* save = GameCore::save.get();
    if (save && !save->progress.breaker_tutorial_passed) {
        if (UITutorialControl* control = GameRefs::tutorialControl.get()) control->ShowTutorial(HintMode::Breaker);
    }
    const int count = firstAppear ? GameTunables::Get().breaker_chunks_initial_remove : 1;
    for (int i = 0; i < count; ++i) NextHint();
    firstAppear = false;
}

void BreakerHint::NextHint() {
    MiningCube* cube = miningCube.get();
    if (!cube) return;
    if (auto chunk = cube->GetFirstChunk()) ExplodeChunk(*chunk);
}

void BreakerHint::QuickReveal() {
    Hint::QuickReveal();
    MiningCube* cube = miningCube.get();
    if (!cube) return;
    // The chunks stay listed: a later step takes one again and finds its
    // pieces already gone.
    const std::vector<MiningChunk> left = cube->chunks;
    for (const MiningChunk& chunk : left) ExplodeChunk(chunk);
}

void BreakerHint::ExplodeChunk(const MiningChunk& chunk) {
    ui_sound::Play(&Sounds::modeBreakerHit);
    StartCoroutine(Explode(chunk));
}

// Takes the chunk by value: the routine outlives the call that starts it, while the caller's chunk
// may be a local, as in NextHint.
Routine BreakerHint::Explode(MiningChunk chunk) {
    MiningCube* cube = miningCube.get();
    if (!cube) co_return;
    const Vec3 chunkCenter = cube->GetChunkCenter(chunk);
    const Vec3 faceDirection = chunkCenter - cube->transform()->position();
    if (Animator* pickaxe = pickaxeAnimator.get()) pickaxe->SetTrigger("Hit");
    co_await WaitForSeconds{kHitDelay};
    // The routine runs on this clue, so the cube (its child) still stands.
    if (ParticleSystem* fx = dust_.get()) {
        fx->Clear();
        Transform* t = fx->transform();
        t->SetPosition(chunkCenter);
        // A chunk centred on the cube has no outward direction; the dust then keeps its last
        // rotation.
        if (glm::length(faceDirection) > 1e-6f) t->SetRotation(math::LookRotation(faceDirection, Vec3(0, 1, 0)));
        fx->Play();
    }
    const Vec3 centre = cube->transform()->position();
    for (const auto& piece : chunk.pieces) {
        Rigidbody* body = piece.get();
        // Pieces that are gone or switched off after an earlier blow are skipped, so a chunk may
        // be struck again.
        if (!body || !body->gameObject()->activeInHierarchy()) continue;
        // A kinematic body ignores forces, so this comes before the push.
        body->isKinematic = false;
        body->AddExplosionForce(Random::Range(kMinForce, kMaxForce), centre, kForceRadius, kUpwardsModifier);
        MathUtils::DisableObjOnComplete(tween::Scale(body->transform(), 0.f, kShrinkSeconds).SetEase(Ease::InOutSine),
                                        body->gameObject());
    }
}

void BreakerHint::OnEnable() {
    if (UIRotatingElement* rotator = cubeRotator.get()) {
        dragListener_ = rotator->OnDragStarted.Add([this] { OnCubeDragStarted(); });
        listenedRotator_ = rotator;
    }
}

// Unsubscribes from the rotator remembered in OnEnable, even if cubeRotator has been set to
// another since; clearing both fields means a second call removes nothing.
void BreakerHint::OnDisable() {
    if (UIRotatingElement* rotator = listenedRotator_.get()) rotator->OnDragStarted.Remove(dragListener_);
    listenedRotator_ = nullptr;
    dragListener_ = 0;
}

void BreakerHint::OnCubeDragStarted() {
    // Saved with the game's next save.
    if (SaveData* save = GameCore::save.get()) save->progress.breaker_tutorial_passed = true;
    if (UITutorialControl* control = GameRefs::tutorialControl.get()) control->HideTutorial();
}
