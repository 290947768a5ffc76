/*
 * Drives the program one frame at a time: Frame polls the backend, opens the frame's input, then
 * steps the world, the routines, scene changes and rendering, with the phase hooks run in between.
 * The backend, hook lists, quit flag and fixed-step remainder sit in one function-local state that
 * the static methods share. Hook lists are replaced whole instead of edited, so a running phase
 * keeps walking the list it took. When profiling is on, Laps and RunHooks split the frame's time
 * between the world and the hooks.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Hook {
    int order;
    ListenerId id;
    std::function<void()> fn;
};
// Copied on change, so hooks added or removed during a phase apply from the next one.
using HookList = std::shared_ptr<const std::vector<Hook>>;

struct State {
    Backend* backend = nullptr;
    std::array<HookList, static_cast<int>(FramePhase::Count)> hooks;
    // Counted up before use and shared by all phases, so ids start at 1 and differ even between
    // phases.
    ListenerId nextHookId = 0;
    // Latches: a later poll that succeeds does not clear it, only ResetForTests does.
    bool platformQuit = false;
    double fixedAccumulator = 0;
};
State& S() {
    static State s;
    return s;
}
using Clock = std::chrono::steady_clock;
// Also moves `from` up to now, so back-to-back calls measure adjoining spans with no gap.
double Since(Clock::time_point& from) {
    const Clock::time_point now = Clock::now();
    const double s = std::chrono::duration<double>(now - from).count();
    from = now;
    return s;
}

void RunHooks(FramePhase p) {
    // This copy of the pointer keeps the list alive while hooks add or remove others. A hook
    // removed by an earlier one still runs in this pass, so what it captures has to live that
    // long.
    HookList list = S().hooks[static_cast<int>(p)];
    if (!list) return;
    if (!FrameProfile::enabled()) {
        for (const Hook& h : *list) h.fn();
        return;
    }
    Clock::time_point t = Clock::now();
    for (const Hook& h : *list) {
        h.fn();
        FrameProfile::AddHook(p, h.order, Since(t));
    }
}

// Adds up the world's share of a profiled frame: the time since the last
// lap, when the part just run was the world's; hooks time themselves.
struct Laps {
    // Read once per frame, so flipping the switch mid-frame cannot produce a lap without a start
    // time. The three fields initialise in this order, each from the one above.
    bool on = FrameProfile::enabled();
    Clock::time_point start = on ? Clock::now() : Clock::time_point{};
    Clock::time_point last = start;
    void World() {
        if (on) FrameProfile::AddWorld(Since(last));
    }
    void Skip() {
        if (on) last = Clock::now();
    }
    void End() {
        if (on) FrameProfile::AddFrame(std::chrono::duration<double>(Clock::now() - start).count());
    }
};
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

void Engine::SetBackend(Backend* backend) { S().backend = backend; }
Backend* Engine::backend() { return S().backend; }

ListenerId Engine::AddPhaseHook(FramePhase phase, std::function<void()> fn, int order) {
    State& s = S();
    HookList& list = s.hooks[static_cast<int>(phase)];
    auto next = list ? std::make_shared<std::vector<Hook>>(*list) : std::make_shared<std::vector<Hook>>();
    const ListenerId id = ++s.nextHookId;
    // upper_bound lands after equal orders, which keeps them in the order added: with 100, 200,
    // 200 in the list, a new 200 goes to the end and a new 100 to index 1.
    auto at = std::upper_bound(next->begin(), next->end(), order, [](int o, const Hook& h) { return o < h.order; });
    next->insert(at, Hook{order, id, std::move(fn)});
    list = std::move(next);
    return id;
}
void Engine::RemovePhaseHook(FramePhase phase, ListenerId id) {
    HookList& list = S().hooks[static_cast<int>(phase)];
    if (!list) return;
    auto next = std::make_shared<std::vector<Hook>>(*list);
    std::erase_if(*next, [id](const Hook& h) { return h.id == id; });
    list = std::move(next);
}

void Engine::Frame(float unscaledDelta) {
    State& s = S();
    Laps laps;
    Time::BeginFrame(unscaledDelta);

    // Polling precedes Input::BeginFrame, which turns the events queued so far into this frame's
    // input; the other way round they would show up a frame late.
    if (s.backend && !s.backend->PollEvents()) s.platformQuit = true;
    Input::BeginFrame();
    laps.Skip();
    RunHooks(FramePhase::Input);

    laps.Skip();
    World::RunStart();
    laps.World();

    s.fixedAccumulator += Time::deltaTime();
    // What is left after the steps carries over: with a fixed step of 0.02 s, a 0.05 s frame runs
    // two steps and leaves 0.01 s for the next frame.
    for (int i = 0; i < kMaxFixedStepsPerFrame && s.fixedAccumulator >= Time::fixedDeltaTime(); ++i) {
        s.fixedAccumulator -= Time::fixedDeltaTime();
        Time::AdvanceFixed();
        World::RunFixedUpdate();
        laps.World();
        RunHooks(FramePhase::Physics);
        laps.Skip();
    }
    // True only when the step limit ended the loop: at 0.02 s a step, a 0.2 s frame spends 0.16 s
    // in eight steps and the remaining 0.04 s is forgotten, so one slow frame does not burden the
    // following ones.
    if (s.fixedAccumulator > Time::fixedDeltaTime()) s.fixedAccumulator = 0;  // too far behind: drop

    World::RunUpdate();
    RoutineScheduler::ResumeFrame();
    laps.World();
    RunHooks(FramePhase::Tweens);
    laps.Skip();
    World::RunLateUpdate();
    RoutineScheduler::ResumeEndOfFrame();

    World::Flush();
    SceneManager::Flush();
    laps.World();

    RunHooks(FramePhase::Render);
    if (s.backend) s.backend->Render();
    RunHooks(FramePhase::Audio);
    laps.End();
}

bool Engine::quitRequested() { return S().platformQuit || Application::quitRequested(); }

void Engine::Shutdown() {
    Application::NotifyPause(true);
    Application::NotifyQuit();
    SceneManager::UnloadAll();
    RoutineScheduler::Reset();
}

Event<>& Engine::resetting() {
    static Event<> e;
    return e;
}

void Engine::ResetForTests() {
    // Raised before the resets below, so listeners run while scenes and objects still exist. Phase
    // hooks, the backend and the id counter are kept.
    resetting().Invoke();
    SceneManager::Reset();
    RoutineScheduler::Reset();
    World::Reset();
    Templates::Clear();
    SceneManager::ClearRegistry();
    Input::Reset();
    Time::Reset();
    Application::ClearQuitRequest();
    S().platformQuit = false;
    S().fixedAccumulator = 0;
}

}  // namespace engine
