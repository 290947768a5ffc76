/*
 * Checks what senders and listeners of the shared GameEvents rely on: a raise with nobody
 * registered is silent, Add and Remove pair up by object and method, and an engine reset clears
 * what is still registered. The events are static, so a registration lasts beyond the test body
 * unless it is removed or reset.
 */
#include "core/GameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

class GameEventsTest : public testing_support::EngineTest {};

struct Listener {
    std::vector<std::string> heard;
    void OnEnable() {
        GameEvents::onStageEnded.Add(this, &Listener::StageEnded);
        GameEvents::onLevelCompleted.Add(this, &Listener::LevelCompleted);
    }
    void OnDisable() {
        GameEvents::onStageEnded.Remove(this, &Listener::StageEnded);
        GameEvents::onLevelCompleted.Remove(this, &Listener::LevelCompleted);
    }
    void StageEnded() { heard.push_back("stage ended"); }
    void LevelCompleted() { heard.push_back("level completed"); }
};

TEST_F(GameEventsTest, RaisingWithoutListenersDoesNothing) {
    GameEvents::onModeStarted.Invoke(HintMode::Question);
    GameEvents::onLetterGuessed.Invoke(true, false);
    GameEvents::onStageOutcome.Invoke(StageOutcome::LevelWon);
    GameEvents::onKeyReceived.Invoke(nullptr);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(GameEventsTest, AListenerEnabledTwiceHearsEachRaiseOnce) {
    Listener l;
    // On, off and on again: if OnDisable left a registration behind, each raise would be heard
    // twice.
    l.OnEnable();
    l.OnDisable();
    l.OnEnable();
    GameEvents::onStageEnded.Invoke();
    GameEvents::onLevelCompleted.Invoke();
    EXPECT_EQ(l.heard, (std::vector<std::string>{"stage ended", "level completed"}));
    l.OnDisable();
    GameEvents::onStageEnded.Invoke();
    EXPECT_EQ(l.heard.size(), 2u);
}

TEST_F(GameEventsTest, AnEngineResetDropsListenersLeftBehind) {
    int calls = 0;
    // Deliberately left without a Remove. The lambda refers to a local variable, so the reset has
    // to drop it.
    GameEvents::onStageCompleted.Add([&](bool) { ++calls; });
    engine::Engine::ResetForTests();
    GameEvents::onStageCompleted.Invoke(true);
    EXPECT_EQ(calls, 0);
}

}  // namespace
