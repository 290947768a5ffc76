// Animator: plays an AnimatorController on its object. Parameters are set by
// name (triggers stay set until a transition uses them or they are reset);
// each layer runs its state machine, moves the bones its clips animate
// (blended over lower layers by the layer's weight) and raises the clips'
// events on the components of its object (see AnimationEventReceiver).
// The engine advances every enabled animator once per frame after Update,
// in game time (or unscaled time); headless runs play the same timelines.
//
// Per frame and layer: transitions are tried first (any-state ones, then
// the current state's, in asset order; none while a cross-fade runs), then
// the state's time moves on and the events it passed are raised, in time
// order. A state entered this frame raises its events from its start time
// inclusive. A state without a clip lasts one second for exit times.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    int layer = 0;
    int stateIndex = -1;
    float normalizedTime = 0;  // 1 per pass through the clip
    float length = 0;          // seconds
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
public:
    // Starts every layer in its default state with the default parameters.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // When false (the default) an animator that is disabled and enabled again
    // starts over from its default states and parameters.
    bool keepStateOnDisable = false;

    // Unknown names are logged once per animator and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    // A trigger reads as a bool: true while set.
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Switches at once; layer -1 takes the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    // One update of `dt` seconds (the engine calls it every frame).
    void Advance(float dt);
    // Back to the default states, parameters and weights.
    void Rebind();

    // Adds a behaviour to a state in code (besides those the asset names).
    void AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);

    // Raised for every clip event, before the receivers are called.
    Event<const AnimationEvent&> eventRaised;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void StepAll();

    // Whether animators move the bones they animate. On by default; a run
    // that draws nothing (the headless game) turns it off: states,
    // transitions, clip events, active flags, material values and the
    // placement of every object that carries components (the animator's own
    // included) go on exactly as before; only bare bones, which nothing but
    // the skinning reads, stay where they are. An animator whose bare bones
    // game code reads sets alwaysPoseTransforms.
    static void SetTransformsPosed(bool on);
    static bool TransformsPosed();
    bool alwaysPoseTransforms = false;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double time = 0;
        bool justEntered = false;
        bool pendingEnter = false;
        int previous = -1;  // the state fading out, -1 when no cross-fade runs
        double previousTime = 0;
        float blendTotal = 0, blendElapsed = 0;
        float weight = 1;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<std::vector<int>> transitionsFrom;  // per state, in the order they are tried
    };
    struct Binding {
        AnimationBinding what;
        Ref<Transform> target;
        bool missingLogged = false;
        int channel = 0;      // 0..2 for the per-axis kinds
        bool unseen = false;  // a bare bone while nothing draws (see AllUnseen)
    };
    struct RotationGroup {
        int binding[3] = {-1, -1, -1};
    };

    const AnimatorLayer* LayerDef(int layer) const;
    const AnimationClip* ClipOf(int layer, int state) const;
    float StateLength(int layer, int state) const;
    float NormalizedTime(int layer) const;
    AnimatorStateInfo Info(int layer, int state, double time) const;
    int Param(std::string_view name, AnimatorParameterType type, bool anyFlag = false) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    int FindTransition(int layer) const;
    void TakeTransition(int layer, int transition);
    void EnterState(int layer, int state, double time);
    bool FireEvents(int layer, int state, double from, double to, bool inclusive);
    void Dispatch(const AnimationEvent& e, const std::string& clip);
    enum class Hook { Enter, Update, Exit };
    void CallBehaviours(int layer, int state, Hook hook);
    void Bind();
    Transform* Resolve(Binding& b);
    float Read(Binding& b);
    void Write(Binding& b, float v);
    void Sample(int layer, int state, double time, std::vector<float>& values, std::vector<char>& has);
    void ApplyPose();
    bool AllUnseen();
    void WarnOnce(const std::string& key, const std::string& message) const;

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    std::vector<std::vector<int>> clipBindings_;  // per clip, per curve
    std::vector<RotationGroup> rotationGroups_;
    std::vector<int> rotationGroupOf_;  // per binding, -1 when not a rotation
    struct PoseScratch {
        std::vector<float> pose, layerValues, fadeValues;
        std::vector<char> posed, layerHas, fadeHas;
    };
    PoseScratch scratch_;
    bool applying_ = false;
    bool needsRebind_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
