// StageRules: the rules of one letter-guessing stage as plain data, with no
// scene object, tween or routine in it. It knows the answer's characters, the
// board of letter options, which characters are still hidden and which
// options are still open; it answers a guess with what it revealed and
// whether the stage is over, says when the clue steps, what the opponent may
// pick, which record of a kind can make a stage, and scores a stage into the
// saved game with its rewards and outcome.
// The LetterGuessing component owns one per stage and turns its results into
// tiles, sounds, sequences and studio calls; the turn clock stays in GameMode.
//
//   StageRules rules(StageRules::CurrentSettings(), letters, alphabet);
//   rules.SetOptions(StageRules::BoardLetters(playable, alphabet, common, settings));
//   StageRules::GuessResult r = rules.Guess(option);   // r.revealed, r.stageOver...
//   StageRules::StageEnd end = StageRules::ScoreStage(settings, playerScored, kind, save);
//
// Every tunable comes in through Settings, filled from the remote
// configuration in CurrentSettings() alone.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/HintMode.h"
#include "core/Score.h"
#include "core/StageOutcome.h"

struct Answer;
class GameTunables;
struct SaveData;
class WordsData;

class StageRules {
public:
    // [SECTION] Tunables
    struct Settings {
        // The turn clock (GameMode).
        float playerTurn = 20;
        float initialTurnTime = 60;
        float blinkingTurnTime = 5;
        float botTurnMin = 1;
        float botTurnMax = 2.5f;
        float turnDelay = 1;
        // The board, the clue and the score.
        int hintAfterTurns = 2;
        int minLetters = 15;
        bool uniqueLetters = false;
        int winRequirement = 5;
        bool chestRoomEnabled = true;
        // The opponent.
        int basicLogicLevel = 1;
        float difficulty = 1;
        int maxConsecutiveCorrects = 2;
        int maxConsecutiveWrongs = 0;
        bool lastLetterMistake = true;
        bool alwaysGuessLast = false;

        static Settings FromConfig(const GameTunables& config);
    };
    // The settings of the configuration in effect; read anew at every use.
    static Settings CurrentSettings();
    // The praise captions of a won stage's closing, from the same configuration.
    static const std::vector<std::string>& PraiseTexts();

    // [SECTION] Records and boards
    // The characters of `letters` that are in `alphabet`, in order, with
    // repeats unless `unique`.
    static std::vector<char> Playable(const std::vector<char>& letters, const std::vector<char>& alphabet, bool unique);
    // Options on the board for `letters` playable characters.
    static int OptionCount(int letters, int alphabetLength, int minLetters);
    // The board's letters in their shuffled order: every playable character
    // (once each when unique) and fillers up to OptionCount.
    static std::vector<char> BoardLetters(const std::vector<char>& playable, const std::vector<char>& alphabet,
                                          const std::string& commonLetters, const Settings& settings);
    // Whether a record can make a stage: every playable character gets an
    // option and one at least is left to guess; `why` says what is wrong.
    static bool IsPlayable(const WordsData& words, const Answer& record, const Settings& settings,
                           std::string* why = nullptr);

    // The first record of `kind` from data index `start` on (wrapping) that
    // can make a stage; those before it are passed over, each told to `onSkip`
    // with its index in the set and why. No record when none can.
    struct RecordPick {
        const Answer* record = nullptr;
        int passedOver = 0;
    };
    using SkipFn = std::function<void(int index, const Answer& record, const std::string& why)>;
    static RecordPick PickRecord(const WordsData& words, HintMode kind, int start, const Settings& settings,
                                 const SkipFn& onSkip = {});

    // [SECTION] One stage
    StageRules() = default;
    StageRules(const Settings& settings, std::vector<char> letters, const std::vector<char>& alphabet);
    void SetOptions(std::vector<char> board);
    // Gives an option of the board another letter.
    void SetLetter(int option, char letter);
    // A character the stage could not show is not asked for.
    void DropCharacter(int at);

    // Positions in the answer of the characters still to guess, in answer order.
    const std::vector<int>& Hidden() const { return hidden_; }
    // The answer positions a pick of `letter` reveals now (the leftmost one, or
    // every one when letters are unique).
    std::vector<int> Reveals(char letter) const;
    char Letter(int option) const;
    bool IsOpen(int option) const;
    // The open options, in board order.
    std::vector<int> OpenOptions() const;
    bool IsOver() const { return hidden_.empty(); }

    struct GuessResult {
        bool accepted = false;      // the option was open
        bool correct = false;       // it revealed a character
        std::vector<int> revealed;  // answer positions, in answer order
        bool retired = false;       // the option left the board (every pick but the last)
        bool firstGuess = false;    // the stage's first guess
        bool stageOver = false;     // no character is left to guess
    };
    // One pick by either side.
    GuessResult Guess(int option);

    // Whether the clue steps at this count of turn changes in the stage.
    static bool ClueStepDue(int turnChanges, const Settings& settings);

    // [SECTION] The computer opponent
    // What the smart logic and the miss rule look at.
    struct BotView {
        int hidden = 0;  // hidden characters
        int playerScore = 0;
        int opponentScore = 0;
        int openOptions = 0;
        int answerLength = 0;  // every character of the answer text
        int moves = 0;         // opponent moves made in the stage
        int correctStreak = 0;
        int wrongStreak = 0;
    };
    enum class BotPick { Correct, CorrectForced, Wrong, Random };
    // Whether the opponent plays its smart logic at this level.
    static bool SmartLogic(int level, const Settings& settings);
    // The basic logic: the 1st, 3rd, 5th... move of a stage misses.
    static BotPick BasicPick(int movesMade);
    // The smart logic's rule table, for one uniform draw r in [0, 1].
    static BotPick SmartPick(const BotView& view, float r, const Settings& settings);
    // Whether the smart logic makes its draw (the last-character shortcut does not).
    static bool SmartDraws(const BotView& view, const Settings& settings);
    // The miss rule, for one uniform draw r in [0, 1].
    static bool MissRule(const BotView& view, float r, const Settings& settings);
    // The open options a pick chooses from: those whose letter a hidden
    // character holds (`matching`) or holds not; every open one when none fits.
    std::vector<int> Candidates(bool matching) const;

    // [SECTION] Scoring
    struct Rewards {
        bool key = false;          // a key was added for this stage
        bool crown = false;        // the scorer reached the win requirement
        bool chestRoom = false;    // three keys held with the chest room on
        bool slotMachine = false;  // a won level whose slot machine came due
    };
    struct StageEnd {
        bool playerScored = false;
        StageOutcome outcome = StageOutcome::None;
        Score scores;        // the saved scores after this stage
        int shownScore = 0;  // the scorer's new score
        Rewards rewards;
    };
    // The side on turn wins the stage: scores it into the saved game with its
    // counters and rewards (saved now, so a game left during the closing
    // keeps them) and decides the outcome.
    static StageEnd ScoreStage(const Settings& settings, bool playerScored, HintMode kind, SaveData& save);

private:
    struct Option {
        char letter = 0;
        bool open = true;
    };
    Settings settings_;
    std::vector<char> letters_;
    std::vector<int> hidden_;
    std::vector<Option> options_;
    bool firstGuessPending_ = true;
};
