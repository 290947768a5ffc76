// FpsReporter: counts frames and reports the average rate as "fps" every
// 20 real seconds, with the available memory every third report.
#pragma once
#include <cstdint>

#include "engine/core/Routine.h"

namespace PlovikKitInternal {

class FpsReporter {
public:
    static constexpr float kPeriodSeconds = 20.f;

    static void CountFrame();
    static engine::Routine fpsRoutine();
    static std::int32_t frameCount();
    static void ResetForTests();

private:
    static void Tick();
};

}  // namespace PlovikKitInternal
