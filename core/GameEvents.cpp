/*
 * Defines the match's shared events and clears them together whenever the engine resets. The
 * events are defined above the hook, so they exist before it is registered.
 */
#include "core/GameEvents.h"

#include "engine/core/Engine.h"

engine::Event<HintMode> GameEvents::onModeStarted;
engine::Event<bool, bool> GameEvents::onLetterGuessed;
engine::Event<> GameEvents::onFirstGuess;
engine::Event<> GameEvents::onStageEnded;
engine::Event<bool> GameEvents::onStageCompleted;
engine::Event<> GameEvents::onLevelCompleted;
engine::Event<> GameEvents::onLevelFailed;
engine::Event<StageOutcome> GameEvents::onStageOutcome;
engine::Event<> GameEvents::onContestantsChanged;
engine::Event<> GameEvents::onPresenterOutfitChanged;
engine::Event<engine::RectTransform*> GameEvents::onKeyReceived;

// Each event has its own line here. One left out would keep its listeners across a reset, and they
// could then be called after their objects are gone.
void GameEvents::Reset() {
    onModeStarted.Clear();
    onLetterGuessed.Clear();
    onFirstGuess.Clear();
    onStageEnded.Clear();
    onStageCompleted.Clear();
    onLevelCompleted.Clear();
    onLevelFailed.Clear();
    onStageOutcome.Clear();
    onContestantsChanged.Clear();
    onPresenterOutfitChanged.Clear();
    onKeyReceived.Clear();
}

namespace {
// Tests start every case from a blank engine; the hub goes blank with it.
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { GameEvents::Reset(); });
}  // namespace
