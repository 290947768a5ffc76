// BreakerHint: the breaker clue. The answer's model sits inside a cube that
// is already broken into pieces; each step a pickaxe strikes, dust flies from
// the struck spot and one chunk of pieces is blown off and shrinks away. The
// player turns the cube by dragging; the first drag ends the one-time
// tutorial. The reveal blows off every chunk that is left.
//
// AnimateAppear is not called by code: the clue template starts it once the
// clue has appeared. It shows the tutorial when due and takes the opening
// chunks (the remote `breaker_chunks_initial_remove` on the first appearance).
#pragma once
#include "clue/Hint.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"

class MiningCube;
struct MiningChunk;
class UIRotatingElement;
namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class BreakerHint : public Hint {
public:
    static constexpr float kModelFit = 0.95f;   // the model's largest side, in cube units
    static constexpr float kHitDelay = 0.125f;  // from the pickaxe's trigger to the blow landing
    static constexpr float kShrinkSeconds = 1.15f;
    static constexpr float kMinForce = 200, kMaxForce = 400, kForceRadius = 100, kUpwardsModifier = 1;

    // Set by the template.
    engine::Ref<UIRotatingElement> cubeRotator;
    engine::Ref<MiningCube> miningCube;
    engine::MaterialPtr hiddenObjMat;
    engine::Ref<engine::Animator> pickaxeAnimator;  // trigger "Hit": one blow
    engine::Template dustFx;                        // built once under the cube at configure time

    engine::Ref<engine::GameObject> hiddenObject;
    bool firstAppear = true;

    // `answer` is a ModelHintData; only its mesh is shown.
    void ConfigureHint(const Answer& answer) override;
    void AnimateAppear();
    void NextHint() override;
    void QuickReveal() override;
    void ExplodeChunk(const MiningChunk& chunk);

    // The dust burst every hit replays (null before configuring).
    engine::ParticleSystem* dust() const { return dust_.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateHiddenObject(const Answer& record);
    engine::Routine Explode(MiningChunk chunk);
    void OnCubeDragStarted();

    engine::Ref<engine::ParticleSystem> dust_;
    engine::ListenerId dragListener_ = 0;
    engine::Ref<UIRotatingElement> listenedRotator_;
};
