// TapticEngine: short haptic pulses. Every feedback kind gives the same single
// pulse, and only when the device supports it, the remote taptic_enabled is 1
// and the player has not switched haptics off. Support is checked once per
// run; the player's switch is read at every trigger.
#pragma once
#include "engine/core/Component.h"

class TapticEngine : public engine::Component {
public:
    static bool supported;
    static bool supportKnown;

    static void TriggerLight() { TriggerHaptic(); }
    static void TriggerMedium() { TriggerHaptic(); }
    static void TriggerHeavy() { TriggerHaptic(); }
    static void TriggerSelectionChange() { TriggerHaptic(); }
    static void TriggerSuccess() { TriggerHaptic(); }
    static void TriggerError() { TriggerHaptic(); }
    static void TriggerWarning() { TriggerHaptic(); }
    // 2 heavy, 1 medium, anything else light.
    static void Trigger(int strength);

    static bool isHapticSupported();
    static bool IsTapticEnabled();
    static void TriggerHaptic();
};
