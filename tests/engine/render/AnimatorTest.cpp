/*
 * Drives an Animator frame by frame with a controller loaded from host.json and checks states,
 * transitions, events, layer blending and logged problems. A test sets triggers or parameters,
 * runs frames and reads the state back, while the clips call into Host, which notes each method
 * with its frame number. State behaviours report through gCounts, a global pointer to the counters
 * of the running test. The last fixture has no such scene and parses damaged controller data
 * instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Core.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

const std::string kHost = std::string(QS_TEST_DATA_DIR) + "/render/host.json";

// A host-like component whose methods the clips call by name.
class Host : public Component, public AnimationEventReceiver {
public:
    // Note appends to calls and frames together, so entry i of one belongs to entry i of the
    // other. Clear both or neither.
    std::vector<std::string> calls;
    std::vector<long long> frames;
    std::vector<int> args;
    bool throwOnReveal = false;
    bool destroyOnReveal = false;

    // The call is noted before anything can go wrong, so it is on record even when the handler
    // throws. Destruction comes last because this component goes with its object, and no member
    // may be touched after that.
    void RevealLetter() {
        Note("RevealLetter");
        if (throwOnReveal) throw std::runtime_error("tile missing");
        if (destroyOnReveal) GameObject::DestroyImmediate(gameObject());
    }
    void NextMove() { Note("NextMove"); }
    void CallEvent(int index) {
        Note("CallEvent");
        args.push_back(index);
    }
    bool OnAnimationEvent(const std::string& method, std::optional<int> arg) override {
        // Static, so the table is built on the first event and shared by every Host. It does not
        // vanish when a handler destroys its own component.
        static const AnimationMethods<Host> table{{"RevealLetter", &Host::RevealLetter},
                                                  {"NextMove", &Host::NextMove},
                                                  {"CallEvent", &Host::CallEvent}};
        return table.Call(*this, method, arg);
    }

private:
    void Note(const char* what) {
        calls.emplace_back(what);
        // The frame number lets a test check when an event arrived and not just that it did.
        frames.push_back(Time::frameCount());
    }
};

struct Counts {
    int enter = 0, update = 0, exit = 0;
};
// Behaviours are made by a factory without arguments, so they cannot be handed the fixture's
// counters and reach them through this pointer instead. It must be set whenever a
// CountingBehaviour can be called.
Counts* gCounts = nullptr;

class CountingBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        // The counts below are for the walk alone. Entering any other state with this behaviour
        // would spoil them, so that fails here.
        EXPECT_EQ(s.name, "WalkLeft");
        ++gCounts->enter;
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++gCounts->update; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++gCounts->exit; }
};

class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCounts = &counts;
        // Registered by name before the controller is loaded and set, so that the name is known by
        // the time a behaviour has to be created.
        StateMachineBehaviour::Register("CountingBehaviour", [] { return std::make_unique<CountingBehaviour>(); });
        LoadEmptyScene();
        root = GameObject::Create("Presenter");
        hips = GameObject::Create("Hips", root->transform());
        spine = GameObject::Create("Spine", hips->transform());
        // The hips get a renderer while the spine stays a bare transform. The test of unseen bones
        // depends on that difference.
        hipsRenderer = hips->AddComponent<MeshRenderer>();
        host = root->AddComponent<Host>();
        animator = root->AddComponent<Animator>();
        controller = AnimatorController::Load(kHost);
        // A fatal failure in SetUp keeps the test body from running, so the tests need no null
        // check of their own.
        ASSERT_NE(controller, nullptr);
        animator->SetController(controller);
    }
    void TearDown() override {
        // The base goes first: a behaviour called while the scene is taken down still finds the
        // counters.
        EngineTest::TearDown();
        gCounts = nullptr;
    }
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }

    Counts counts;
    GameObject* root = nullptr;
    GameObject* hips = nullptr;
    GameObject* spine = nullptr;
    MeshRenderer* hipsRenderer = nullptr;
    Host* host = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, ATriggerStartsTheWalkWhoseEventsArriveAtTheirFrames) {
    runner->RunFrames(3);
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("Step_Left");
    const long long first = Time::frameCount() + 1;  // the walk starts in the next frame
    runner->Step();
    EXPECT_EQ(State(), "WalkLeft");
    EXPECT_FALSE(animator->GetBool("Step_Left"));  // used up by the transition

    // At 60 frames a second the 0.5 s event falls in the walk's 30th frame and
    // the 1 s event in its 60th, although the asset lists them the other way.
    ASSERT_TRUE(runner->RunUntil([&] { return host->calls.size() == 2; }, 120));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"RevealLetter", "NextMove"}));
    // The walk's first frame is number first itself, so its 30th is first + 29 and its 60th first
    // + 59.
    EXPECT_EQ(host->frames, (std::vector<long long>{first + 29, first + 59}));
    EXPECT_NEAR(hips->transform()->localPosition().x, -2.f, 1e-3f);
    EXPECT_EQ(hipsRenderer->ResolveFloat("_Alpha"), 0.25f);

    // The exit time brings it back to idle in the next frame, without events.
    runner->Step();
    EXPECT_EQ(State(), "Idle");
    runner->RunFrames(120);
    EXPECT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(counts.enter, 1);
    EXPECT_EQ(counts.exit, 1);
    // One second of walking at 60 frames a second gives 60 updates, and the 120 idle frames
    // afterwards add none.
    EXPECT_EQ(counts.update, 60);
}

// With nothing drawing, bare bones (objects with only a transform) keep their
// place, while everything game code can see plays exactly as when posed:
// states, events and their frames, objects that carry components, materials.
TEST_F(AnimatorTest, UnseenBonesStayPutWhileEventsStatesAndSeenObjectsPlayOn) {
    struct Run {
        std::vector<std::string> calls;
        std::vector<long long> frames;
        float hipsX, alpha, spineZ;
        std::string state;
    };
    // Plays the same script under different settings. It first undoes what an earlier run left
    // behind, since all three runs share one animator and one set of objects.
    auto play = [&](bool posed, bool always) {
        Animator::SetTransformsPosed(posed);
        animator->alwaysPoseTransforms = always;
        animator->Rebind();
        // Animation may leave this bone alone in the run to come, so it is put to zero by hand.
        // Without this the turn left by the posed run would hide whether it moved.
        spine->transform()->SetLocalEulerAngles({0, 0, 0});
        hips->transform()->SetLocalPosition({0, 0, 0});
        host->calls.clear();
        host->frames.clear();
        const long long start = Time::frameCount();
        runner->RunFrames(30);  // idle turns the spine
        animator->SetTrigger("Step_Left");
        // Covers the 60 frames of the walk and one more for the return to idle.
        runner->RunFrames(61);
        // The frames stay empty here and are filled below relative to the start, because absolute
        // frame numbers differ between runs. An alpha that was never set shows as -1.
        Run r{host->calls,
              {},
              hips->transform()->localPosition().x,
              hipsRenderer->ResolveFloat("_Alpha").value_or(-1),
              spine->transform()->localEulerAngles().z,
              State()};
        for (long long f : host->frames) r.frames.push_back(f - start);
        return r;
    };
    const Run posed = play(true, false);
    const Run unseen = play(false, false);
    const Run always = play(false, true);
    // The setting is static and would reach later tests, so it is restored before the checks.
    Animator::SetTransformsPosed(true);
    EXPECT_EQ(unseen.calls, posed.calls);
    EXPECT_EQ(unseen.frames, posed.frames);
    EXPECT_EQ(unseen.state, posed.state);
    EXPECT_EQ(unseen.hipsX, posed.hipsX);  // the hips carry a renderer
    EXPECT_EQ(unseen.alpha, posed.alpha);
    // Makes sure that idle really turns the spine. Otherwise the zero expected next would prove
    // nothing.
    EXPECT_NE(posed.spineZ, 0.f);
    EXPECT_EQ(unseen.spineZ, 0.f);  // a bare bone
    EXPECT_EQ(always.spineZ, posed.spineZ);
    EXPECT_EQ(always.frames, posed.frames);
}

TEST_F(AnimatorTest, TriggersWaitUntilATransitionUsesThemOrTheyAreReset) {
    animator->SetTrigger("Win");  // any state -> Cheer
    runner->Step();
    EXPECT_EQ(State(), "Cheer");
    animator->SetTrigger("Win");        // not again into itself
    animator->SetTrigger("Step_Left");  // Cheer has no way to the walk: the trigger waits
    runner->RunFrames(5);
    EXPECT_EQ(State(), "Cheer");
    EXPECT_TRUE(animator->GetBool("Step_Left"));
    // The second Win was never used. Left pending, it would pull the animator back to Cheer from
    // the next state, as its transition starts from any state.
    animator->ResetTrigger("Win");

    // Leaving Cheer takes both of its conditions.
    animator->SetInteger("Mood", 3);
    // Mood now fits but Player_Turn does not, so Cheer is kept until the flag is cleared.
    animator->SetBool("Player_Turn", true);
    runner->RunFrames(2);
    EXPECT_EQ(State(), "Cheer");
    animator->SetBool("Player_Turn", false);
    runner->Step();
    // Two transitions happen in this single frame, Cheer to idle and idle to the walk.
    EXPECT_EQ(State(), "WalkLeft");  // back in idle, the waiting trigger fires at once
    EXPECT_FALSE(animator->GetBool("Step_Left"));

    animator->SetTrigger("Step_Left");
    animator->ResetTrigger("Step_Left");
    // Long enough for the walk already running to end. Had the reset not removed the trigger, a
    // second walk would start from idle.
    runner->RunFrames(61);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, LoopingClipsRaiseTheirEventsOnEveryPassWithTheirArgument) {
    animator->SetTrigger("Win");
    runner->RunSeconds(2.f);  // four passes of a 0.5 s clip
    EXPECT_EQ(host->args, (std::vector<int>{2, 2, 2, 2}));
    // One long update still raises every pass it went through.
    animator->Advance(1.0f);
    // One second is two more passes of the 0.5 s clip, so the four events become six.
    EXPECT_EQ(host->args.size(), 6u);
}

TEST_F(AnimatorTest, LayersBlendOverTheBaseByTheirWeight) {
    runner->RunSeconds(0.5f);  // idle at 0.5 s: the spine leans 5 degrees
    const float idle = spine->transform()->localEulerAngles().z;
    EXPECT_NEAR(idle, 5.f, 0.2f);
    // At full weight the upper layer's 40 degrees replace the 5 of idle.
    animator->SetLayerWeight(animator->GetLayerIndex("Arms"), 1.f);
    // Advancing by zero applies the new weight without moving time, so the idle angle stays the
    // one measured above.
    animator->Advance(0.f);
    EXPECT_NEAR(spine->transform()->localEulerAngles().z, 40.f, 1e-3f);
    animator->SetLayerWeight(1, 0.5f);
    animator->Advance(0.f);
    // Half weight gives the middle of both, (5 + 40) / 2 = 22.5 degrees. Layer 1 is the one looked
    // up by name before.
    EXPECT_NEAR(spine->transform()->localEulerAngles().z, (idle + 40.f) / 2, 0.01f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetLayerWeight(7, 1.f);  // no such layer: logged, nothing else
    EXPECT_TRUE(Logged("there is no layer 7"));
}

TEST_F(AnimatorTest, ACrossFadeCountsAsATransitionForItsDuration) {
    animator->SetTrigger("Stage_End");
    runner->Step();
    // The target counts as the current state from the first frame of the fade, so only
    // IsInTransition tells that the blend is still going on.
    EXPECT_EQ(State(), "Standing");
    EXPECT_TRUE(animator->IsInTransition(0));
    runner->RunSeconds(0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, DisablingStartsOverUnlessTheStateIsKept) {
    animator->SetTrigger("Win");
    animator->SetInteger("Mood", 5);
    runner->Step();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    // Parameters start over together with the state: Mood falls back from 5 to its default of 1.
    EXPECT_EQ(animator->GetInteger("Mood"), 1);

    animator->keepStateOnDisable = true;
    animator->SetTrigger("Win");
    runner->Step();
    root->SetActive(false);
    runner->RunFrames(10);  // a disabled animator does not move on
    root->SetActive(true);
    EXPECT_EQ(State(), "Cheer");
    // One frame of the 0.5 s clip is about 0.03 of a pass. Ten frames more would bring it to about
    // 0.37, so staying under 0.1 shows that time stood still while disabled.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

TEST_F(AnimatorTest, ReceiversThatFailOrVanishNeverStopTheFrame) {
    host->throwOnReveal = true;
    animator->SetTrigger("Step_Left");
    runner->RunFrames(61);
    EXPECT_TRUE(Logged("event 'RevealLetter' failed: tile missing"));
    // The exception ended only the one handler, as the later event of the same clip still arrived.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"RevealLetter", "NextMove"}));

    // An object without a receiver for the method: logged once.
    GameObject::DestroyImmediate(host);
    animator->SetTrigger("Step_Left");
    runner->RunFrames(122);
    int lines = 0;
    // The comparison adds 1 for a matching line and 0 for another.
    for (const auto& l : logLines()) lines += l.find("event 'NextMove' of clip 'Walk_Left'") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // A handler that destroys the animator's own object mid-clip.
    Host* h = root->AddComponent<Host>();
    h->destroyOnReveal = true;
    // The test needs a handle that turns false when its object is destroyed. The raw root pointer
    // would dangle and could not be asked.
    Ref<GameObject> presenter(root);
    animator->SetTrigger("Step_Left");
    // The handler destroys the object in the walk's 30th frame, so some 40 frames run after it is
    // gone.
    runner->RunFrames(70);
    EXPECT_FALSE(presenter);
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownNamesAreLoggedOnce) {
    animator->Play("WalkLeft", -1, 0.5f);
    // Play takes effect at once, with no frame in between.
    EXPECT_EQ(State(), "WalkLeft");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    runner->Step();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"RevealLetter"}));  // raised from its start, inclusive

    animator->SetTrigger("Dance");
    animator->SetTrigger("Dance");
    animator->SetBool("Mood", true);  // an int, not a bool
    animator->Play("Moonwalk");
    int unknown = 0;
    for (const auto& l : logLines()) unknown += l.find("parameter 'Dance' does not exist") != std::string::npos;
    // The trigger was set twice under the unknown name but is reported once, which keeps a call
    // made every frame from filling the log.
    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(Logged("parameter 'Mood' is of another type"));
    EXPECT_TRUE(Logged("no state 'Moonwalk'"));
    EXPECT_EQ(animator->GetFloat("Pace"), 0.5f);
    EXPECT_TRUE(animator->HasParameter("Game_Start"));
}

TEST_F(AnimatorTest, TheEventHookSeesEveryEventForTestsToWaitOn) {
    std::vector<std::string> seen;
    // The handler holds a reference to a local vector, so no frame may run after this test body
    // has ended.
    animator->eventRaised.Add([&](const AnimationEvent& e) { seen.push_back(e.functionName); });
    animator->SetTrigger("Step_Left");
    // The first event comes in the 30th frame, well within the 60 allowed. The run stops there,
    // before NextMove.
    ASSERT_TRUE(runner->RunUntil([&] { return !seen.empty(); }, 60));
    EXPECT_EQ(seen, (std::vector<std::string>{"RevealLetter"}));
}

class AnimatorAssetTest : public testing_support::EngineTest {};

TEST_F(AnimatorAssetTest, BrokenFilesGiveNullAndBrokenPartsAreLeftOut) {
    // A file that cannot be used gives null and a log line, whereas a file with some bad parts, as
    // below, still gives a controller.
    EXPECT_EQ(AnimatorController::Load(std::string(QS_TEST_DATA_DIR) + "/render/malformed.json"), nullptr);
    EXPECT_TRUE(Logged("is not a JSON object"));
    EXPECT_EQ(AnimatorController::Load("/nowhere/host.json"), nullptr);
    EXPECT_TRUE(Logged("missing animator"));

    auto c = AnimatorController::Parse(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Go"}, {"name": "Level", "type": "colour"},
                       {"name": "Speed", "type": "float", "default": "fast"}],
        "clips": [{"name": "Run", "length": 1, "loop": true,
                   "curves": [{"path": "Legs", "property": "wiggle", "keys": [[0, 1]]},
                              {"path": "Legs", "property": "scale.y", "keys": [[0, 1], [2], "x", [0.5, 2]]}],
                   "events": [{"time": 3, "function": "Late"}, {"time": 0.2, "function": "Step", "int": 1.5}]}],
        "layers": [{"name": "Base", "default": "Nowhere",
                    "states": [{"name": "Stand"}, {"name": "Run", "clip": "Run"}, {"name": "Fly", "clip": "Flight"}],
                    "transitions": [{"from": "Stand", "to": "Run", "conditions": [{"parameter": "Go"}]},
                                    {"from": "Stand", "to": "Moon", "conditions": [{"parameter": "Go"}]},
                                    {"from": "Run", "to": "Stand", "conditions": [{"parameter": "Go", "mode": "greater"}]},
                                    {"from": "Run", "to": "Stand", "conditions": [{"parameter": "Ghost"}]},
                                    {"from": "Run", "to": "Stand"}]}]
    })",
                                       "Broken");
    ASSERT_NE(c, nullptr);
    // The second Go and the parameter of unknown type are dropped. Speed stays although its
    // default is not a number.
    EXPECT_EQ(c->parameters().size(), 2u);  // Go and Speed
    ASSERT_EQ(c->clips().size(), 1u);
    const AnimationClip& run = c->clips()[0];
    ASSERT_EQ(run.curves.size(), 1u);
    // The keys at 0 and 0.5 are kept, while the one without a value and the bare string are
    // skipped.
    EXPECT_EQ(run.curves[0].curve.keys().size(), 2u);
    ASSERT_EQ(run.events.size(), 2u);
    // Events end up sorted by time: Late is listed first at 3, is moved to 1 and so comes after
    // Step at 0.2.
    EXPECT_EQ(run.events[1].time, 1.f);  // moved back to the clip's end
    // Step itself survives and loses only its argument, since 1.5 is no whole number.
    EXPECT_FALSE(run.events[0].intParameter.has_value());
    const AnimatorLayer& base = c->layers()[0];
    // An unknown default falls back to the first state.
    EXPECT_EQ(base.defaultState, 0);
    // A state with an unknown clip is kept with index -1 for "no clip", so the positions of the
    // other states do not shift.
    EXPECT_EQ(base.states[2].clip, -1);
    // Of the five listed, only Stand to Run is left. One without conditions or an exit time is
    // refused too.
    EXPECT_EQ(base.transitions.size(), 1u);
    for (const char* line :
         {"parameter 'Go' is listed twice", "unknown type 'colour'", "the default does not fit",
          "unknown property 'wiggle'", "is not [time, value]", "past the clip's end", "is not a whole number",
          "default state 'Nowhere'", "unknown clip 'Flight'", "leads to an unknown state",
          "mode 'greater' does not fit", "unknown parameter 'Ghost'", "neither conditions nor an exit time"})
        EXPECT_TRUE(Logged(line)) << line;

    // An animator without a controller is inert, not broken.
    LoadEmptyScene();
    // With no controller set, triggers and frames have no effect and the state name is empty.
    auto* a = GameObject::Create("a")->AddComponent<Animator>();
    a->SetTrigger("Go");
    runner->Step();
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "");
}

}  // namespace
