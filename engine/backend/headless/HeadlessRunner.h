// HeadlessRunner: steps the frame loop with a fixed delta on a manual clock,
// so tests run whole levels in milliseconds and deterministically. Input is
// injected through the same path a window uses.
#pragma once
#include <functional>
#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

class HeadlessRunner {
public:
    explicit HeadlessRunner(float delta = 1.f / 60.f, int screenWidth = 1080, int screenHeight = 1920);
    ~HeadlessRunner();

    float delta() const { return delta_; }
    ManualClock& clock() { return *clock_; }

    void Step();
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    // Steps until the condition holds (checked before each frame); false when
    // maxFrames went by without it.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);

    // Input, in screen pixels from the bottom-left corner.
    void PointerDown(Vec2 position, int id = -1);
    void PointerMove(Vec2 position, int id = -1);
    void PointerUp(Vec2 position, int id = -1);
    // Down in one frame, up in the next.
    void Tap(Vec2 position, int id = -1);
    void Drag(Vec2 from, Vec2 to, int steps = 5, int id = -1);
    void PressKey(KeyCode key);

private:
    float delta_;
    std::shared_ptr<ManualClock> clock_;
    HeadlessBackend backend_;
};

}  // namespace engine
