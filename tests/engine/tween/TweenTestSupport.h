// Shared set-up of the tween tests: a blank engine with an empty scene, and
// a clock for the tween pool that advances in exact binary steps.
#pragma once
#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace tween_test {

class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    // Advances every tween by `seconds` in steps of `step`, game and real time alike.
    static void Run(float seconds, float step = 0.125f) {
        const int n = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < n; ++i) engine::tween::Update(step, step);
    }
};

// A float that tweens read and write.
struct Value {
    float v = 0;
    int writes = 0;
    engine::Getter<float> get() {
        return [this] { return v; };
    }
    engine::Setter<float> set() {
        return [this](float x) {
            v = x;
            ++writes;
        };
    }
};

}  // namespace tween_test
