// GameMode: the base of the game modes. It owns whose turn it is, the turn
// timer with its warning blink, the computer opponent's move timer, the turn
// switch after a wrong guess or a time-out, and the opponent's streaks. It
// knows nothing of letters, clues or screens.
//
// Subclassing (the letter-guessing stage is the one subclass):
//   - Implement LoadWords, OnPlayerChange and Clear. GameMode never calls
//     LoadWords or Clear; OnPlayerChange runs after every turn change, once
//     `isPlayerTurn` has flipped and the timers are reset.
//   - StartMode / EndMode: call the base first, then add your own steps
//     (raise onModeStarted, show the pause control...).
//   - BotMove: call the base first (it re-arms the opponent's timer), then
//     choose and play the opponent's guess; that guess may call Guess, which
//     may change the turn while Tick is running: Tick reads the state afresh.
//   - StartBlinking / StopBlinking: call the base (it keeps `blinking`), then
//     make the time bars blink or stop.
//   - Tick: the per-frame step, called from Update while the component is
//     enabled. An override runs the base Tick first, then its own frame work.
//   - Guess(correct) is what a subclass calls after it revealed or rejected a
//     letter; ChangePlayer, GetTurnTime and GetBotMoveTime are meant to be
//     kept as they are.
// The tunables (`player_turn`, `initial_turn_time`, `blinking_turn_time`,
// `bot_turn_min`, `bot_turn_max`, `turn_delay`) are read at every use, through
// StageRules::CurrentSettings(); the timers count scaled game time, so a time
// scale of 0 stops them.
#pragma once
#include "core/HintMode.h"
#include "core/WordsData.h"
#include "engine/core/Component.h"

class GameMode : public engine::Component {
public:
    using HintMode = ::HintMode;

    float TimeLeft() const { return timeLeft; }
    bool Started() const { return started; }
    HintMode GameType() const { return gameType; }

    // Begins a stage with the player on turn; the first turn is the long one.
    virtual void StartMode();
    // Stops the timers.
    virtual void EndMode();
    // Passes the turn.
    virtual void ChangePlayer();
    // The result of one guess by the side on turn: raises onLetterGuessed,
    // then keeps the turn (correct) or passes it (wrong).
    virtual void Guess(bool correct);
    virtual float GetTurnTime();
    // Seconds until the opponent's move: uniform in [bot_turn_min,
    // bot_turn_max], plus turn_delay unless it follows its own correct guess.
    virtual float GetBotMoveTime(bool afterCorrect);
    // The opponent's move timer ran out; the base re-arms it.
    virtual void BotMove();
    virtual void LoadWords(const WordsData& words) = 0;
    virtual void OnPlayerChange() = 0;
    virtual void Clear() = 0;
    virtual void StartBlinking();
    virtual void StopBlinking();
    // The per-frame step; does nothing unless a stage is running.
    virtual void Tick();

    void ResetTurnTimers(bool afterCorrect);
    // Ends the stage at once (the debug tools' next-stage command).
    void DebugNext();

    void Update() override { Tick(); }

protected:
    bool isPlayerTurn = true;
    float timeLeft = 0;
    float botMoveTimer = 0;
    bool started = false;
    HintMode gameType = HintMode::Invalid;
    bool blinking = false;
    int turnChanges = 0;
    float turnTime = 0;
    int botMoves = 0;
    int botCorrectStreak = 0;
    int botWrongStreak = 0;
};
