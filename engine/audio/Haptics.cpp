#include "engine/audio/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
HapticDevice* gDevice = nullptr;

PulseCounter& Counter() {
    static PulseCounter* counter = [] {
        auto* c = new PulseCounter;
        // Tests start from an unused counter with support on.
        Engine::resetting().Add([c] { c->Reset(); });
        return c;
    }();
    return *counter;
}
}  // namespace

HapticDevice& Haptics::device() { return gDevice ? *gDevice : static_cast<HapticDevice&>(Counter()); }
void Haptics::SetDevice(HapticDevice* device) { gDevice = device; }
PulseCounter& Haptics::pulseCounter() { return Counter(); }

}  // namespace engine
