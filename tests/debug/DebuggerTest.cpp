// The debug controller: when its button shows, its operations on the saved
// game and the match, its keys, and the level-debugging list.
#include <gtest/gtest.h>

#include "core/DebugGameState.h"
#include "core/GameCore.h"
#include "core/RemoteConfig.h"
#include "debug/Debugger.h"
#include "engine/core/Core.h"
#include "engine/core/Input.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "match/GameMode.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::KeyCode;

// A stage that only counts how often it was ended.
class CountingMode : public GameMode {
public:
    int ended = 0;
    void LoadWords(const WordsData&) override {}
    void OnPlayerChange() override {}
    void Clear() override {}
    // Counts the call and then forwards it, so the base class's own ending still runs.
    void EndMode() override {
        ++ended;
        GameMode::EndMode();
    }
};

class DebuggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("DebugTest", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("DebugTest");
    }

    // The button and the flag are assigned before the Step because Start runs in it and decides
    // whether the button shows. Setting them after this returns would be too late for that
    // decision. Without a button the member stays null, and so does the controller's field.
    Debugger* Make(bool debugEnabled = false, bool withButton = true) {
        auto* go = engine::GameObject::Create("Debugger");
        if (withButton) button = engine::GameObject::Create("DebugButton");
        auto* d = go->AddComponent<Debugger>();
        d->debugButton = button;
        d->debugEnabled = debugEnabled;
        runner->Step();  // Start
        return d;
    }

    // Puts the game in its loaded state. A test that skips this runs with no live save, which is
    // the case the early override test needs.
    static void LoadSave() {
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
    }

    // Gives the active scene's handle, not a number of loads, so compare two results for being
    // different and nothing more.
    static int SceneLoads() { return engine::SceneManager::GetActiveScene()->handle(); }

    engine::GameObject* button = nullptr;
};

TEST_F(DebuggerTest, ButtonShowsWhenTheRemoteSwitchOrTheLocalFlagIsOn) {
    struct Case {
        int remote;
        bool local;
        bool shown;
    };
    // Either switch is enough by itself, but the remote one counts as on at exactly 1: the value 2
    // with the local flag off leaves the button hidden.
    for (const Case c : {Case{0, false, false}, Case{1, false, true}, Case{0, true, true}, Case{1, true, true},
                         Case{2, false, false}}) {
        RemoteConfig::OverrideForTests().debug_enabled = c.remote;
        Debugger* d = Make(c.local);
        EXPECT_EQ(button->activeSelf(), c.shown) << c.remote << " " << c.local;
        EXPECT_EQ(d->DebuggingEnabled(), c.shown);
        // Removed at once, so the next case does not start with an earlier controller still alive.
        engine::GameObject::DestroyImmediate(d->gameObject());
    }
}

TEST_F(DebuggerTest, SceneWithoutButtonShowsNothingAndStillTakesKeys) {
    RemoteConfig::OverrideForTests().debug_enabled = 1;
    Debugger* d = Make(false, false);
    EXPECT_TRUE(d->DebuggingEnabled());
    EXPECT_EQ(Debugger::Instance(), d);
}

// PlayerPrefs holds a game that has not been loaded yet. Writing the controller's own record now
// would replace level 12 and 3400 cash before the game had read them, so the override has to
// refuse and must not create a live save either.
TEST_F(DebuggerTest, OverrideBeforeTheGameLoadedLeavesThePlayersSaveAlone) {
    const std::string stored = R"({"level":12,"cash":3400})";
    engine::PlayerPrefs::SetString(GameCore::kSaveKey, stored);
    Debugger* d = Make();
    d->save->cash = 5;
    d->OverrideSave();
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored);
    EXPECT_EQ(GameCore::save, nullptr) << "the later load must still read the player's game";
    EXPECT_TRUE(Logged("the player's saved game is left as it is"));
    d->LoadSave();  // nothing to point at yet: the controller keeps its own record
    EXPECT_EQ(d->save->cash, 5);
}

TEST_F(DebuggerTest, LoadSaveEditsTheLiveSaveAndOverrideWritesIt) {
    LoadSave();
    Debugger* d = Make();
    // From here the controller's save and GameCore::save are the same record, so the cash set
    // through one is read through the other before anything is written.
    d->LoadSave();
    d->save->cash = 777;
    EXPECT_EQ(GameCore::save->cash, 777);
    d->OverrideSave();
    SaveData stored;
    ASSERT_TRUE(engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored));
    EXPECT_EQ(stored.cash, 777);
}

// LoadSave is not called on the controller here, so it still holds a record of its own. The
// override copies that over the live save, taking level 3 to 40, and also writes it to
// PlayerPrefs.
TEST_F(DebuggerTest, OverrideReplacesTheLoadedSaveWithTheControllersRecord) {
    LoadSave();
    GameCore::save->level = 3;
    Debugger* d = Make();
    d->save->level = 40;
    d->save->debug.debugLevels = true;
    d->OverrideSave();
    EXPECT_EQ(GameCore::save->level, 40);
    SaveData stored;
    ASSERT_TRUE(engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored));
    EXPECT_EQ(stored.level, 40);
    EXPECT_TRUE(stored.debug.debugLevels);
}

TEST_F(DebuggerTest, PrevLevelStepsBackOnlyAboveStageZeroAndAlwaysRestarts) {
    LoadSave();
    Debugger* d = Make();
    GameCore::save->stage = 0;
    const int before = SceneLoads();
    d->PrevLevel();
    runner->Step();
    EXPECT_EQ(GameCore::save->stage, 0);
    EXPECT_NE(SceneLoads(), before) << "the level restarts";

    GameCore::save->stage = 2;
    // The Step above replaced the scene the first controller was made in, so the second half works
    // with a new one.
    Debugger* again = Make();
    again->PrevLevel();
    // Checked without a Step: the stage is lowered and the save written inside the call, and only
    // the scene change waits for a frame.
    EXPECT_EQ(GameCore::save->stage, 1);
    SaveData stored;
    ASSERT_TRUE(engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored));
    EXPECT_EQ(stored.stage, 1) << "the restart saves the game";
}

TEST_F(DebuggerTest, NextLevelEndsTheRunningStageThenRestarts) {
    LoadSave();
    Debugger* d = Make();
    auto* mode = engine::GameObject::Create("Stage")->AddComponent<CountingMode>();
    d->gameMode = mode;
    const int before = SceneLoads();
    d->NextLevel();
    // Read before the Step, which shows that the stage is ended within NextLevel itself, ahead of
    // the reload.
    EXPECT_EQ(mode->ended, 1);
    runner->Step();
    EXPECT_NE(SceneLoads(), before);
}

TEST_F(DebuggerTest, AccessoryUnlockIsAskedOfTheStageWhenNoFullScreenPanelIsOpen) {
    Debugger* d = Make();
    int asked = 0;
    d->checkAccessory = [&] { ++asked; };
    d->ShowAccessoryUnlock();
    EXPECT_EQ(asked, 1);
}

TEST_F(DebuggerTest, PrintAllActionsListsEachKeyAndItsFirstTarget) {
    Debugger* d = Make();
    d->PrintAllActions();
    EXPECT_EQ(d->ActionsText(), "");
    d->actions.push_back({KeyCode::N, KeyCode::None, KeyCode::None, {{"NextLevel", {}}, {"Other", {}}}});
    d->actions.push_back({KeyCode::F3, KeyCode::None, KeyCode::None, {}});
    // One line per action, with its key and first target. Other is left out, and an action with no
    // targets keeps its arrow and line break with nothing between them.
    EXPECT_EQ(d->ActionsText(), "N -> NextLevel\nF3 -> \n");
    d->actions.clear();
    d->BindDefaultKeys();
    // Searched for rather than compared whole, so further default bindings and their order are
    // free to change.
    EXPECT_NE(d->ActionsText().find("F4 -> NextLevel\n"), std::string::npos);
    EXPECT_NE(d->ActionsText().find("F10 -> OverrideSave\n"), std::string::npos);
}

TEST_F(DebuggerTest, KeysActOnlyWhileDebuggingIsEnabled) {
    for (const bool enabled : {false, true}) {
        Debugger* d = Make(enabled);
        int presses = 0, holds = 0, chorded = 0;
        // The three key fields are, in order, the key that fires once when pressed, a key that
        // must be held along with it, and a key that fires on every frame it is down.
        // KeyCode::None leaves a field out.
        d->actions.push_back({KeyCode::F4, KeyCode::None, KeyCode::None, {{"Count", [&] { ++presses; }}}});
        d->actions.push_back({KeyCode::None, KeyCode::None, KeyCode::H, {{"Hold", [&] { ++holds; }}}});
        d->actions.push_back({KeyCode::C, KeyCode::LeftShift, KeyCode::None, {{"Chord", [&] { ++chorded; }}}});
        engine::Input::InjectKey(KeyCode::F4, true);
        engine::Input::InjectKey(KeyCode::H, true);
        engine::Input::InjectKey(KeyCode::C, true);
        // Three frames with the keys down give one press and three holds. The keys are released
        // before the next Step, so that frame adds no fourth hold, and the second pass begins with
        // all of them up.
        runner->RunFrames(3);
        engine::Input::InjectKey(KeyCode::F4, false);
        engine::Input::InjectKey(KeyCode::H, false);
        engine::Input::InjectKey(KeyCode::C, false);
        runner->Step();
        EXPECT_EQ(presses, enabled ? 1 : 0) << "once per press";
        EXPECT_EQ(holds, enabled ? 3 : 0) << "every frame held";
        EXPECT_EQ(chorded, 0) << "C without Shift held";
        // The actions capture this pass's counters by reference, so the controller must go before
        // the counters leave scope.
        engine::GameObject::DestroyImmediate(d->gameObject());
    }
}

TEST_F(DebuggerTest, LevelDebuggingListGivesEachStageItsKindAndAnswer) {
    Debugger* d = Make();
    EXPECT_EQ(DebugLevelSource::ForStage(0), std::nullopt) << "off by default";
    d->debugLevels = {{HintMode::Drawing, 2}, {HintMode::Breaker, -1}};
    EXPECT_EQ(DebugLevelSource::ForStage(0), std::nullopt) << "a list alone does nothing";
    d->levelDebugging = true;
    struct Case {
        int stage;
        HintMode kind;
        int index;
    };
    // Stages past the end of the list start over from its beginning: with two entries, stage 2
    // takes entry 2 % 2 = 0 and stage 5 takes entry 5 % 2 = 1. The index -1 is handed on
    // unchanged.
    for (const Case c : {Case{0, HintMode::Drawing, 2}, Case{1, HintMode::Breaker, -1}, Case{2, HintMode::Drawing, 2},
                         Case{5, HintMode::Breaker, -1}}) {
        const auto entry = DebugLevelSource::ForStage(c.stage);
        ASSERT_TRUE(entry) << c.stage;
        EXPECT_EQ(entry->type, c.kind) << c.stage;
        EXPECT_EQ(entry->index, c.index) << c.stage;
    }
    d->debugLevels.clear();
    EXPECT_EQ(DebugLevelSource::ForStage(1), std::nullopt) << "an empty list leaves the normal choice";
    // The lookup is static and goes through the live controller, so destroying it ends the
    // override at once even though levelDebugging was still on.
    engine::GameObject::DestroyImmediate(d->gameObject());
    EXPECT_EQ(DebugLevelSource::ForStage(0), std::nullopt) << "no controller, no override";
}

}  // namespace
