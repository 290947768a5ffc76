/*
 * Counts each requested pulse and reports success, whatever the support flag says.
 */
#include "engine/audio/PulseCounter.h"

namespace engine {

bool PulseCounter::PerformHapticFeedback() {
    ++pulses_;
    return true;
}

void PulseCounter::Reset() {
    supported_ = true;
    pulses_ = 0;
}

}  // namespace engine
