// Haptic pulses: gated by the device, the remote switch (read once) and the
// player's switch (read at every trigger).
#include <gtest/gtest.h>

#include <stdexcept>

#include "audio/TapticEngine.h"
#include "core/GameCore.h"
#include "core/RemoteConfig.h"
#include "engine/audio/Haptics.h"
#include "engine/io/PlayerPrefs.h"
#include "tests/audio/AudioFixture.h"

namespace {

// Fires haptic triggers and counts the pulses that reach the device. A trigger first settles
// whether haptics are supported, from the device and the remote value, and keeps that answer for
// the run; then it reads the player's switch from the save. Tests that change the device or the
// remote value must do so before the first trigger, or reset the engine in between. The setup
// turns the player's switch on.
class TapticEngineTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::PlayerPrefs::SetString("save_game", R"({"settings":{"taptic_enabled":true}})");
    }
    int Pulses() const { return engine::Haptics::pulseCounter().pulses(); }
    void SetPlayerSwitch(bool on) {
        // Replaces the whole save, so the change is seen only by code that reads the save again.
        engine::PlayerPrefs::SetString("save_game", on ? R"({"settings":{"taptic_enabled":true}})"
                                                       : R"({"settings":{"taptic_enabled":false}})");
    }
};

TEST_F(TapticEngineTest, PulsesOnlyWhenDeviceRemoteAndPlayerAllowIt) {
    struct Case {
        bool device;
        int remote;
        bool player;
        int pulses;
    };
    // Only a remote value of exactly 1 allows pulses: 2 is refused just like 0.
    const Case cases[] = {
        {true, 1, true, 1}, {false, 1, true, 0}, {true, 0, true, 0}, {true, 2, true, 0}, {true, 1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << ", remote " << c.remote << ", player " << c.player);
        // Must come first in each round. The first case leaves one pulse and a known support
        // answer, and the second would fail if either carried over.
        engine::Engine::ResetForTests();  // a fresh run: support is checked again
        engine::Haptics::pulseCounter().SetSupported(c.device);
        RemoteConfig::OverrideForTests().taptic_enabled = c.remote;
        SetPlayerSwitch(c.player);
        TapticEngine::TriggerSuccess();
        EXPECT_EQ(Pulses(), c.pulses);
    }
}

TEST_F(TapticEngineTest, RemoteValueSeenAtTheFirstTriggerHoldsForTheRun) {
    RemoteConfig::OverrideForTests().taptic_enabled = 0;
    TapticEngine::TriggerSuccess();
    RemoteConfig::OverrideForTests().taptic_enabled = 1;
    TapticEngine::TriggerSuccess();
    EXPECT_FALSE(TapticEngine::isHapticSupported());
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(TapticEngineTest, PlayerSwitchIsReadAtEveryTrigger) {
    SetPlayerSwitch(false);
    TapticEngine::TriggerSuccess();
    EXPECT_EQ(Pulses(), 0);
    // Support was settled even though the player's switch blocked the pulse, so it is checked
    // before that switch.
    EXPECT_TRUE(TapticEngine::supportKnown);
    SetPlayerSwitch(true);
    TapticEngine::TriggerSuccess();
    EXPECT_EQ(Pulses(), 1);
}

TEST_F(TapticEngineTest, EveryKindAndStrengthGivesOnePulse) {
    TapticEngine::TriggerLight();
    TapticEngine::TriggerMedium();
    TapticEngine::TriggerHeavy();
    TapticEngine::TriggerSelectionChange();
    TapticEngine::TriggerError();
    TapticEngine::TriggerWarning();
    // Five strengths and the six calls above make 11. The out-of-range 5 and -1 still give one
    // pulse each.
    for (int strength : {5, -1, 0, 1, 2}) TapticEngine::Trigger(strength);
    EXPECT_EQ(Pulses(), 11);
}

class FailingDevice : public engine::HapticDevice {
public:
    bool failSupport = false;
    int attempts = 0;
    bool IsHapticFeedbackEnabled() override {
        if (failSupport) throw std::runtime_error("no activity");
        return true;
    }
    bool PerformHapticFeedback() override {
        // Counted before the throw, so a failed attempt is still seen.
        ++attempts;
        throw std::runtime_error("bridge error");
    }
};

TEST_F(TapticEngineTest, DeviceErrorsNeverReachTheGame) {
    FailingDevice device;
    engine::Haptics::SetDevice(&device);
    EXPECT_NO_THROW(TapticEngine::TriggerSuccess());
    EXPECT_EQ(device.attempts, 1);

    // The support answer is kept from the first trigger; without the reset, failSupport would
    // never be asked for.
    engine::Engine::ResetForTests();
    device.failSupport = true;
    EXPECT_NO_THROW(TapticEngine::TriggerSuccess());
    EXPECT_FALSE(TapticEngine::supported);
    // Still 1: an error while checking support counts as unsupported, so no pulse is tried.
    EXPECT_EQ(device.attempts, 1);
    // The device lives on this test's stack, so it is detached before it goes away.
    engine::Haptics::SetDevice(nullptr);
}

}  // namespace
