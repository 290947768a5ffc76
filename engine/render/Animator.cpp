/*
 * Runs a layered state machine over animation clips and writes the blended result to the animated
 * objects. SetController builds the run data of the layers and the table of animated targets, then
 * Rebind puts parameters and states at their defaults. StepAll calls Advance on the live
 * animators, and Advance takes transitions, moves time on, raises clip events, runs state
 * behaviours and ends in ApplyPose. Behaviours and event handlers may switch states, disable this
 * animator or destroy it, so the update path holds a weak handle to itself and checks it before
 * going on.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/core/LiveList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr const char* kModule = "Animator";
// Relies on the enum order: the position, rotation and scale members must stay together at the
// front, up to ScaleZ.
bool IsTransformProperty(AnimatedProperty p) { return p <= AnimatedProperty::ScaleZ; }
constexpr int kMaxTransitionsPerUpdate = 8;  // a ring of instant transitions must not hang a frame
constexpr int kMaxLoopsPerUpdate = 64;       // event passes of a looping clip within one update

LiveList<Animator>& Live() {
    static LiveList<Animator> list;
    // The local static makes the registration happen once, on the first use of the list. From then
    // on StepAll runs in the Tweens phase, and an engine reset empties the list.
    static const bool hooked = [] {
        Engine::AddPhaseHook(
            FramePhase::Tweens, [] { Animator::StepAll(); }, PhaseOrder::kAnimators);
        Engine::resetting().Add([] { Live().Clear(); });
        return true;
    }();
    (void)hooked;
    return list;
}

bool IsFlag(AnimatorParameterType t) { return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger; }

// Index of the property within its vector or colour. The default of 0 covers the X and R members,
// and also Active and MaterialFloat, which have no channels.
int ChannelOf(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::PositionY:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::MaterialColorG: return 1;
        case AnimatedProperty::PositionZ:
        case AnimatedProperty::RotationZ:
        case AnimatedProperty::ScaleZ:
        case AnimatedProperty::MaterialColorB: return 2;
        case AnimatedProperty::MaterialColorA: return 3;
        default: return 0;
    }
}
bool IsRotation(AnimatedProperty p) {
    return p == AnimatedProperty::RotationX || p == AnimatedProperty::RotationY || p == AnimatedProperty::RotationZ;
}
float& ColorChannel(Color& c, int channel) {
    switch (channel) {
        case 1: return c.g;
        case 2: return c.b;
        case 3: return c.a;
        default: return c.r;
    }
}
}  // namespace

// ---- set-up ----

void Animator::SetController(AnimatorControllerPtr controller) {
    // Layer runs, parameter values and bindings are all indexed in the controller's own order, so
    // they are thrown away before anything is built from the new one. No exit hooks run for the
    // states left here, and a null controller leaves the animator idle.
    controller_ = std::move(controller);
    layers_.clear();
    values_.clear();
    bindings_.clear();
    clipBindings_.clear();
    if (!controller_) return;
    layers_.resize(controller_->layers().size());
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorLayer& def = controller_->layers()[li];
        LayerRun& run = layers_[li];
        run.behaviours.resize(def.states.size());
        for (std::size_t s = 0; s < def.states.size(); ++s)
            for (const std::string& name : def.states[s].behaviours)
                if (auto b = StateMachineBehaviour::Create(name)) run.behaviours[s].push_back(std::move(b));
        // The transitions each state can take, any-state ones first, each in asset order.
        run.transitionsFrom.assign(def.states.size(), {});
        // FindTransition takes the first match, so this order is also the priority. Say state 1
        // has these transitions: 0 goes from 1 to 2, 1 from any to 0, 2 from any to 1. Its list is
        // then 1, 0; transition 2 joins, ahead of 0, only if it may go to its own state.
        for (std::size_t s = 0; s < def.states.size(); ++s) {
            for (int pass = 0; pass < 2; ++pass) {
                for (std::size_t i = 0; i < def.transitions.size(); ++i) {
                    const AnimatorTransition& t = def.transitions[i];
                    const bool any = t.from == AnimatorTransition::kAnyState;
                    if (pass == 0 ? !any : t.from != static_cast<int>(s)) continue;
                    if (any && t.to == static_cast<int>(s) && !t.canTransitionToSelf) continue;
                    run.transitionsFrom[s].push_back(static_cast<int>(i));
                }
            }
        }
    }
    Bind();
    Rebind();
}

// Returns parameters, layer weights and states to the controller's defaults. The bindings stay, as
// they depend on the clips alone, and no exit hook is called for the states that were running.
void Animator::Rebind() {
    if (!controller_) return;
    values_.assign(controller_->parameters().size(), {});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters()[i];
        values_[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorLayer& def = controller_->layers()[li];
        LayerRun& run = layers_[li];
        run.weight = li == 0 ? 1.f : def.defaultWeight;
        run.state = def.defaultState;
        run.time = 0;
        run.previous = -1;
        run.justEntered = true;
        // The enter hooks wait for the next Advance instead of running here. A layer whose default
        // state is negative has nothing to enter and owes no call.
        run.pendingEnter = run.state >= 0;
    }
    needsRebind_ = false;
}

void Animator::Bind() {
    // One binding per animated (path, property) across all clips, so that
    // layers and cross-fades blend the same target.
    bindings_.clear();
    rotationGroups_.clear();
    rotationGroupOf_.clear();
    // clipBindings_[c][i] is the binding of curve i of clip c, and Sample relies on this matching
    // order. Two clips that both animate position.y at one path share an index, which lets a
    // cross-fade mix them.
    clipBindings_.assign(controller_->clips().size(), {});
    for (std::size_t c = 0; c < controller_->clips().size(); ++c) {
        for (const AnimationCurveBinding& cb : controller_->clips()[c].curves) {
            int index = -1;
            for (std::size_t b = 0; b < bindings_.size(); ++b)
                if (bindings_[b].what == cb.binding) index = static_cast<int>(b);
            if (index < 0) {
                Binding b;
                b.what = cb.binding;
                b.channel = ChannelOf(cb.binding.property);
                bindings_.push_back(std::move(b));
                index = static_cast<int>(bindings_.size() - 1);
                // Rotation axes with the same path are gathered in one group of three slots,
                // indexed by axis, so that ApplyPose can write them in one call. Other properties
                // keep group -1, and rotationGroupOf_ grows in step with bindings_.
                int group = -1;
                if (IsRotation(cb.binding.property)) {
                    for (std::size_t g = 0; g < rotationGroups_.size(); ++g) {
                        for (int k = 0; k < 3; ++k) {
                            const int other = rotationGroups_[g].binding[k];
                            if (other >= 0 && bindings_[static_cast<std::size_t>(other)].what.path == cb.binding.path)
                                group = static_cast<int>(g);
                        }
                    }
                    if (group < 0) {
                        rotationGroups_.emplace_back();
                        group = static_cast<int>(rotationGroups_.size() - 1);
                    }
                    rotationGroups_[static_cast<std::size_t>(group)].binding[ChannelOf(cb.binding.property)] = index;
                }
                rotationGroupOf_.push_back(group);
            }
            clipBindings_[c].push_back(index);
        }
    }
}

void Animator::AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour) {
    const int s = controller_ ? controller_->FindState(layer, state) : -1;
    if (s < 0 || !behaviour) {
        Log::Warning(kModule, Str("'", name(), "': no state '", state, "' on layer ", layer, " for a behaviour"));
        return;
    }
    // The run data of the state owns the behaviour from here on, so it is lost when SetController
    // builds that data anew.
    layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(s)].push_back(std::move(behaviour));
}

// ---- parameters ----

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) Log::Warning(kModule, message);
}

// Looks up a parameter by name and type for the setters and getters below; -1 makes them do
// nothing or return a zero value. With anyFlag a Bool and a Trigger may stand in for each other,
// which lets GetBool read a trigger while SetBool refuses one.
int Animator::Param(std::string_view n, AnimatorParameterType type, bool anyFlag) const {
    const int i = controller_ ? controller_->FindParameter(n) : -1;
    if (i < 0) {
        WarnOnce(std::string(n), Str("'", name(), "': parameter '", n, "' does not exist"));
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[static_cast<std::size_t>(i)].type;
    if (actual != type && !(anyFlag && IsFlag(actual))) {
        WarnOnce(std::string(n) + "#type", Str("'", name(), "': parameter '", n, "' is of another type"));
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view n) {
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = Param(n, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = Param(n, AnimatorParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].b = v;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = Param(n, AnimatorParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)].i = v;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (int i = Param(n, AnimatorParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)].f = v;
}
bool Animator::GetBool(std::string_view n) const {
    const int i = Param(n, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
int Animator::GetInteger(std::string_view n) const {
    const int i = Param(n, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
float Animator::GetFloat(std::string_view n) const {
    const int i = Param(n, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.f;
}
bool Animator::HasParameter(std::string_view n) const { return controller_ && controller_->FindParameter(n) >= 0; }

int Animator::GetLayerIndex(std::string_view n) const { return controller_ ? controller_->FindLayer(n) : -1; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        WarnOnce(Str("layer#", layer), Str("'", name(), "': there is no layer ", layer));
        return;
    }
    layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

// ---- states ----

const AnimatorLayer* Animator::LayerDef(int layer) const {
    if (!controller_ || layer < 0 || static_cast<std::size_t>(layer) >= controller_->layers().size()) return nullptr;
    return &controller_->layers()[static_cast<std::size_t>(layer)];
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    const AnimatorLayer* def = LayerDef(layer);
    if (!def || state < 0 || static_cast<std::size_t>(state) >= def->states.size()) return nullptr;
    const int clip = def->states[static_cast<std::size_t>(state)].clip;
    return clip >= 0 ? &controller_->clips()[static_cast<std::size_t>(clip)] : nullptr;
}

// A state without a clip, or with one of no length, counts as 1 long. This avoids a division by
// zero and lets such a state have exit times, then measured in plain seconds.
float Animator::StateLength(int layer, int state) const {
    const AnimationClip* clip = ClipOf(layer, state);
    return clip && clip->length > 0.f ? clip->length : 1.f;
}

float Animator::NormalizedTime(int layer) const {
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    return static_cast<float>(run.time / StateLength(layer, run.state));
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
    AnimatorStateInfo info;
    info.layer = layer;
    const AnimatorLayer* def = LayerDef(layer);
    if (!def || state < 0 || static_cast<std::size_t>(state) >= def->states.size()) return info;
    const AnimatorState& s = def->states[static_cast<std::size_t>(state)];
    const AnimationClip* clip = ClipOf(layer, state);
    info.name = s.name;
    info.stateIndex = state;
    info.length = clip ? clip->length : 0.f;
    info.speed = s.speed;
    info.loop = clip && clip->loop;
    info.normalizedTime = static_cast<float>(time / StateLength(layer, state));
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, run.state, run.time);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].previous >= 0;
}

// Switches state at once, dropping a running cross-fade and ignoring transitions. A negative layer
// means the first layer that has the state.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer < 0)
        for (int l = 0; l < layerCount() && layer < 0; ++l)
            if (controller_->FindState(l, state) >= 0) layer = l;
    const int s = controller_ && layer >= 0 ? controller_->FindState(layer, state) : -1;
    if (s < 0) {
        Log::Warning(kModule, Str("'", name(), "': no state '", state, "' to play"));
        return;
    }
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A state whose enter hook is still pending never saw OnStateEnter, so it gets no OnStateExit
    // either.
    if (run.state >= 0 && !run.pendingEnter) CallBehaviours(layer, run.state, Hook::Exit);
    run.previous = -1;
    EnterState(layer, s, std::max(0.f, normalizedTime) * StateLength(layer, s));
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const AnimatorParameterType type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case ConditionMode::If: return v.b;
        case ConditionMode::IfNot: return !v.b;
        case ConditionMode::Greater: return x > c.threshold;
        case ConditionMode::Less: return x < c.threshold;
        case ConditionMode::Equals: return x == c.threshold;
        case ConditionMode::NotEqual: return x != c.threshold;
    }
    return false;
}

// Picks the first transition in the prepared list whose exit time has been reached and whose
// conditions all hold, or -1. An empty condition list holds, so a transition with an exit time
// alone is taken as soon as that time is reached.
int Animator::FindTransition(int layer) const {
    const AnimatorLayer& def = *LayerDef(layer);
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.state < 0 || static_cast<std::size_t>(run.state) >= run.transitionsFrom.size()) return -1;
    for (const int i : run.transitionsFrom[static_cast<std::size_t>(run.state)]) {
        const AnimatorTransition& t = def.transitions[static_cast<std::size_t>(i)];
        // With exitTime 0.9 and a clip of 2 s the way opens at 1.8 s and stays open, because
        // run.time is not wrapped on a loop and normalized time keeps growing past 1.
        if (t.hasExitTime && NormalizedTime(layer) < t.exitTime) continue;
        if (std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return ConditionHolds(c); }))
            return i;
    }
    return -1;
}

void Animator::TakeTransition(int layer, int index) {
    const AnimatorTransition& t = LayerDef(layer)->transitions[static_cast<std::size_t>(index)];
    // Taking a transition uses up its triggers, so one SetTrigger is not spent twice. This comes
    // before the exit hooks, so a trigger that they set again is kept.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // The old state and its time are noted before the exit hooks run, because a hook that calls
    // Play changes both.
    const int from = run.state;
    const double fromTime = run.time;
    Ref<Animator> self(this);
    CallBehaviours(layer, from, Hook::Exit);
    if (!self) return;
    if (t.duration > 0.f) {
        run.previous = from;
        run.previousTime = fromTime;
        run.blendTotal = t.duration;
        run.blendElapsed = 0;
    } else {
        run.previous = -1;
    }
    EnterState(layer, t.to, t.offset * StateLength(layer, t.to));
}

// The enter hooks come last, once the run data describes the new state, so a hook that asks for
// the current state or calls Play finds it complete. justEntered makes the next event pass include
// its starting time.
void Animator::EnterState(int layer, int state, double time) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    run.state = state;
    run.time = time;
    run.justEntered = true;
    run.pendingEnter = false;
    CallBehaviours(layer, state, Hook::Enter);
}

void Animator::CallBehaviours(int layer, int state, Hook hook) {
    if (state < 0) return;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A state that is not the current one has no clock here, so its info carries time 0.
    // TakeTransition and Play call the exit hook before they change run.state, which is why exit
    // hooks get the real time.
    const AnimatorStateInfo info = Info(layer, state, run.state == state ? run.time : 0.0);
    Ref<Animator> self(this);
    for (auto& b : run.behaviours[static_cast<std::size_t>(state)]) {
        try {
            switch (hook) {
                case Hook::Enter: b->OnStateEnter(*this, info, layer); break;
                case Hook::Update: b->OnStateUpdate(*this, info, layer); break;
                case Hook::Exit: b->OnStateExit(*this, info, layer); break;
            }
        } catch (const std::exception& e) {
            Log::Error(kModule, Str("'", name(), "': a behaviour of state '", info.name, "' failed: ", e.what()));
        }
        if (!self) return;
    }
}

// ---- events ----

bool Animator::FireEvents(int layer, int state, double from, double to, bool inclusive) {
    // Raises the events after from and up to to, both in clip play time. On the first update after
    // entering, from itself counts too, so an event at time 0 is heard, while later one on a frame
    // boundary is not raised twice. Time running backwards raises nothing. False tells Advance to
    // stop, because the animator is gone or inactive.
    const AnimationClip* clip = ClipOf(layer, state);
    if (!clip || clip->events.empty() || to < from) return true;
    std::vector<std::pair<double, std::size_t>> due;
    const double len = clip->length;
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
        const double e = clip->events[i].time;
        if (!clip->loop || len <= 0.0) {
            if ((inclusive ? e >= from : e > from) && e <= to) due.emplace_back(e, i);
            continue;
        }
        // Every pass of a looping clip raises the event again.
        double k = std::ceil((from - e) / len);
        // k starts at the first pass that can still hold the event. With length 2, an event at 0.5
        // and a span from 1.9 to 4.6, k starts at 1 and the event is due at 2.5 and 4.5; the next,
        // 6.5, ends the loop.
        for (int n = 0; n < kMaxLoopsPerUpdate; ++n, k += 1.0) {
            const double at = k * len + e;
            if (at > to) break;
            if (at < 0.0 || (inclusive ? at < from : at <= from)) continue;
            due.emplace_back(at, i);
        }
    }
    // Events were gathered one after another, each with all its passes, so they are put in play
    // order here. Those due at the same time keep their order in the clip.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Ref<Animator> self(this);
    for (const auto& [at, i] : due) {
        Dispatch(clip->events[i], clip->name);
        if (!self || !isActiveAndEnabled()) return false;
        // A handler that switched this layer's state ends the old clip's events.
        if (layers_[static_cast<std::size_t>(layer)].state != state) return true;
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& e, const std::string& clip) {
    // A handler may destroy this object at once; only the weak handle is safe
    // to ask afterwards.
    Ref<Animator> self(this);
    eventRaised.Invoke(e);
    if (!self) return;
    // Receivers are gathered as weak handles first, because a handler may add or remove components
    // while the list is being walked.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject()->components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    bool handled = false;
    for (const auto& ref : receivers) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(ref.get());
        if (!receiver) continue;
        try {
            // The call stands before the ||, so later receivers get the event even when an earlier
            // one has handled it.
            handled = receiver->OnAnimationEvent(e.functionName, e.intParameter) || handled;
        } catch (const std::exception& ex) {
            // A throw counts as handled, so the failure is not reported a second time as a missing
            // receiver.
            handled = true;
            Log::Error(kModule, Str("'", name(), "': event '", e.functionName, "' failed: ", ex.what()));
        }
        if (!self) return;
    }
    if (!handled)
        WarnOnce("event#" + e.functionName,
                 Str("'", name(), "': event '", e.functionName, "' of clip '", clip, "' has no receiver"));
}

// ---- the update ----

void Animator::Advance(float dt) {
    if (!controller_) return;
    dt *= speed;
    Ref<Animator> self(this);
    for (int li = 0; li < layerCount(); ++li) {
        LayerRun& run = layers_[static_cast<std::size_t>(li)];
        if (run.state < 0) continue;
        // The enter call that Rebind put off is made before any transition can leave the state, so
        // its exit hook never comes first.
        if (run.pendingEnter) {
            run.pendingEnter = false;
            CallBehaviours(li, run.state, Hook::Enter);
            if (!self) return;
        }
        // No transition, not even an any-state one, is looked for while a fade is running. Those
        // with a duration of 0 leave previous negative, so several can follow each other in one
        // update.
        for (int n = 0; n < kMaxTransitionsPerUpdate && run.previous < 0; ++n) {
            const int t = FindTransition(li);
            if (t < 0) break;
            TakeTransition(li, t);
            if (!self) return;
        }
        const AnimatorState& s = LayerDef(li)->states[static_cast<std::size_t>(run.state)];
        const double from = run.time;
        // Time can't go below 0, so a state played backwards stops at its start. It is not capped
        // at the length; ClipTime wraps or holds it when sampling.
        run.time = std::max(0.0, run.time + static_cast<double>(dt) * s.speed);
        // Read and cleared before the events go out, since a handler that enters another state
        // sets justEntered again for the next update.
        const bool inclusive = run.justEntered;
        run.justEntered = false;
        if (!FireEvents(li, run.state, from, run.time, inclusive)) return;
        if (run.previous >= 0) {
            const AnimatorState& p = LayerDef(li)->states[static_cast<std::size_t>(run.previous)];
            // The state being left keeps playing at its own speed through the fade, but raises no
            // more events and gets no update hooks.
            run.previousTime += static_cast<double>(dt) * p.speed;
            run.blendElapsed += dt;
            if (run.blendElapsed >= run.blendTotal) run.previous = -1;
        }
        CallBehaviours(li, run.state, Hook::Update);
        if (!self || !isActiveAndEnabled()) return;
    }
    ApplyPose();
}

// ---- the pose ----

Transform* Animator::Resolve(Binding& b) {
    // The found transform is cached as a weak handle. Once it is destroyed, or if it was never
    // found, the path is searched again, so an object created later is picked up. The warning is
    // given once per binding.
    if (Transform* t = b.target.get()) return t;
    Transform* t = b.what.path.empty() ? transform() : transform()->Find(b.what.path);
    b.target = t;
    if (!t && !b.missingLogged) {
        b.missingLogged = true;
        Log::Warning(kModule, Str("'", name(), "': nothing at '", b.what.path, "' to animate"));
    }
    return t;
}

// Gives the present value of a target, for ApplyPose to mix with in a fade or at partial weight. A
// missing target reads as 0, a missing colour as white.
float Animator::Read(Binding& b) {
    Transform* t = Resolve(b);
    if (!t) return 0.f;
    switch (b.what.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: return t->localPosition()[b.channel];
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: return t->localEulerAngles()[b.channel];
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: return t->localScale()[b.channel];
        case AnimatedProperty::Active: return t->gameObject()->activeSelf() ? 1.f : 0.f;
        case AnimatedProperty::MaterialFloat: {
            const Renderer* r = t->GetComponent<Renderer>();
            return r ? r->ResolveFloat(b.what.materialProperty).value_or(0.f) : 0.f;
        }
        default: {
            const Renderer* r = t->GetComponent<Renderer>();
            Color c = r ? r->ResolveColor(b.what.materialProperty).value_or(Color::White()) : Color::White();
            return ColorChannel(c, b.channel);
        }
    }
}

void Animator::Write(Binding& b, float v) {
    Transform* t = Resolve(b);
    if (!t) return;
    switch (b.what.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            Vec3 p = t->localPosition();
            p[b.channel] = v;
            t->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vec3 s = t->localScale();
            s[b.channel] = v;
            t->SetLocalScale(s);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: break;  // written per group, see ApplyPose
        case AnimatedProperty::Active:
            if (t->gameObject()->activeSelf() != (v > 0.5f)) t->gameObject()->SetActive(v > 0.5f);
            break;
        default: {
            Renderer* r = t->GetComponent<Renderer>();
            if (!r) {
                WarnOnce("renderer#" + b.what.path,
                         Str("'", name(), "': no renderer at '", b.what.path, "' to animate"));
                return;
            }
            // The block is fetched, changed and set back, so that other values in it survive. A
            // colour is resolved whole first because a binding carries just one channel.
            MaterialPropertyBlock block;
            r->GetPropertyBlock(block);
            if (b.what.property == AnimatedProperty::MaterialFloat) {
                block.SetFloat(b.what.materialProperty, v);
            } else {
                Color c = r->ResolveColor(b.what.materialProperty).value_or(Color::White());
                ColorChannel(c, b.channel) = v;
                block.SetColor(b.what.materialProperty, c);
            }
            r->SetPropertyBlock(block);
        }
    }
}

void Animator::Sample(int layer, int state, double time, std::vector<float>& values, std::vector<char>& has) {
    const AnimationClip* clip = ClipOf(layer, state);
    if (!clip) return;
    const std::size_t c = static_cast<std::size_t>(clip - controller_->clips().data());
    const float t = clip->ClipTime(time);
    for (std::size_t i = 0; i < clip->curves.size(); ++i) {
        const auto b = static_cast<std::size_t>(clipBindings_[c][i]);
        values[b] = clip->curves[i].curve.Evaluate(t);
        // Slots without a curve in this clip keep their old contents, so callers must look at has
        // before they use values.
        has[b] = 1;
    }
}

namespace {
bool gTransformsPosed = true;
}  // namespace

void Animator::SetTransformsPosed(bool on) { gTransformsPosed = on; }
bool Animator::TransformsPosed() { return gTransformsPosed; }

bool Animator::AllUnseen() {
    // A bone is a bare transform below the animator: an object with nothing
    // on it but its transform. Nothing reads it but the skinning that draws
    // it. The animator's own object, and any object that carries components,
    // may be read by game code and is always posed.
    bool all = true;
    for (Binding& b : bindings_) {
        const Transform* t = IsTransformProperty(b.what.property) ? Resolve(b) : nullptr;
        b.unseen = t && t != transform() && t->gameObject()->components().size() == 1 && !t->isRect();
        // The loop has no early exit, because ApplyPose reads the unseen flag of each binding when
        // only some are unseen.
        all = all && b.unseen;
    }
    return all;
}

void Animator::ApplyPose() {
    const std::size_t n = bindings_.size();
    if (n == 0) return;
    const bool poseAll = gTransformsPosed || alwaysPoseTransforms;
    // Only the writing is skipped; Advance has already dealt with time, events and hooks. The
    // unseen flags are refreshed only when poseAll is false, which is why the tests below ask
    // poseAll first.
    if (!poseAll && AllUnseen()) return;
    // The scratch rows are kept between frames; a pose applied from inside a
    // write (a hook that advances this animator again) uses rows of its own.
    PoseScratch local;
    PoseScratch& sc = applying_ ? local : scratch_;
    // Restores the earlier flag on each way out, exceptions included. In a nested call that value
    // is true, so the outer pose still owns the shared rows when the inner one ends.
    struct Busy {
        bool& flag;
        bool was;
        ~Busy() { flag = was; }
    } busy{applying_, applying_};
    applying_ = true;
    std::vector<float>& pose = sc.pose;
    std::vector<float>& layerValues = sc.layerValues;
    std::vector<float>& fadeValues = sc.fadeValues;
    std::vector<char>& posed = sc.posed;
    std::vector<char>& layerHas = sc.layerHas;
    std::vector<char>& fadeHas = sc.fadeHas;
    pose.assign(n, 0.f);
    posed.assign(n, 0);
    layerValues.resize(n);
    fadeValues.resize(n);
    layerHas.resize(n);
    fadeHas.resize(n);
    // What a layer blends over: the result of the layers below, or the target's present value if
    // none of them has posed it.
    auto base = [&](std::size_t b) { return posed[b] ? pose[b] : Read(bindings_[b]); };
    for (int li = 0; li < layerCount(); ++li) {
        const LayerRun& run = layers_[static_cast<std::size_t>(li)];
        // The bottom layer counts in full, whatever SetLayerWeight stored for it.
        const float w = li == 0 ? 1.f : run.weight;
        if (w <= 0.f || run.state < 0) continue;
        std::fill(layerHas.begin(), layerHas.end(), 0);
        Sample(li, run.state, run.time, layerValues, layerHas);
        if (run.previous >= 0) {
            std::fill(fadeHas.begin(), fadeHas.end(), 0);
            Sample(li, run.previous, run.previousTime, fadeValues, fadeHas);
            // Share of the new state: 0.1 s into a fade of 0.4 s gives 0.25, so a value going from
            // 0 to 10 stands at 2.5.
            const float f = run.blendTotal > 0.f ? std::clamp(run.blendElapsed / run.blendTotal, 0.f, 1.f) : 1.f;
            for (std::size_t b = 0; b < n; ++b) {
                if (!fadeHas[b] && !layerHas[b]) continue;
                if (!poseAll && bindings_[b].unseen) continue;
                // A property that one of the two clips doesn't animate fades to or from its base
                // value instead of jumping. The mix goes back into layerValues, so the code below
                // treats a fading layer like a plain one.
                const float from = fadeHas[b] ? fadeValues[b] : base(b);
                const float to = layerHas[b] ? layerValues[b] : base(b);
                layerValues[b] = math::LerpUnclamped(from, to, f);
                layerHas[b] = 1;
            }
        }
        for (std::size_t b = 0; b < n; ++b) {
            if (!layerHas[b]) continue;
            if (!poseAll && bindings_[b].unseen) continue;
            // A layer of weight 0.25 with value 6 over a base of 2 gives 3.
            pose[b] = w >= 1.f ? layerValues[b] : math::LerpUnclamped(base(b), layerValues[b], w);
            posed[b] = 1;
        }
    }
    // The pose is worked out in full before the first write, so no Read above sees a half-written
    // one. A write can set off other code, for example through SetActive, and that may destroy
    // this animator, hence the handle in the loop test.
    Ref<Animator> self(this);
    for (std::size_t b = 0; b < n && self; ++b)
        if (posed[b]) Write(bindings_[b], pose[b]);
    // Rotations go in whole, so one axis never turns another through Euler wrapping.
    for (const RotationGroup& g : rotationGroups_) {
        if (!self) return;
        Transform* t = nullptr;
        bool any = false, all = true;
        for (int k = 0; k < 3; ++k) {
            const int b = g.binding[k];
            const bool set = b >= 0 && posed[static_cast<std::size_t>(b)];
            any = any || set;
            all = all && set;
            if (b >= 0 && !t) t = Resolve(bindings_[static_cast<std::size_t>(b)]);
        }
        if (!any || !t) continue;
        // The bindings of a group share a path and so have the same unseen flag; the first one in
        // use answers for the group.
        if (!poseAll && bindings_[static_cast<std::size_t>(g.binding[0] >= 0   ? g.binding[0]
                                                           : g.binding[1] >= 0 ? g.binding[1]
                                                                               : g.binding[2])]
                            .unseen)
            continue;
        // Axes that no clip has posed keep their present angle; when all three are posed, the read
        // is spared.
        Vec3 e = all ? Vec3(0) : t->localEulerAngles();
        for (int k = 0; k < 3; ++k)
            if (g.binding[k] >= 0 && posed[static_cast<std::size_t>(g.binding[k])])
                e[k] = pose[static_cast<std::size_t>(g.binding[k])];
        t->SetLocalEulerAngles(e);
    }
}

// ---- life ----

void Animator::OnEnable() {
    Live().Add(this);
    // Defaults are restored on the way back in, so parameters set while the animator was disabled
    // are overwritten, unless keepStateOnDisable was on when it was disabled.
    if (needsRebind_) Rebind();
}

void Animator::OnDisable() {
    Live().Remove(this);
    if (!keepStateOnDisable) needsRebind_ = true;
}

void Animator::OnDestroy() { Live().Remove(this); }

void Animator::StepAll() {
    // Code run by Advance may enable, disable or destroy animators, so a snapshot is walked and
    // each entry is checked again before it is stepped.
    for (const auto& ref : Live().Snapshot()) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace engine
