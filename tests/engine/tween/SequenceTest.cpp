/*
 * Builds tween sequences and steps time to check where each nested tween, interval and callback
 * falls on the timeline. A tween that is added hands its control to the sequence, which places it,
 * maps time through its own delay, loops and ease, and then drives the values. Sequences must be
 * built before they start. Run times are multiples of an eighth of a second, which floats hold
 * exactly, so expected values can be worked out by hand from the position on the timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_test::Value;

namespace {

class SequenceTest : public tween_test::TweenTest {
protected:
    // Linear easing makes the value proportional to time, so a position on the timeline can be
    // read straight from x. The start isn't given here: the tween reads it through the getter.
    static Tween Linear(Value& x, float to, float duration) {
        return tween::To(x.get(), x.set(), to, duration).SetEase(Ease::Linear);
    }
};

// An empty component, needed only as an object that a sequence can have as its target.
class Host : public Component {};

TEST_F(SequenceTest, AppendedTweensRunOneAfterTheOtherAndReadTheirStartWhenReached) {
    Value x;
    Sequence s = tween::NewSequence().Append(Linear(x, 1, 1)).Append(Linear(x, 3, 1));
    EXPECT_EQ(s.GetEase(), Ease::Linear) << "a sequence is linear unless told otherwise";
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    // At 1.5 s the second tween is halfway from 1 to 3. Had it read its start when it was created,
    // it would run from 0 and show 1.5.
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 2) << "the second tween starts from where the first ended";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 3);
    // A finished sequence is killed by default, so its handle goes inactive.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAndInsert) {
    Value a, b, c;
    // Join starts b together with the tween appended last, at 0, and Insert puts c at an absolute
    // 1.5 s. The length is the latest end, 2 s, with nothing playing between 1 and 1.5 s.
    Sequence s = tween::NewSequence().Append(Linear(a, 1, 1)).Join(Linear(b, 1, 0.5f)).Insert(1.5f, Linear(c, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Run(0.25f);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
    EXPECT_EQ(c.writes, 0) << "a tween not yet reached is not touched";
    // One run from 0.25 to 1.75 s passes the ends of a and b, which must still land on their final
    // values. c is halfway.
    Run(1.5f);
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_FLOAT_EQ(b.v, 1);
    EXPECT_FLOAT_EQ(c.v, 0.5f);
}

TEST_F(SequenceTest, IntervalsAndCallbacksKeepTheirTimes) {
    Value a;
    std::vector<std::pair<std::string, float>> events;
    // Declared before the callbacks because they hold it by reference and read its elapsed time
    // when they fire. It gets its value only from the assignment below.
    Sequence s;
    // The text pointer is captured by value, since the parameter is gone by the time the returned
    // callback runs.
    auto note = [&](const char* what) { return [&, what] { events.emplace_back(what, s.Elapsed()); }; };
    // Before the last call the callbacks stand at 0, 0.25 and 0.75 s. PrependInterval moves all
    // that was added earlier by 0.5 s, giving 0.5, 0.75 and 1.25.
    s = tween::NewSequence()
            .AppendCallback(note("start"))
            .Append(Linear(a, 1, 0.5f))
            .AppendInterval(0.25f)
            .AppendCallback(note("after interval"))
            .InsertCallback(0.25f, note("inserted"))
            .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Run(0.625f);
    EXPECT_FLOAT_EQ(a.v, 0.25f);
    // Runs to 1.625 s, past the end, yet each callback must see its own time on the timeline. They
    // also fire in order of time, not in the order they were added.
    Run(1);
    const std::vector<std::pair<std::string, float>> expected = {{"start", 0.5f},
                                                                 {"inserted", 0.75f},
                                                                 {"after interval", 1.25f}};
    EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, JoinAfterAnIntervalAndPrepend) {
    Value a, b, c;
    Sequence s = tween::NewSequence().Append(Linear(a, 1, 0.5f)).AppendInterval(0.5f).Join(Linear(b, 1, 0.25f));
    // Prepending moves what is already there 0.25 s later, so a must still be untouched when c
    // ends.
    s.Prepend(Linear(c, 1, 0.25f));
    // c at 0 to 0.25, a from 0.25 to 0.75, b joined at the interval's start (0.75).
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(c.v, 1);
    EXPECT_FLOAT_EQ(a.v, 0);
    // At 0.875 s b is 0.125 s into its 0.25 s, so half done.
    Run(0.625f);
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
}

TEST_F(SequenceTest, AWholeSequenceEaseMapsTheTimelineIntervalsIncluded) {
    Value x;
    // The sequence's ease bends the time of the whole two-second timeline first. The tween inside
    // then applies its own linear ease to the bent time.
    Sequence s = tween::NewSequence().AppendInterval(1).Append(Linear(x, 1, 1)).SetEase(Ease::InQuad);
    Run(1);
    EXPECT_FLOAT_EQ(x.v, 0) << "in-quad at half time is a quarter of the timeline: still in the interval";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 0.125f) << "(0.75^2) x 2 s = 1.125 s of timeline";
    Run(0.5f);
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedLoopingTweenAndARestEndlesslyAfterAStartDelay) {
    Value y;
    y.v = 100;
    // Relative means 20 is added to the start, so y swings between 100 and 120. Four half-second
    // swings and the 2 s rest make a 4 s cycle.
    Sequence s = tween::NewSequence()
                     .Append(Linear(y, 20, 0.5f).SetRelative().SetLoops(4, LoopType::Yoyo))
                     .AppendInterval(2)
                     .SetLoops(-1)
                     .SetDelay(0.25f);
    // Passing false asks for one cycle only, as the sequence itself loops without end.
    EXPECT_FLOAT_EQ(s.Duration(false), 4);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y.v, 110);
    Run(0.25f);
    EXPECT_FLOAT_EQ(y.v, 120);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y.v, 100);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y.v, 120);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y.v, 100) << "out, back, out, back";
    Run(1);
    EXPECT_FLOAT_EQ(y.v, 100) << "resting";
    // 4.5 s in all, less the 0.25 s delay, is 4.25 s: a quarter second into the second cycle and
    // halfway up its first swing.
    Run(1.25f);
    EXPECT_FLOAT_EQ(y.v, 110) << "the next cycle, without the start delay, from the same start";
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Value x;
    // One pass is a 0.5 s hold and a 0.25 s slide. The second pass mirrors it, so the two slides
    // meet at the turn and the hold moves to the end.
    Sequence s = tween::NewSequence()
                     .PrependInterval(0.5f)
                     .Append(Linear(x, 1, 0.25f))
                     .SetLoops(2, LoopType::Yoyo)
                     .SetDelay(0.25f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(x.v, 0) << "holding";
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 1);
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 0.5f) << "the slide back comes first";
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 0);
    EXPECT_TRUE(s.IsActive()) << "the pause comes last";
    // Delay plus two passes is 0.25 + 2 x 0.75 = 1.75 s, exactly the time run by now.
    Run(0.5f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsBeginAgainFromTheStartValues) {
    Value x;
    // A cycle lasts 1.5 s: 0 to 10, a hold, then 10 to 20 from 1.25 s on.
    Sequence s = tween::NewSequence().Append(Linear(x, 10, 0.25f)).Insert(1.25f, Linear(x, 20, 0.25f)).SetLoops(-1);
    int steps = 0, completes = 0;
    s.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 10);
    Run(0.75f);
    EXPECT_FLOAT_EQ(x.v, 10) << "holding at the first end";
    Run(0.375f);
    EXPECT_FLOAT_EQ(x.v, 15);
    // Ends exactly on the loop boundary. The end value 20 shows, not the start of the next cycle.
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 20);
    Run(0.125f);
    EXPECT_FLOAT_EQ(x.v, 5) << "starts again from the first start";
    // Now at 4.625 s, past the boundaries at 1.5, 3 and 4.5 s, hence three steps. An endless
    // sequence doesn't complete, so the other counter stays at 0.
    Run(3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 0);
}

TEST_F(SequenceTest, IncrementalLoopsCarryOn) {
    Value a;
    // Each cycle starts where the last one ended: 0 to 90, 90 to 180, 180 to 270. At 1.25 s the
    // second is half done at 135, and at 2.25 s the third at 225.
    tween::NewSequence().Append(Linear(a, 90, 0.5f)).AppendInterval(0.5f).SetLoops(-1, LoopType::Incremental);
    Run(1.25f);
    EXPECT_FLOAT_EQ(a.v, 135);
    Run(1);
    EXPECT_FLOAT_EQ(a.v, 225);
}

TEST_F(SequenceTest, AutoKillOffKeepsTheFinishedSequence) {
    Value x;
    // Without auto-kill the handle stays usable after the end, which Restart below depends on.
    Sequence s = tween::NewSequence().Append(Linear(x, 1, 0.5f)).SetAutoKill(false);
    Run(1);
    EXPECT_TRUE(s.IsActive());
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    Run(0.25f);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

TEST_F(SequenceTest, NestedSequencesAtTheirTimesWithTheirOwnEase) {
    Value a, b, gap;
    Sequence first = tween::NewSequence().Append(Linear(a, 1, 0.5f));
    Sequence second = tween::NewSequence().Append(Linear(b, 1, 1)).SetEase(Ease::InQuad);
    Sequence timeline =
        tween::NewSequence().Insert(0, first).Insert(0.5f, second).Insert(0, Linear(gap, 1, 0.25f).SetDelay(1));
    EXPECT_FLOAT_EQ(timeline.Duration(), 1.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_EQ(b.writes, 0);
    // At 1 s the second sequence is half through, and its in-quad ease turns 0.5 into 0.25. The
    // gap tween, inserted at 0 with a one-second delay, is only about to begin.
    Run(0.75f);
    EXPECT_FLOAT_EQ(b.v, 0.25f);
    EXPECT_FLOAT_EQ(gap.v, 0) << "its delay became a gap before it";
    Run(0.125f);
    EXPECT_FLOAT_EQ(gap.v, 0.5f);
    Run(0.375f);
    EXPECT_FLOAT_EQ(b.v, 1);
    // Nested sequences end with the outer one, although this one had reached its own end at 0.5 s.
    EXPECT_FALSE(first.IsActive());
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensWhichItAloneControls) {
    Value x;
    int innerKills = 0;
    Tween inner = Linear(x, 1, 1).OnKill([&] { ++innerKills; });
    Sequence s = tween::NewSequence().Append(inner);
    EXPECT_TRUE(inner.IsInSequence());
    // Once inside a sequence, a tween refuses to be killed through its own handle. It logs the
    // call and stays active.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(Logged("inside a sequence"));
    // Still allowed, since no time has run and the sequence hasn't started.
    s.Append(Linear(x, 2, 1));
    Run(0.25f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    // Exactly one kill callback: the refused call above must not have raised it.
    EXPECT_EQ(innerKills, 1);
}

TEST_F(SequenceTest, ASequenceCannotBeChangedOnceStarted) {
    Value x, y;
    Sequence s = tween::NewSequence().Append(Linear(x, 1, 1));
    Run(0.25f);
    // The sequence has been running for 0.25 s, so this is refused and logged, and the length
    // stays at 1 s.
    s.Append(Linear(y, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(Logged("only before it starts"));
    // A tween already playing cannot join.
    Sequence late = tween::NewSequence();
    // Plays by itself for a quarter second before it is offered to the sequence.
    Tween running = Linear(y, 1, 1);
    Run(0.25f);
    late.Append(running);
    EXPECT_FALSE(running.IsInSequence());
}

TEST_F(SequenceTest, RewindPutsEverythingBackDelayIncluded) {
    Value y, z;
    y.v = 5;
    z.v = 1;
    // y swings between 5 and 25. z is driven by two tweens in turn, from 1 to 3 and then from 3 to
    // 0, so they remember different start values.
    Sequence s = tween::NewSequence()
                     .Append(Linear(y, 20, 0.5f).SetRelative().SetLoops(4, LoopType::Yoyo))
                     .Join(Linear(z, 3, 0.25f))
                     .Insert(0.25f, Linear(z, 0, 0.25f))
                     .SetDelay(0.25f)
                     .SetLoops(-1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(y.v, 15);
    Run(0.375f);
    EXPECT_FLOAT_EQ(z.v, 0);
    // Both z tweens have run. Putting back the second one's start last would leave z at 3, so the
    // first one's has to win.
    s.Rewind();
    EXPECT_FLOAT_EQ(y.v, 5);
    EXPECT_FLOAT_EQ(z.v, 1) << "the earliest tween of a value wins after a rewind";
    s.Play();
    // Exactly the length of the delay, so y only stays at 5 if the delay is played again.
    Run(0.25f);
    EXPECT_FLOAT_EQ(y.v, 5) << "the start delay plays again";
    s.Kill();
}

TEST_F(SequenceTest, StartCallbackAfterTheDelayAndCompleteAtTheEnd) {
    Value x;
    std::vector<std::string> events;
    tween::NewSequence()
        .Append(Linear(x, 1, 0.5f).OnStart([&] { events.push_back("tween start"); }).OnComplete([&] {
            events.push_back("tween complete");
        }))
        .SetDelay(0.5f)
        .OnStart([&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    // Still within the half-second delay, so not even the outer start callback may fire.
    Run(0.375f);
    EXPECT_TRUE(events.empty());
    Run(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "tween start"}));
    // Runs past the end at 1 s. The tween completes before the sequence around it, and the kill
    // comes last, from auto-kill.
    Run(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "tween start", "tween complete", "complete", "kill"}));
}

TEST_F(SequenceTest, CompletingJumpsToTheEndRaisingWhatItPasses) {
    Value a, b;
    int called = 0, completes = 0;
    Sequence s = tween::NewSequence()
                     .Append(Linear(a, 1, 1))
                     .AppendCallback([&] { ++called; })
                     .Append(Linear(b, 2, 1))
                     .OnComplete([&] { ++completes; });
    Run(0.25f);
    // Passing true completes the sequence before killing it. From 0.25 s it jumps to the end,
    // setting b although it was not yet reached and calling the callback between the tweens once.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a.v, 1);
    EXPECT_FLOAT_EQ(b.v, 2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ADeadObjectLeavesTheRestOfItsSequenceRunning) {
    GameObject* go = GameObject::Create("tile");
    Transform* t = go->transform();
    Value x;
    int done = 0;
    Sequence s =
        tween::NewSequence().Append(tween::LocalMoveX(t, 5, 1)).Join(Linear(x, 1, 1)).AppendCallback([&] { ++done; });
    runner->RunFrames(6);
    // Only the move depends on this object. The joined x tween and the callback must carry on to
    // the end without it.
    GameObject::Destroy(go);
    runner->RunSeconds(1);
    EXPECT_FLOAT_EQ(x.v, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
    // With the object as the sequence's target, the whole sequence goes.
    GameObject* other = GameObject::Create("other");
    Host* h = other->AddComponent<Host>();
    // Setting the target ties the whole sequence to the component, so destroying its object ends
    // the interval and the pending callback too.
    Sequence owned = tween::NewSequence().AppendInterval(1).AppendCallback([&] { ++done; }).SetTarget(h);
    runner->Step();
    GameObject::Destroy(other);
    runner->RunSeconds(1.5f);
    EXPECT_FALSE(owned.IsActive());
    // Time has run past the callback's place at 1 s. The count still being 1 shows that it never
    // fired.
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, SpeedBasedTypingInsideASequenceKnowsItsLength) {
    std::vector<int> shown;
    // Speed based, the 8 means characters a second, not a duration: four characters take 0.5 s,
    // and the interval makes 0.75 s. The length has to be known before the sequence starts.
    Sequence s = tween::NewSequence().AppendInterval(0.25f).Append(
        tween::TypeText(nullptr, "abcd", 8, [&](int n) { shown.push_back(n); }).SetSpeedBased().SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Run(0.75f);
    // Each count is reported once and in order, beginning with 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SequenceTest, EndlessTweensCountAsOneLoopInside) {
    Value x;
    // An endless tween would leave no place for what follows it. Counted as one loop it lasts 0.5
    // s, and the interval takes the total to 1 s.
    Sequence s = tween::NewSequence().Append(Linear(x, 1, 0.5f).SetLoops(-1)).AppendInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Run(1);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
