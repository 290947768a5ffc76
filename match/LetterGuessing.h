// LetterGuessing: one stage of a level. It picks the stage's clue kind and
// answer, puts the clue at its spot, lays out one tile per answer character
// and a board of letter options, takes guesses from the player's taps and
// from the computer opponent (both through SelectOption), passes the turn and
// ends the stage with a point for one side and a StageOutcome. GameMode owns
// the turn clock; StageRules (owned here, one per stage) decides what a guess
// reveals, when the clue steps, what the opponent may pick and what a scored
// stage earns; this class turns those results into tiles, sounds, sequences
// and studio calls.
//
// How the in-level display drives it:
//
//   stage->Setup(studio);   // once, when the level is readied (studio may be null)
//   stage->Initialise();    // every stage: opening, turns, closing...
//   // ...and GameEvents::onStageOutcome(outcome) says when the stage is over.
//
// The opening and closing sequences live in LetterGuessingSequences.cpp, the
// opponent in LetterGuessingBot.cpp, and the calls on the studio stage and on
// the progress display in LetterGuessingStudio.cpp: each of those two is
// optional, so a stage also plays with neither of them in the scene.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Answer.h"
#include "core/PanelType.h"
#include "core/Score.h"
#include "core/StageOutcome.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/tween/Sequence.h"
#include "match/GameMode.h"
#include "match/SlotView.h"
#include "match/StageRules.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class Hint;
class LetterOption;
class Stage;
class UIProgress;
class UISlicedProgress;
class UIPanel;
class UITutorial;
class WavyText;

class LetterGuessing : public GameMode {
public:
    struct AnswerSlot {
        char letter = 0;  // upper case
        SlotView view;
        int at = -1;  // its position in the answer, as the rules know it
    };
    struct OptionEntry {
        char letter = 0;
        engine::Ref<engine::Button> button;
        int id = -1;  // its option on the rules' board
    };
    using Entry = std::shared_ptr<OptionEntry>;

    // The longest wait for the host to take his last tiles at a stage's end.
    static constexpr float kPresenterWaitLimit = 10;
    static constexpr const char* kTurnSuffix = "'S TURN";

    // Set by the scene.
    engine::Template answerTemplate;  // a tile (AnswerTile names its body); a text below it shows the character
    engine::Template optionTemplate;  // a letter button with its LetterOption
    engine::Ref<engine::GameObject> playerTurnObj;
    engine::Ref<engine::GameObject> opponentTurnObj;  // with a text child
    engine::Ref<UISlicedProgress> playerTimeFill;
    engine::Ref<UISlicedProgress> opponentTimeFill;
    engine::Ref<engine::GameObject> block;  // over the options while they are locked
    engine::Ref<engine::GameObject> pause;  // the pause control, shown while turns run
    engine::Ref<engine::Transform> answers;
    engine::Ref<engine::Transform> options;
    engine::Ref<engine::Transform> hintSpot;
    engine::Ref<engine::RectTransform> bottom;  // the options panel
    engine::Ref<engine::RectTransform> top;     // the top display
    engine::Ref<UITutorial> tutorial;
    engine::Ref<WavyText> correctText;
    engine::Ref<UIProgress> progress;

    // Run-time state.
    std::vector<AnswerSlot> hiddenSlots;
    std::vector<Entry> openOptions;
    engine::Ref<Hint> hint;
    const Answer* answer = nullptr;  // a record of the word data (or the built-in one)
    bool tutorialShowing = false;
    bool firstGuessPending = true;
    engine::Ref<Stage> stageRef;
    StageOutcome outcome = StageOutcome::None;
    Score stageEndScores;
    std::vector<engine::Ref<LetterOption>> usedOptions;

    // [SECTION] The stage's operations
    void Setup(Stage* stage);
    void Initialise();
    void Clear() override;
    void StartMode() override;
    void EndMode() override;
    void LoadWords(const WordsData& words) override;
    void OnPlayerChange() override;
    void BotMove() override;
    void StartBlinking() override;
    void StopBlinking() override;
    void Tick() override;

    // One guess, by either side.
    void SelectOption(const Entry& entry);
    void ToggleControl(bool on);
    void ToggleOptions(bool on);
    // Feedback for a tap on the locked board.
    void OnBlock();
    HintMode GetGameType();
    const Answer* GetAnswer();
    // The kind's record at `index` (a negative one: the kind's next record);
    // null, logged, for no clue kind or an empty set.
    static const Answer* GetAnswer(const WordsData& words, HintMode kind, int index);
    std::vector<AnswerSlot*> GetAnswerLetter(char c);
    static int OptionCount(int letters, int alphabetLength);
    // The rules of the stage being played (empty before its tiles are built).
    const StageRules& Rules() const { return rules_; }
    void BuildAnswerSlots(const std::vector<char>& letters, const std::vector<char>& alphabet);
    void AddOptions(const std::vector<char>& playable, const std::vector<char>& alphabet,
                    const std::string& commonLetters, float baseDelay);
    void SetTurnIndicators(bool player, bool opponent);
    // Gives an option another letter, on the board and in the rules (a board
    // laid out in advance, as a reference picture wants it).
    void SetOptionLetter(const Entry& entry, char letter);
    static void RevealLetter(engine::GameObject* tile, int index);

    // Whether a record can make a stage: every playable character gets an
    // option and one at least is left to guess; `why` says what is wrong.
    static bool IsPlayable(const WordsData& words, const Answer& record, std::string* why = nullptr);

    // [SECTION] Opening and closing
    engine::Routine AnimateStart();
    engine::Routine CheckAccessoryOffer();
    engine::Routine RunAccessoryUnlock();
    engine::Routine EndStageSequence();
    engine::Routine RunChestRoom();
    engine::Routine RunSlotMachine();
    void ExplodeOptions();
    bool CheckFirstPlay();
    void DebugCheckAccessory();

    // [SECTION] The computer opponent (its rules are in StageRules)
    using BotView = StageRules::BotView;
    using BotPick = StageRules::BotPick;
    BotView MakeBotView() const;
    void ChooseBotGuess();
    void BasicBotGuess();
    void SmartBotGuess();
    void GuessCorrect(bool force);
    void GuessWrong();
    void GuessRandom();
    bool ShouldMiss();

    // Read-only views for the display and tests.
    bool IsPlayerTurn() const { return isPlayerTurn; }
    int TurnChanges() const { return turnChanges; }
    int BotMoves() const { return botMoves; }
    int BotCorrectStreak() const { return botCorrectStreak; }
    int BotWrongStreak() const { return botWrongStreak; }
    float BotMoveTimer() const { return botMoveTimer; }
    bool IsBlinking() const { return blinking; }
    bool InOpening() const { return opening_; }

    void Awake() override;

protected:
    // A side door for tests of the opponent's rules only.
    void SetStreaks(int correct, int wrong) {
        botCorrectStreak = correct;
        botWrongStreak = wrong;
    }
    void SetBotMoves(int n) { botMoves = n; }

private:
    void ChooseModeAndAnswer();
    void ShowTurn();
    void OnOptionClicked(const std::weak_ptr<OptionEntry>& entry);
    void MarkOption(const Entry& entry, const StageRules::GuessResult& result);
    void RevealMatchingSlots(const std::vector<int>& revealed);
    engine::GameObject* CreateAnswerTile(char c, int index);
    engine::Button* CreateOptionButton(char c);
    // The open entries of the rules' candidate options.
    std::vector<Entry> EntriesFor(const std::vector<int>& ids) const;
    void SelectRandom(const std::vector<Entry>& candidates);
    // Waits for an opened panel's close; an unregistered one ends at once.
    // `afterShow` runs on the panel right after it is shown (the gift box's set-up).
    engine::Routine ShowPanelAndWait(PanelType kind, const char* what, std::function<void(UIPanel&)> afterShow = {});

    // Calls on the studio stage and the progress display (each may be absent).
    void StudioSetup(Stage* stage);  // keeps it in stageRef
    void StudioUpdateScore();
    void StudioGameStart();
    void StudioOnCorrect(const SlotView& slot);
    void StudioOnPlayerChange(bool playerTurn);
    void StudioIndicateTurn(bool player, bool opponent);
    void StudioOnEndLevel(bool playerScored, bool levelEnded);
    bool StudioIsPresenterDone();
    void StudioGameEnd();
    void StudioPlayConfetti();
    void ProgressInit();
    void ProgressShow();
    engine::Sequence ProgressUpdateScore(int score, bool isPlayer, float duration);
    engine::Sequence ProgressTweenToCrown(bool isPlayer);
    void ProgressHide();

    engine::Ref<engine::CanvasGroup> group_;
    bool opening_ = false;
    bool controlsWanted_ = true;
    engine::RoutineHandle openingRoutine_;
    int stageNumber_ = 0;  // counts Initialise calls, so a late turn call finds its own stage
    StageRules rules_;
    StageRules::StageEnd end_;  // what scoring the stage gave, for the closing to show
};
