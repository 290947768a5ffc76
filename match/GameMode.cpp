#include "match/GameMode.h"

#include "core/GameEvents.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/StageRules.h"

void GameMode::ResetTurnTimers(bool afterCorrect) {
    turnTime = StageRules::CurrentSettings().playerTurn;
    timeLeft = GetTurnTime();
    botMoveTimer = GetBotMoveTime(afterCorrect);
    StopBlinking();
}

void GameMode::StartMode() {
    ResetTurnTimers(false);
    started = true;
    turnChanges = 0;
    botMoves = 0;
    // The first turn of a stage is the long one.
    const float initial = StageRules::CurrentSettings().initialTurnTime;
    turnTime = initial;
    timeLeft = initial;
    isPlayerTurn = true;
    // The opponent's streaks carry over from stage to stage.
}

void GameMode::EndMode() { started = false; }

void GameMode::ChangePlayer() {
    ResetTurnTimers(false);
    isPlayerTurn = !isPlayerTurn;
    OnPlayerChange();
}

void GameMode::Guess(bool correct) {
    GameEvents::onLetterGuessed(isPlayerTurn, correct);
    if (correct) {
        if (!isPlayerTurn) {
            ++botCorrectStreak;
            botWrongStreak = 0;
        }
        // The same side keeps the turn; the opponent moves again without the turn delay.
        ResetTurnTimers(true);
    } else {
        if (!isPlayerTurn) {
            botCorrectStreak = 0;
            ++botWrongStreak;
        }
        ChangePlayer();
    }
}

float GameMode::GetTurnTime() { return turnTime; }

float GameMode::GetBotMoveTime(bool afterCorrect) {
    const StageRules::Settings settings = StageRules::CurrentSettings();
    const float r = engine::Random::Range(settings.botTurnMin, settings.botTurnMax);
    return afterCorrect ? r : r + settings.turnDelay;
}

void GameMode::BotMove() { botMoveTimer = GetBotMoveTime(false); }

void GameMode::StartBlinking() { blinking = true; }

void GameMode::StopBlinking() { blinking = false; }

void GameMode::Tick() {
    if (!started) return;
    const float dt = engine::Time::deltaTime();
    if (!isPlayerTurn) {
        botMoveTimer -= dt;
        // The move may guess and change the turn; what follows reads the state as it then stands.
        if (botMoveTimer <= 0) BotMove();
    }
    // A move that ended the stage stops the clock too.
    if (!started) return;
    timeLeft -= dt;
    if (timeLeft <= 0) {
        ChangePlayer();  // time-out: the turn passes, nothing else is reported
    } else if (!blinking && timeLeft < StageRules::CurrentSettings().blinkingTurnTime) {
        StartBlinking();
    }
}

void GameMode::DebugNext() { EndMode(); }
