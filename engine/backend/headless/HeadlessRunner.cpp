/*
 * Drives engine frames by hand. The constructor puts a manual clock, a screen size and the null
 * backend into the engine's global state; each step then advances that clock and runs one frame by
 * the same delta. Tap, Drag and PressKey step after every event they inject, so a press and its
 * release fall in different frames.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/Engine.h"

namespace engine {

HeadlessRunner::HeadlessRunner(float delta, int screenWidth, int screenHeight)
    : delta_(delta), clock_(std::make_shared<ManualClock>()) {
    Time::SetClock(clock_);
    Screen::SetSize(screenWidth, screenHeight);
    Screen::SetDpi(160);
    Engine::SetBackend(&backend_);
}

HeadlessRunner::~HeadlessRunner() {
    // backend_ dies with this object, so the engine must let go of it; a backend installed since
    // is left alone.
    if (Engine::backend() == &backend_) Engine::SetBackend(nullptr);
}

void HeadlessRunner::Step() {
    clock_->Advance(delta_);
    Engine::Frame(delta_);
}

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void HeadlessRunner::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.51 s at 1/60 is 30.6, plus 0.5 and cut gives 31.
    const int frames = static_cast<int>(seconds / delta_ + 0.5f);
    RunFrames(frames);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Catches a condition that the last frame made true.
    return condition();
}

void HeadlessRunner::PointerDown(Vec2 p, int id) { Input::InjectPointer({id, PointerPhase::Down, p, id >= 0}); }
void HeadlessRunner::PointerMove(Vec2 p, int id) { Input::InjectPointer({id, PointerPhase::Move, p, id >= 0}); }
void HeadlessRunner::PointerUp(Vec2 p, int id) { Input::InjectPointer({id, PointerPhase::Up, p, id >= 0}); }

void HeadlessRunner::Tap(Vec2 p, int id) {
    PointerDown(p, id);
    Step();
    PointerUp(p, id);
    Step();
}

void HeadlessRunner::Drag(Vec2 from, Vec2 to, int steps, int id) {
    PointerDown(from, id);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps the moves land at 0.2, 0.4 and so on to 1.0, which is the end point itself.
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        Step();
    }
    PointerUp(to, id);
    Step();
}

void HeadlessRunner::PressKey(KeyCode key) {
    Input::InjectKey(key, true);
    Step();
    Input::InjectKey(key, false);
    Step();
}

}  // namespace engine
