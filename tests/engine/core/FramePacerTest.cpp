// The sleep limiter on an injected clock: frames over wall time.
#include <gtest/gtest.h>

#include "engine/core/FramePacer.h"

using namespace engine;

namespace {

struct Loop {
    ManualClock clock;
    double slept = 0;
    FramePacer pacer{clock, [this](double s) {
                         slept += s;
                         clock.Advance(s);
                     }};
    // Frames completed in `seconds` of wall time when each takes `work` seconds.
    int Run(double seconds, double work) {
        int frames = 0;
        const double end = clock.MonotonicSeconds() + seconds;
        while (clock.MonotonicSeconds() < end - 1e-9) {
            clock.Advance(work);
            pacer.Wait();
            ++frames;
        }
        return frames;
    }
};

TEST(FramePacerTest, FastFramesAreHeldToTheTargetRate) {
    for (double work : {0.0, 0.001, 0.010, 0.016}) {
        Loop loop;
        loop.pacer.SetTarget(60);
        const int frames = loop.Run(10.0, work);
        EXPECT_NEAR(frames, 600, 1) << "work " << work;
        EXPECT_NEAR(loop.slept, 10.0 - 600 * work, 0.05) << "the loop idles in sleeps, work " << work;
    }
}

TEST(FramePacerTest, JitteryFramesKeepTheAverageRate) {
    Loop loop;
    loop.pacer.SetTarget(30);
    for (int i = 0; i < 300; ++i) {
        loop.clock.Advance(i % 2 ? 0.030 : 0.002);  // one slow, one quick, both within a frame
        loop.pacer.Wait();
    }
    EXPECT_NEAR(loop.clock.MonotonicSeconds(), 10.0, 0.04);
}

TEST(FramePacerTest, SlowFramesAreNotSleptAndDoNotCauseACatchUpBurstAfter) {
    Loop loop;
    loop.pacer.SetTarget(60);
    EXPECT_NEAR(loop.Run(1.0, 0.050), 20, 1);  // each frame slower than the target
    const double sleptBefore = loop.slept;
    EXPECT_LT(sleptBefore, 0.02);
    // Fast again: paced from now, not rushed to make up the lost frames.
    EXPECT_NEAR(loop.Run(1.0, 0.001), 60, 1);
}

TEST(FramePacerTest, NoTargetMeansUnpaced) {
    Loop loop;
    loop.pacer.SetTarget(0);
    EXPECT_EQ(loop.Run(0.1, 0.001), 100);
    EXPECT_EQ(loop.slept, 0);
}

}  // namespace
