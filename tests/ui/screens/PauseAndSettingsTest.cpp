// The pause panel and the game clock, and the settings panel's switches,
// saves, audio states and consent withdrawal.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "core/SaveData.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/AdsManager.h"
#include "sdk/PlovikKitUI.h"
#include "sdk/RemoteConfigManager.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/UIPause.h"
#include "ui/screens/UISettings.h"
#include "ui/screens/UISwitchLooks.h"

using engine::Time;

namespace {

class PauseTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The customisation panel as the pause panel finds it.
        Compose([this](engine::Transform* canvas) {
            customize = MakePanel(canvas, PanelType::Customize, false, "Customize");
        });
        // The time scale is global and outlives a test, so each one sets it to running, whatever
        // came before.
        GameCore::SetTimeScale(1);
    }
    bool PauseOpen() const { return screens.pause->gameObject()->activeSelf(); }

    UIPanel* customize = nullptr;
};

TEST_F(PauseTest, TheClockStandsStillWhileThePauseIsOpen) {
    runner->Step();
    TapOn(ButtonNamed(screens.pause, "Resume"));  // closed: nothing there to tap
    controller->Show(PanelType::Pause);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // The fixed step must stay at 0.02 whatever the scale is; a step multiplied by the scale would
    // be 0 here.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    const float gameTime = Time::time();
    // Frames keep running for this second; it is the scaled game time that must not move.
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::time(), gameTime);

    TapOn(ButtonNamed(screens.pause, "Resume"));
    EXPECT_FALSE(PauseOpen());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    Seconds(0.5f);
    EXPECT_GT(Time::time(), gameTime);
}

TEST_F(PauseTest, DressingFromThePauseKeepsTheClockStoppedAndComesBackToThePause) {
    controller->Show(PanelType::Pause);
    TapOn(ButtonNamed(screens.pause, "Customize"));
    EXPECT_FALSE(PauseOpen());
    EXPECT_TRUE(customize->gameObject()->activeSelf());
    // The pause panel is hidden by now, yet the clock must stay stopped: hiding the panel alone
    // does not release it, resuming does.
    Seconds(0.5f);
    EXPECT_EQ(Time::timeScale(), 0.f);

    // Closing the customisation panel brings the pause back by itself, with no moment in between
    // at which the clock runs.
    customize->Hide();
    EXPECT_TRUE(PauseOpen());
    EXPECT_EQ(Time::timeScale(), 0.f);
    screens.pause->OnPlay();
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(PauseTest, QuittingStartsTheLevelAgainFromItsFirstStageWithTheClockRunning) {
    // Quitting takes the stages of this attempt back out of the total: at stage 2 with 10
    // completions, 10 - 2 = 8 remain, the stage returns to 0 and the level stays 4.
    GameCore::save->level = 4;
    GameCore::save->stage = 2;
    GameCore::save->completions = 10;
    controller->Show(PanelType::Pause);
    // Kept as a number, because the tap replaces the scene. A different handle afterwards proves a
    // real reload and not just a reset of the values.
    const int handle = engine::SceneManager::GetActiveScene()->handle();
    // After this tap `screens` still points into the scene that was left, so the checks below read
    // only the active scene, the clock and the save.
    TapOn(ButtonNamed(screens.pause, "Quit"));
    EXPECT_NE(engine::SceneManager::GetActiveScene()->handle(), handle);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(GameCore::save->level, 4);
    EXPECT_EQ(GameCore::save->stage, 0);
    EXPECT_EQ(GameCore::save->completions, 8);
    // The reset must have reached the stored text too, not only the save in memory.
    EXPECT_NE(SavedText().find("\"stage\":0"), std::string::npos);
}

// The parameter picks which panel is up when the scene goes: false for the pause itself, true for
// the customisation panel opened from it.
class PauseUnloadTest : public PauseTest, public testing::WithParamInterface<bool> {};

TEST_P(PauseUnloadTest, TheClockRunsAgainWhenTheSceneGoesWhileThePauseFlowHoldsIt) {
    controller->Show(PanelType::Pause);
    if (GetParam()) screens.pause->OnCustomize();  // the customisation panel is up, the pause closed
    // Fatal, because with a running clock the last check would prove nothing.
    ASSERT_EQ(Time::timeScale(), 0.f);
    // Nobody resumes here, so the outgoing scene has to give the clock back itself; otherwise the
    // next scene would start frozen.
    LoadEmptyScene("Next");
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// The generated names replace the default 0 and 1 in the test list. GoogleTest accepts only
// letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Flows, PauseUnloadTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "CustomisingFromThePause" : "PauseOpen");
});

class SettingsTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        panel = screens.settings;
    }
    // Which look of a switch shows: true for "on".
    static bool ShowsOn(const engine::Ref<engine::GameObject>& toggle) {
        const auto* looks = toggle->GetComponent<UISwitchLooks>();
        const bool on = looks->on->activeSelf();
        // The looks are compared with each other, so both or neither showing fails even where the
        // caller would accept the returned value.
        EXPECT_NE(on, looks->off->activeSelf()) << "exactly one look shows";
        return on;
    }
    UISettings* panel = nullptr;
};

// One row ties a switch's object to its flag in the saved settings and to that flag's key in the
// saved text. The pointers to members let a single test body serve every row, so the three must
// name the same setting.
struct SwitchCase {
    const char* name;
    engine::Ref<engine::GameObject> UISettings::*toggle;
    bool Settings::*flag;
    const char* savedKey;
};

class SettingsSwitchTest : public SettingsTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitchTest, EveryFlipWritesTheSettingAndSavesTheGame) {
    const SwitchCase& c = GetParam();
    controller->Show(PanelType::Settings);
    // A freshly reset save has the switches on, so the first flip below must turn this one off and
    // the second turn it on again.
    ASSERT_TRUE(ShowsOn(panel->*c.toggle));
    // Quotes and colon are part of the search: for the music row it becomes "music_enabled":false,
    // which neither another key nor the opposite value can match.
    const std::string key = std::string("\"") + c.savedKey + "\":";

    TapOn((panel->*c.toggle)->transform());
    EXPECT_FALSE(GameCore::save->settings.*c.flag);
    EXPECT_FALSE(ShowsOn(panel->*c.toggle));
    EXPECT_NE(SavedText().find(key + "false"), std::string::npos);

    TapOn((panel->*c.toggle)->transform());
    EXPECT_TRUE(GameCore::save->settings.*c.flag);
    EXPECT_TRUE(ShowsOn(panel->*c.toggle));
    EXPECT_NE(SavedText().find(key + "true"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitchTest,
    testing::Values(SwitchCase{"Music", &UISettings::musicToggle, &Settings::music_enabled, "music_enabled"},
                    SwitchCase{"Sounds", &UISettings::soundsToggle, &Settings::sounds_enabled, "sounds_enabled"},
                    SwitchCase{"Haptics", &UISettings::hapticToggle, &Settings::taptic_enabled, "taptic_enabled"}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, OpeningShowsTheSavedSwitchesAppliesTheAudioAndSaves) {
    Ostrel::AudioManager* audio = nullptr;
    {
        // The scope ends before the panel opens, so the audio manager is awake by the time the
        // settings are applied.
        engine::BuildScope scope;
        audio = engine::GameObject::Create("AudioManager")->AddComponent<Ostrel::AudioManager>();
    }
    GameCore::save->settings.music_enabled = false;
    GameCore::save->settings.taptic_enabled = false;
    // Nothing is stored yet, so the text found below can only have been written by opening the
    // panel.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(GameCore::kSaveKey));
    controller->Show(PanelType::Settings);
    EXPECT_FALSE(ShowsOn(panel->musicToggle));
    EXPECT_TRUE(ShowsOn(panel->soundsToggle));
    EXPECT_FALSE(ShowsOn(panel->hapticToggle));
    EXPECT_EQ(audio->musicVolume, 0.f);
    EXPECT_EQ(audio->soundVolume, 1.f);
    EXPECT_NE(SavedText().find("\"music_enabled\":false"), std::string::npos);
    // Unlike the pause, this panel leaves the clock running.
    EXPECT_EQ(Time::timeScale(), 1.f);

    panel->OnSounds();
    EXPECT_EQ(audio->soundVolume, 0.f);
    panel->OnMusic();
    // Switched back on, the music returns to its own base volume, whereas sounds that are on play
    // at 1.
    EXPECT_EQ(audio->musicVolume, audio->musicBaseVolume);
}

TEST_F(SettingsTest, WithdrawingConsentAsksAgainAndLeavesThePanelAsItIs) {
    PlovikKitInternal::RemoteConfigManager::initLocal("zentrka", "1.0.0");  // a runtime that asks for consent
    // Anything but 0 would do; it is there so that reading 0 afterwards shows that the withdrawal
    // cleared it.
    engine::PlayerPrefs::SetInt(PlovikKitInternal::AdsManager::kGdprTimestampKey, 1700000000);
    // Moved away from its default, so that a withdrawal which reset the switches would show up in
    // the last checks.
    GameCore::save->settings.sounds_enabled = false;
    controller->Show(PanelType::Settings);
    TapOn(ButtonNamed(panel, "Withdraw"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlovikKitInternal::AdsManager::kGdprTimestampKey), 0);
    EXPECT_TRUE(PlovikKitUI::isOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(ShowsOn(panel->soundsToggle));
    EXPECT_TRUE(ShowsOn(panel->musicToggle));
}

TEST_F(SettingsTest, CloseHidesThePanel) {
    controller->Show(PanelType::Settings);
    TapOn(ButtonNamed(panel, "Close"));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
