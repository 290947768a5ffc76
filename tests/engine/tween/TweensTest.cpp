#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::Value;

namespace {

class TweensTest : public tween_test::TweenTest {};

// A component with a value that tweens write through its owner.
class Gauge : public Component {
public:
    float level = 0;
    int writes = 0;
    Tween Fill(float to, float duration) {
        return tween::To(
            this, [this] { return level; },
            [this](float v) {
                level = v;
                ++writes;
            },
            to, duration);
    }
};

class Host : public Component {};

TEST_F(TweensTest, TheFrameAdvancesTweensInItsTweenPhase) {
    Value x;
    tween::To(x.get(), x.set(), 1, 0.5f).SetEase(Ease::Linear);
    runner->RunSeconds(0.25f);
    EXPECT_NEAR(x.v, 0.5f, 1e-4);
    runner->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(x.v, 1);
}

TEST_F(TweensTest, ResetForTestsKillsEverythingSilently) {
    Value x;
    int kills = 0;
    tween::To(x.get(), x.set(), 1, 1).OnKill([&] { ++kills; });
    tween::NewSequence().AppendInterval(1);
    EXPECT_EQ(tween::ActiveCount(), 2);
    Engine::ResetForTests();
    EXPECT_EQ(tween::ActiveCount(), 0);
    EXPECT_EQ(kills, 0);
    LoadEmptyScene();
}

TEST_F(TweensTest, KillByTargetAndById) {
    Value a, b, c, d;
    int tag = 0;
    tween::To(a.get(), a.set(), 1, 1).SetTarget(&tag);
    tween::To(b.get(), b.set(), 1, 1).SetTarget(&tag);
    tween::To(c.get(), c.set(), 1, 1).SetId(7);
    Tween named = tween::To(d.get(), d.set(), 1, 1).SetId("pulse");
    EXPECT_TRUE(tween::IsTweening(&tag));
    EXPECT_EQ(tween::Kill(&tag), 2);
    EXPECT_FALSE(tween::IsTweening(&tag));
    EXPECT_TRUE(tween::IsTweeningId(7));
    EXPECT_EQ(tween::KillById(7, true), 1);
    EXPECT_FLOAT_EQ(c.v, 1) << "killed with completing";
    EXPECT_EQ(tween::KillById("other"), 0);
    EXPECT_TRUE(named.IsActive());
    EXPECT_EQ(tween::KillById("pulse"), 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweensTest, KillAllAndCompleteAll) {
    Value a, b, c;
    int completes = 0;
    tween::To(a.get(), a.set(), 1, 1).OnComplete([&] { ++completes; });
    tween::To(b.get(), b.set(), 1, 1).OnComplete([&] { ++completes; });
    tween::To(c.get(), c.set(), 1, 1).SetLoops(-1);
    EXPECT_EQ(tween::CompleteAll(), 2) << "the endless one cannot complete";
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(tween::ActiveCount(), 1);
    EXPECT_EQ(tween::KillAll(), 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweensTest, IsTweeningSkipsFinishedAndOptionallyPausedTweens) {
    Value x;
    int tag = 0;
    Tween t = tween::To(x.get(), x.set(), 1, 0.25f).SetTarget(&tag).SetAutoKill(false);
    t.Pause();
    EXPECT_TRUE(tween::IsTweening(&tag));
    EXPECT_FALSE(tween::IsTweening(&tag, true));
    t.Play();
    Run(0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(tween::IsTweening(&tag)) << "finished, though kept alive";
    EXPECT_FALSE(tween::IsTweening(static_cast<const void*>(nullptr)));
    EXPECT_EQ(tween::Kill(static_cast<const void*>(nullptr)), 0) << "no target is not every target";
}

TEST_F(TweensTest, TweensThatKillCallbacksStartSurviveTheSameKill) {
    Value x;
    int tag = 0;
    Tween back;
    tween::To(x.get(), x.set(), 5, 10).SetLoops(-1).SetTarget(&tag).OnKill([&] {
        back = tween::To(x.get(), x.set(), 0, 0.25f).SetTarget(&tag);
    });
    Run(1);
    EXPECT_EQ(tween::Kill(&tag), 1);
    EXPECT_TRUE(back.IsActive());
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0);
}

TEST_F(TweensTest, ATweenDiesWithItsObjectAndNeverTouchesItAgain) {
    GameObject* go = GameObject::Create("gauge");
    Gauge* g = go->AddComponent<Gauge>();
    int kills = 0, writes = 0;
    Tween t = tween::To(
                  g, [g] { return g->level; },
                  [g, &writes](float v) {
                      g->level = v;
                      ++writes;
                  },
                  1.f, 1.f)
                  .OnKill([&] { ++kills; });
    EXPECT_EQ(t.Target(), static_cast<const Object*>(g));
    runner->RunFrames(10);
    EXPECT_EQ(writes, 10);
    GameObject::Destroy(go);
    // Destroyed but still in memory until the end of the frame: the tween
    // phase of this very frame must already leave it alone.
    runner->Step();
    runner->Step();
    EXPECT_EQ(writes, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 0) << "a kill with the target raises nothing";
}

TEST_F(TweensTest, ATargetOrALinkObjectAlsoKillsTheTween) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Host* owner = a->AddComponent<Host>();
    Value x, y;
    Tween byTarget = tween::To(x.get(), x.set(), 1, 1).SetTarget(owner);
    Tween byLink = tween::To(y.get(), y.set(), 1, 1).SetLink(b);
    runner->Step();
    GameObject::DestroyImmediate(a);
    GameObject::Destroy(b);
    runner->Step();
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_FALSE(byLink.IsActive());
}

TEST_F(TweensTest, KillingTheTweensOfAnObjectWithCompleting) {
    GameObject* go = GameObject::Create("gauge");
    Gauge* g = go->AddComponent<Gauge>();
    g->Fill(1, 1);
    g->Fill(1, 1).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(tween::IsTweening(g));
    runner->RunFrames(3);
    EXPECT_EQ(tween::Kill(g, true), 2);
    EXPECT_FLOAT_EQ(g->level, 1);
    EXPECT_FALSE(tween::IsTweening(g));
}

TEST_F(TweensTest, DelayedCallsRunOnRealTimeByDefaultOrOnGameTime) {
    int real = 0, game = 0, zero = 0;
    tween::DelayedCall(0.5f, [&] { ++real; });
    tween::DelayedCall(
        0.5f, [&] { ++game; }, TimeMode::Game);
    tween::DelayedCall(0, [&] { ++zero; });
    EXPECT_EQ(zero, 0) << "even a zero delay waits for the next tween phase";
    Time::SetTimeScale(0);
    runner->Step();
    EXPECT_EQ(zero, 1);
    runner->RunSeconds(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1);
    runner->RunSeconds(0.6f);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweensTest, ADelayedCallDiesWithItsTarget) {
    GameObject* go = GameObject::Create("clue");
    Host* h = go->AddComponent<Host>();
    int calls = 0;
    tween::DelayedCall(0.5f, [&] { ++calls; }).SetTarget(h);
    runner->RunSeconds(0.25f);
    GameObject::Destroy(go);
    runner->RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, RepeatingDelayedCall) {
    int calls = 0;
    Tween t = tween::DelayedCall(0.25f, [&] { ++calls; }).SetLoops(-1);
    Run(1);
    EXPECT_EQ(calls, 4);
    t.Kill();
}

Routine WaitFor(Tween t, std::vector<std::string>& log, bool forKill) {
    log.push_back("waiting");
    if (forKill)
        co_await t.WaitForKill();
    else
        co_await t.WaitForCompletion();
    log.push_back("done");
}

TEST_F(TweensTest, ARoutineWaitsForCompletion) {
    GameObject* go = GameObject::Create("host");
    Host* h = go->AddComponent<Host>();
    Value x;
    std::vector<std::string> log;
    Tween t = tween::To(x.get(), x.set(), 1, 0.5f);
    h->StartCoroutine(WaitFor(t, log, false));
    runner->RunSeconds(0.4f);
    EXPECT_EQ(log, std::vector<std::string>{"waiting"});
    runner->RunSeconds(0.2f);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(TweensTest, ARoutineWaitsForASequenceOrForAKill) {
    GameObject* go = GameObject::Create("host");
    Host* h = go->AddComponent<Host>();
    Value x;
    std::vector<std::string> seqLog, killLog, endlessLog;
    Sequence s = tween::NewSequence().Append(tween::To(x.get(), x.set(), 1, 0.25f)).AppendInterval(0.25f);
    Tween endless = tween::To(x.get(), x.set(), 1, 1).SetLoops(-1);
    h->StartCoroutine(WaitFor(s, seqLog, false));
    h->StartCoroutine(WaitFor(endless, killLog, true));
    h->StartCoroutine(WaitFor(endless, endlessLog, false));
    runner->RunSeconds(0.6f);
    EXPECT_EQ(seqLog.back(), "done");
    EXPECT_EQ(killLog.back(), "waiting");
    endless.Kill();
    runner->Step();
    runner->Step();
    EXPECT_EQ(killLog.back(), "done");
    EXPECT_EQ(endlessLog.back(), "done") << "a kill also ends the wait for completion";
}

TEST_F(TweensTest, CapacityIsRoomNotALimit) {
    tween::SetCapacity(1000, 200);
    EXPECT_EQ(tween::Capacity(), 1200);
    std::vector<Value> values(1500);
    std::vector<Tween> tweens;
    for (Value& v : values) tweens.push_back(tween::To(v.get(), v.set(), 1, 1));
    EXPECT_EQ(tween::ActiveCount(), 1500);
    EXPECT_TRUE(Logged("the pool grows"));
    Run(1);
    for (const Value& v : values) ASSERT_FLOAT_EQ(v.v, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// The pool is a static: a tween still running when the program ends (a
// player's quit in the middle of an animation) releases its getter, its
// setter and whatever they captured on the way out, like every other static.
TEST_F(TweensTest, ATweenStillRunningAtExitReleasesWhatItsSetterHolds) {
    struct Witness {
        ~Witness() { std::fputs("setter released\n", stderr); }
    };
    EXPECT_EXIT(
        {
            auto witness = std::make_shared<Witness>();
            tween::Float(0, 1, 10.f, [witness](float) {});
            witness.reset();
            Run(1);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "setter released");
}

TEST_F(TweensTest, GlobalTimeScale) {
    Value x;
    tween::SetTimeScale(0.5f);
    tween::To(x.get(), x.set(), 1, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    tween::SetTimeScale(1);
}

TEST_F(TweensTest, FloatHandsEveryValueToItsCallback) {
    std::vector<float> seen;
    tween::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{12.5f, 15, 17.5f, 20}));
}

TEST_F(TweensTest, ColourVectorAndAlphaTweens) {
    Color c{1, 0, 0, 1};
    Vec2 v{0, 0};
    Vec4 w{0, 0, 0, 0};
    tween::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    tween::To([&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, 4}, 1).SetEase(Ease::Linear);
    tween::To([&] { return w; }, [&](Vec4 x) { w = x; }, Vec4{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 2);
    EXPECT_FLOAT_EQ(w.w, 0.5f);
    // Alpha only: a colour tween beside it keeps its own channels.
    Color img{1, 1, 1, 0};
    tween::To([&] { return img; }, [&](Color x) { img = x; }, Color{1, 0, 0, 0}, 1).SetEase(Ease::Linear);
    tween::ToAlpha(
        nullptr, [&] { return img; }, [&](Color x) { img = x; }, 1, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_FLOAT_EQ(img.g, 0.5f);
    EXPECT_NEAR(img.a, 0.5f, 0.01f);
}

}  // namespace
