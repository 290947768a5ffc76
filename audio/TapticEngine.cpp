#include "audio/TapticEngine.h"

#include <exception>

#include "audio/SavedSwitches.h"
#include "core/GameTunables.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"

bool TapticEngine::supported = false;
bool TapticEngine::supportKnown = false;

namespace {
// A new process knows nothing yet; tests start as one.
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] {
    TapticEngine::supported = false;
    TapticEngine::supportKnown = false;
});
}  // namespace

void TapticEngine::Trigger(int strength) {
    if (strength == 2)
        TriggerHeavy();
    else if (strength == 1)
        TriggerMedium();
    else
        TriggerLight();
}

bool TapticEngine::isHapticSupported() {
    if (supportKnown) return supported;
    supportKnown = true;
    bool device = false;
    try {
        device = engine::Haptics::device().IsHapticFeedbackEnabled();
    } catch (...) {
        device = false;  // a device that fails to answer has no haptics
    }
    supported = device && GameTunables::Get().taptic_enabled == 1;
    return supported;
}

bool TapticEngine::IsTapticEnabled() { return SavedSwitches::Read().taptic_enabled; }

void TapticEngine::TriggerHaptic() {
    if (!isHapticSupported() || !IsTapticEnabled()) return;
    try {
        engine::Haptics::device().PerformHapticFeedback();
    } catch (...) {
        // The pulse is a nicety; a device error never reaches the game.
    }
}
