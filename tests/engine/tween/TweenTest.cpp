#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::Value;

namespace {

class TweenHandleTest : public tween_test::TweenTest {};

TEST_F(TweenHandleTest, ReachesItsEndWithTheDefaultOutQuadEase) {
    Value x;
    Tween t = tween::To(x.get(), x.set(), 10, 1);
    EXPECT_EQ(t.GetEase(), Ease::OutQuad);
    EXPECT_EQ(x.writes, 0) << "nothing moves before the first frame";
    Run(0.5f);
    EXPECT_NEAR(x.v, 7.5f, 1e-4) << "out-quad at half time is 0.75";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 10);
    EXPECT_FALSE(t.IsActive()) << "auto-kill frees it after the last loop";
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenHandleTest, DefaultEaseIsASettingAndUnsetMeansIt) {
    tween::SetDefaultEase(Ease::Linear);
    Value x;
    Tween a = tween::To(x.get(), x.set(), 10, 1);
    EXPECT_EQ(a.GetEase(), Ease::Linear);
    Tween b = tween::To(x.get(), x.set(), 10, 1).SetEase(Ease::InBack).SetEase(Ease::Unset);
    EXPECT_EQ(b.GetEase(), Ease::Linear);
    tween::SetDefaultEase(Ease::Unset);
    EXPECT_EQ(tween::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenHandleTest, RestartLoopsStartOverAndRaiseEachStep) {
    Value x;
    int steps = 0, completes = 0;
    tween::To(x.get(), x.set(), 1, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Run(1.25f);
    EXPECT_NEAR(x.v, 0.25f, 1e-5);
    EXPECT_EQ(steps, 1);
    Run(1.5f);
    EXPECT_NEAR(x.v, 0.75f, 1e-5);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenHandleTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    Value x;
    tween::To(x.get(), x.set(), 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_NEAR(x.v, 0.25f, 1e-5);
    Run(0.75f);
    EXPECT_NEAR(x.v, 0.5625f, 1e-5) << "backwards, the curve is the same one in reverse";
    Run(0.75f);
    EXPECT_FLOAT_EQ(x.v, 0);
}

TEST_F(TweenHandleTest, IncrementalLoopsAddTheChangeUp) {
    Value x;
    x.v = 2;
    tween::To(x.get(), x.set(), 3, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Run(2.5f);
    EXPECT_NEAR(x.v, 4.5f, 1e-5);
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 5);
}

TEST_F(TweenHandleTest, EndlessLoopsNeverComplete) {
    Value x;
    int steps = 0, completes = 0, kills = 0;
    Tween t = tween::To(x.get(), x.set(), 1, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Run(10);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    t.Complete();
    EXPECT_TRUE(t.IsActive()) << "an endless tween cannot complete";
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, 0) << "killing with completing just kills an endless tween";
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenHandleTest, RelativeEndIsReadWhenTheTweenStarts) {
    Value x;
    x.v = 5;
    tween::To(x.get(), x.set(), 10, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    x.v = 6;  // moves during the delay: the offset counts from where it stands at the start
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 6);
    Run(1.25f);
    EXPECT_FLOAT_EQ(x.v, 16);
}

TEST_F(TweenHandleTest, FromValueAppliedAtOnceOrWhenTheTweenStarts) {
    Value now, later;
    now.v = later.v = 1;
    tween::To(now.get(), now.set(), 1, 1).From(0.f).SetDelay(0.5f);
    tween::To(later.get(), later.set(), 1, 1).From(0.f, false).SetDelay(0.5f);
    EXPECT_FLOAT_EQ(now.v, 0) << "applied at once";
    EXPECT_FLOAT_EQ(later.v, 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(later.v, 1) << "still in its delay";
    Run(0.25f);
    EXPECT_FLOAT_EQ(later.v, 0) << "applied as it starts";
    Run(1);
    EXPECT_FLOAT_EQ(now.v, 1);
    EXPECT_FLOAT_EQ(later.v, 1);
}

TEST_F(TweenHandleTest, FromWithoutValueSwapsEndAndCurrent) {
    Value x;
    x.v = 3;
    tween::To(x.get(), x.set(), 10, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(x.v, 10);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 6.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 3);
}

TEST_F(TweenHandleTest, RelativeFromValueCountsFromTheCurrentValue) {
    Value x;
    x.v = 4;
    tween::To(x.get(), x.set(), 4, 1).From(-2.f, true, true);
    EXPECT_FLOAT_EQ(x.v, 2);
}

TEST_F(TweenHandleTest, FromValueOfAnotherTypeIsIgnoredAndLogged) {
    Value x;
    tween::To(x.get(), x.set(), 1, 1).From(Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(x.v, 0);
    EXPECT_TRUE(Logged("From ignored"));
}

TEST_F(TweenHandleTest, KillWithCompletingJumpsToTheEndAndRaisesComplete) {
    Value a, b;
    std::vector<std::string> events;
    Tween ta = tween::To(a.get(), a.set(), 1, 1).OnComplete([&] { events.push_back("a complete"); }).OnKill([&] {
        events.push_back("a kill");
    });
    Tween tb = tween::To(b.get(), b.set(), 1, 1).OnComplete([&] { events.push_back("b complete"); }).OnKill([&] {
        events.push_back("b kill");
    });
    Run(0.5f);
    ta.Kill(true);
    tb.Kill();
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_NEAR(b.v, 0.75f, 1e-5) << "a plain kill leaves the value where it stands";
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "a kill", "b kill"}));
    Run(1);
    EXPECT_NEAR(b.v, 0.75f, 1e-5);
}

TEST_F(TweenHandleTest, CompleteWithAutoKillOffKeepsItForRewindAndRestart) {
    Value x;
    Tween t = tween::To(x.get(), x.set(), 1, 1).SetAutoKill(false).SetEase(Ease::Linear).SetDelay(0.25f);
    Run(0.5f);
    t.Complete();
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Rewind();
    EXPECT_FLOAT_EQ(x.v, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0) << "the rewind included the delay";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    t.Restart(false);
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0.25f) << "restarted without its delay";
}

TEST_F(TweenHandleTest, StartIsRaisedOnceAfterTheDelay) {
    Value x;
    int starts = 0;
    tween::To(x.get(), x.set(), 1, 1).SetDelay(1).SetLoops(3).OnStart([&] { ++starts; });
    Run(0.875f);
    EXPECT_EQ(starts, 0);
    Run(0.25f);
    EXPECT_EQ(starts, 1);
    Run(3);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenHandleTest, UpdateIsRaisedAfterEveryStep) {
    Value x;
    int updates = 0;
    tween::To(x.get(), x.set(), 1, 1).OnUpdate([&] { ++updates; });
    Run(1);
    EXPECT_EQ(updates, 8);
}

TEST_F(TweenHandleTest, SpeedBasedDurationFollowsTheDistance) {
    Value x, still;
    x.v = 2;
    still.v = 4;
    bool stillDone = false;
    Tween t = tween::To(x.get(), x.set(), 12, 5).SetSpeedBased().SetEase(Ease::Linear);
    tween::To(still.get(), still.set(), 4, 5).SetSpeedBased().OnComplete([&] { stillDone = true; });
    Run(0.125f);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    EXPECT_TRUE(stillDone) << "a zero-distance move completes at once";
    Run(0.875f);
    EXPECT_FLOAT_EQ(x.v, 7);
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 12);
}

TEST_F(TweenHandleTest, ZeroDurationCompletesOnTheFirstFrame) {
    Value x;
    int steps = 0, completes = 0;
    tween::To(x.get(), x.set(), 3, 0).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    tween::Update(0, 0);
    EXPECT_FLOAT_EQ(x.v, 3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenHandleTest, OwnTimeScaleSpeedsUpOrStops) {
    Value fast, stopped;
    tween::To(fast.get(), fast.set(), 1, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Tween s = tween::To(stopped.get(), stopped.set(), 1, 1).SetEase(Ease::Linear).SetTimeScale(0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(fast.v, 0.5f);
    EXPECT_FLOAT_EQ(stopped.v, 0);
    s.SetTimeScale(0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(stopped.v, 0.5f);
}

TEST_F(TweenHandleTest, GameTimeStopsUnderTimeScaleZeroRealTimeGoesOn) {
    Value game, real, delayedReal;
    tween::To(game.get(), game.set(), 1, 0.5f).SetEase(Ease::Linear);
    tween::To(real.get(), real.set(), 1, 0.5f).SetEase(Ease::Linear).SetTimeMode(TimeMode::Real);
    tween::To(delayedReal.get(), delayedReal.set(), 1, 0.5f).SetDelay(0.5f).SetTimeMode(TimeMode::Real);
    Time::SetTimeScale(0);
    runner->RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(game.v, 0);
    EXPECT_NEAR(real.v, 0.5f, 0.04f);
    runner->RunSeconds(1.f);
    EXPECT_FLOAT_EQ(game.v, 0);
    EXPECT_FLOAT_EQ(real.v, 1);
    EXPECT_FLOAT_EQ(delayedReal.v, 1) << "the delay counts real time too";
    Time::SetTimeScale(1);
    runner->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(game.v, 1);
}

TEST_F(TweenHandleTest, GameTimeStandsWhileAnyHoldIsEngagedWhateverTheScale) {
    Value game, real;
    tween::To(game.get(), game.set(), 1, 1).SetEase(Ease::Linear);
    tween::To(real.get(), real.set(), 1, 1).SetEase(Ease::Linear).SetTimeMode(TimeMode::Real);
    Time::SetTimeScale(0.5f);
    const float start = Time::time();
    auto outer = std::make_unique<TimeHold>();
    TimeHold inner;
    outer->Engage();
    inner.Engage();
    inner.Engage();  // a second engage of one hold counts once
    runner->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Time::time(), start);
    EXPECT_FLOAT_EQ(game.v, 0);
    EXPECT_NEAR(real.v, 0.5f, 0.04f) << "real time goes on under a hold";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "the scale set is kept";
    inner.Release();
    runner->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(game.v, 0) << "the other hold still stands";
    outer.reset();  // released with its owner
    EXPECT_FALSE(Time::held());
    runner->RunSeconds(1.f);
    EXPECT_NEAR(game.v, 0.5f, 0.04f) << "then game time runs on at the scale set";
    inner.Engage();
    Time::Reset();
    EXPECT_FALSE(Time::held()) << "a reset engine holds nothing";
    inner.Release();
    EXPECT_FALSE(Time::held());
    Time::SetTimeScale(1);
}

TEST_F(TweenHandleTest, PauseHoldsAndPlayGoesOn) {
    Value x;
    Tween t = tween::To(x.get(), x.set(), 1, 1).SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

TEST_F(TweenHandleTest, GotoMovesWithoutCallbacks) {
    Value x;
    int updates = 0;
    Tween t = tween::To(x.get(), x.set(), 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnUpdate([&] {
        ++updates;
    });
    t.Goto(1.25f);
    EXPECT_FLOAT_EQ(x.v, 0.75f);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
}

TEST_F(TweenHandleTest, StaleHandlesDoNothing) {
    Value x;
    Tween t = tween::To(x.get(), x.set(), 1, 0.5f);
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(static_cast<bool>(t));
    t.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL(); });
    t.Kill(true);
    t.Complete();
    t.Rewind();
    t.Play();
    EXPECT_FLOAT_EQ(t.Duration(), 0);
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    // A new tween that reuses the freed slot is not reached by the old handle.
    Value y;
    Tween fresh = tween::To(y.get(), y.set(), 1, 1);
    t.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenHandleTest, ACallbackMayKillItsOwnTween) {
    Value x;
    Tween t;
    int updates = 0;
    t = tween::To(x.get(), x.set(), 1, 1).OnUpdate([&] {
        if (++updates == 2) t.Kill();
    });
    Run(1);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenHandleTest, ACallbackMayRestartItsOwnTween) {
    Value x;
    int completes = 0;
    Tween t;
    t = tween::To(x.get(), x.set(), 1, 0.5f).SetAutoKill(false).OnComplete([&] {
        if (++completes < 3) t.Restart();
    });
    Run(2);
    EXPECT_EQ(completes, 3);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenHandleTest, AThrowingSetterIsLoggedAndKillsOnlyItsTween) {
    Value ok;
    Tween bad = tween::To([] { return 0.f; }, [](float) { throw std::runtime_error("boom"); }, 1.f, 1.f);
    Tween good = tween::To(ok.get(), ok.set(), 1, 1);
    Run(0.25f);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(TweenHandleTest, EaseParametersApply) {
    Value back, elastic;
    tween::To(back.get(), back.set(), 1, 1).SetEase(Ease::OutBack, 4.5f);
    tween::To(elastic.get(), elastic.set(), 1, 2).SetEase(Ease::OutElastic, 1.2f, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(back.v, ease::Evaluate(Ease::OutBack, 0.5f, 4.5f, NAN), 1e-5);
    // The period is in seconds: 0.5 s of a 2 s tween is a quarter of it.
    EXPECT_NEAR(elastic.v, ease::Evaluate(Ease::OutElastic, 0.25f, 1.2f, 0.25f), 1e-5);
}

}  // namespace
