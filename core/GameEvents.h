// GameEvents: the static event hub of the match. Raisers and listeners never
// know each other; listeners subscribe while their object is enabled and
// unsubscribe when it is disabled. Raising an event nobody listens to does
// nothing. The hub lives for the whole process (tests clear it through
// Engine::ResetForTests).
#pragma once
#include "core/HintMode.h"
#include "core/StageOutcome.h"
#include "engine/core/Event.h"

namespace engine {
class RectTransform;
}

class GameEvents {
public:
    // A stage's play started (after the turn state was reset).
    static engine::Event<HintMode> onModeStarted;
    // Every guess: (playerTurn, correct), before the turn changes.
    static engine::Event<bool, bool> onLetterGuessed;
    // After the first guess of a stage has been applied.
    static engine::Event<> onFirstGuess;
    // A stage ended: the winner's score was raised, the scores not yet judged.
    static engine::Event<> onStageEnded;
    // A stage ended and the level goes on: (playerWon).
    static engine::Event<bool> onStageCompleted;
    static engine::Event<> onLevelCompleted;
    static engine::Event<> onLevelFailed;
    // The stage-end sequence finished.
    static engine::Event<StageOutcome> onStageOutcome;
    // The contestants' gender or dress changed.
    static engine::Event<> onContestantsChanged;
    static engine::Event<> onPresenterOutfitChanged;
    // A key bulb was won: its key icon, which then hides.
    static engine::Event<engine::RectTransform*> onKeyReceived;

    // Drops every listener.
    static void Reset();
};
