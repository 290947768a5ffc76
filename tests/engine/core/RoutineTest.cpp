/*
 * Drives coroutines frame by frame and checks when they run, wait, resume and end. A test hands a
 * Routine to StartCoroutine on host, moves time forward through runner, then looks at a counter, a
 * log vector or the returned handle. The routines report through variables of the test body,
 * passed as parameters: a coroutine keeps its parameters in its own frame, while captures would
 * stay in a lambda object that, for a temporary, is gone after the call.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitForSeconds{0.5f};
    log.push_back("half second");
}

TEST_F(RoutineTest, RunsAtOnceUntilFirstWaitThenResumesPerFrame) {
    std::vector<std::string> log;
    // The call runs the body up to its first co_await before it returns, so "begin" is there
    // without a frame.
    auto h = host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    runner->Step();
    EXPECT_EQ(log.back(), "frame");
    // 29 frames fall short of the 0.5 s wait and 31 reach it, which fits frames of about 1/60 s
    // with one to spare for rounding.
    runner->RunFrames(29);
    EXPECT_EQ(log.size(), 2u);
    runner->RunFrames(2);
    EXPECT_EQ(log.back(), "half second");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, GameSecondsStopUnderTimeScaleZeroRealSecondsGoOn) {
    bool game = false, real = false;
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSeconds{0.1f};
        done = true;
    }(game));
    host->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        done = true;
    }(real));
    // Set before the first frame, so neither wait gains any scaled time. RunSeconds must still
    // step frames at scale 0, or the real-time wait could not end.
    Time::SetTimeScale(0);
    runner->RunSeconds(1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    runner->RunSeconds(0.2f);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsRoutines) {
    int ticks = 0;
    auto forever = [](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame{};
        }
    };
    auto h = host->StartCoroutine(forever(ticks));
    runner->RunFrames(3);
    // One count from the start itself plus one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    go->SetActive(false);
    runner->RunFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(h.IsRunning());
    go->SetActive(true);
    runner->RunFrames(3);
    EXPECT_EQ(ticks, 4) << "a stopped routine never comes back";

    int other = 0;
    auto h2 = host->StartCoroutine(forever(other));
    GameObject::Destroy(go);
    runner->RunFrames(3);
    // The count from the start is the only one, as the owner is destroyed before a frame can
    // resume the routine. The handle is still asked afterwards, so it must outlive the owner.
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(h2.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    go->SetActive(false);
    int ran = 0;
    auto h = host->StartCoroutine([](int& r) -> Routine {
        ++r;
        co_return;
    }(ran));
    // Zero also shows that calling the lambda merely creates the routine; its body waits for
    // StartCoroutine to run it.
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Logged("inactive"));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child end");
}

TEST_F(RoutineTest, AwaitingAChildRoutineAndAStartedHandle) {
    std::vector<std::string> log;
    host->StartCoroutine([](std::vector<std::string>& l) -> Routine {
        co_await Child(l);
        l.push_back("parent after child");
    }(log));
    EXPECT_EQ(log, std::vector<std::string>{"child start"});
    // The second frame ends the child's last wait, and the parent goes on within that same frame.
    runner->RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));

    bool waited = false;
    auto worker = host->StartCoroutine([]() -> Routine { co_await WaitForSeconds{0.2f}; }());
    host->StartCoroutine([](RoutineHandle w, bool& done) -> Routine {
        co_await w;
        done = true;
    }(worker, waited));
    // 0.1 s is short of the worker's 0.2 s; the next call brings the total to 0.3 s.
    runner->RunSeconds(0.1f);
    EXPECT_FALSE(waited);
    runner->RunSeconds(0.2f);
    EXPECT_TRUE(waited);
}

TEST_F(RoutineTest, ConditionIsTestedOncePerFrameAndEndOfFrameResumesAfterLateUpdate) {
    int checks = 0;
    bool flag = false;
    host->StartCoroutine([](int& c, bool& f) -> Routine {
        co_await WaitUntil{[&] {
            ++c;
            return f;
        }};
    }(checks, flag));
    runner->RunFrames(5);
    // A further check made at the start would show here as 6. The flag stays false, so this
    // routine is still waiting during the rest of the test.
    EXPECT_EQ(checks, 5);

    struct Late : Component {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> order;
    auto* late = go->AddComponent<Late>();
    // Must be set before the first frame, because LateUpdate uses the pointer without a null
    // check.
    late->log = &order;
    host->StartCoroutine([](std::vector<std::string>& o) -> Routine {
        co_await EndOfFrame{};
        o.push_back("end of frame");
    }(order));
    runner->Step();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    auto h = host->StartCoroutine([]() -> Routine {
        // Waiting first makes the throw happen while a frame resumes the routine, not inside
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    }());
    runner->RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Logged("broken step"));
}

// The predicate holds its own shared_ptr copy, so it stays valid after this function has returned.
WaitUntil Above(std::shared_ptr<int> value, int n) {
    return WaitUntil{[value, n] { return *value > n; }};
}

template <class T>
Routine WaitOnShared(std::shared_ptr<T> value, T* seen) {
    co_await Above(value, 2);  // a wait made by a function, as requests and tweens make theirs
    auto low = [value] { return *value < 5; };
    co_await WaitWhile{low};
    *seen = *value;
}

TEST_F(RoutineTest, ConditionsOwningSharedStateAreReleasedExactlyOnce) {
    auto value = std::make_shared<int>(0);
    int seen = 0;
    host->StartCoroutine(WaitOnShared<int>(value, &seen));
    for (int i = 0; i < 8; ++i) {
        // The value is raised before each step: the first wait ends at 3, the second at 5, and
        // that 5 is stored in seen. The last three rounds raise the value to 8 without touching
        // seen.
        ++*value;
        runner->Step();
    }
    EXPECT_EQ(seen, 5);
    runner->Step();
    EXPECT_EQ(value.use_count(), 1) << "the routine and its waits let go of the value once each";
    EXPECT_EQ(PendingConditions::Count(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    int a = 0, b = 0;
    // Waits before it counts, so starting adds nothing: one step gives 1 and 1, and after the
    // first loop is stopped the next gives 1 and 2.
    auto loop = [](int& t) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++t;
        }
    };
    auto ha = host->StartCoroutine(loop(a));
    host->StartCoroutine(loop(b));
    runner->Step();
    host->StopCoroutine(ha);
    runner->Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllCoroutines();
    runner->Step();
    EXPECT_EQ(b, 2);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace
