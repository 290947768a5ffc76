/*
 * Plays one letter-guessing stage, from choosing the clue kind and answer to scoring the result.
 * Initialise clears the board, picks the record and starts the opening; StartMode then lets the
 * turns run. A tap on an option goes through SelectOption, where rules_ judges it, the tiles and
 * buttons follow, and the base class's Guess keeps or passes the turn. rules_, hiddenSlots and
 * openOptions describe the same board and must stay in step, tied by answer position and option
 * id. EndMode scores the stage once, using outcome as its lock, and raises the closing events.
 */
#include "match/LetterGuessing.h"

#include <algorithm>
#include <cctype>

#include "audio/Sounds.h"
#include "audio/TapticEngine.h"
#include "clue/Hint.h"
#include "core/DebugGameState.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "core/SaveData.h"
#include "core/TransformExtensions.h"
#include "core/UISlicedProgress.h"
#include "core/WavyText.h"
#include "core/WordsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "match/AnswerTile.h"
#include "match/LetterOption.h"
#include "ui/UIBlinker.h"
#include "ui/UISound.h"

using namespace engine;

namespace {

constexpr const char* kLog = "match";

bool Contains(const std::vector<char>& set, char c) { return std::find(set.begin(), set.end(), c) != set.end(); }

const WordsData* Words() {
    GameResources* resources = GameRefs::resources.get();
    return resources ? resources->wordsData.get() : nullptr;
}

// The last resort when no data set gives a playable record.
const TextHintData& BuiltInQuestion() {
    // Built on first use and kept for the program's life, so answer can hold its address from
    // stage to stage.
    static const TextHintData record = [] {
        TextHintData r;
        r.answer = "QUIZ";
        r.text = "What kind of show is this?";
        return r;
    }();
    return record;
}

void SetTileText(GameObject* tile, char c) {
    const std::string text(1, c);
    if (auto* label = tile->GetComponentInChildren<Text>(true)) {
        label->SetText(text);
    } else if (auto* world = tile->GetComponentInChildren<WorldText>(true)) {
        world->SetText(text);
    }
}

void SetOptionText(GameObject* made, char c) {
    // toupper is undefined for most negative values, which a plain char may hold, hence the cast
    // to unsigned char first.
    const std::string text(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (auto* option = made->GetComponent<LetterOption>(); option && option->text) {
        option->text->SetText(text);
    } else if (auto* label = made->GetComponentInChildren<Text>(true)) {
        label->SetText(text);
    }
}

void ShrinkAndHide(GameObject* banner) {
    if (!banner) return;
    // The banner may be destroyed during the quarter second of shrinking, so the end step tests a
    // reference rather than a raw pointer.
    Ref<GameObject> target(banner);
    tween::Scale(banner->transform(), 0.f, 0.25f).SetEase(Ease::InBack).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

}  // namespace

void LetterGuessing::Awake() {
    group_ = gameObject()->GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<CanvasGroup>();
}

// [SECTION] Set-up and a stage's start

void LetterGuessing::Setup(Stage* stage) {
    Clear();
    StudioSetup(stage);
    SetTurnIndicators(false, false);
}

void LetterGuessing::Initialise() {
    isPlayerTurn = true;
    firstGuessPending = true;
    outcome = StageOutcome::None;
    if (correctText) correctText->gameObject()->SetActive(false);
    Clear();
    opening_ = true;
    // A turn banner still waiting from the previous stage compares this number and drops out when
    // it has changed.
    ++stageNumber_;
    // While started is false, this records the wish and lifts the block but leaves the group
    // unresponsive; StartMode calls it again once the turns run.
    ToggleControl(true);
    if (opponentTurnObj && GameCore::save) {
        if (auto* label = opponentTurnObj->GetComponentInChildren<Text>(true))
            label->SetText(Str(GameCore::save->OpponentName(), kTurnSuffix));
    }
    ChooseModeAndAnswer();
    openingRoutine_ = StartCoroutine(AnimateStart());
}

void LetterGuessing::Clear() {
    if (answers) TransformExtensions::DestroyChildren(answers.get());
    if (options) TransformExtensions::DestroyChildren(options.get());
    hiddenSlots.clear();
    openOptions.clear();
    usedOptions.clear();
}

// [SECTION] Clue kind and answer

HintMode LetterGuessing::GetGameType() {
    SaveData& save = *GameCore::save;
    if (save.debug.debugLevels) return save.debug.mode;
    HintMode kind = save.modes.StageKind(save.level, save.stage, GameCore::MaxRounds());
    // The saved sequence may hold a number outside the enum; 0 up to Paintball passes, anything
    // else becomes a question.
    const int value = static_cast<int>(kind);
    if (value < 0 || value > static_cast<int>(HintMode::Paintball)) {
        Log::Warning(kLog, Str("The clue-kind sequence holds ", value,
                               ", which is no clue kind; the stage plays a question"));
        kind = HintMode::Question;
    }
    return kind;
}

const Answer* LetterGuessing::GetAnswer(const WordsData& words, HintMode kind, int index) {
    // A negative index asks for the record after those already played: with a play count of 7,
    // index 7.
    if (index < 0) index = GameCore::save ? GameCore::save->modes.PlayCount(kind) : 0;
    return words.RecordAt(kind, index);
}

const Answer* LetterGuessing::GetAnswer() {
    const WordsData* words = Words();
    if (!words) return nullptr;
    const int start = GameCore::save ? GameCore::save->modes.PlayCount(gameType) : 0;
    const int count = words->GetLevelCount(gameType);
    if (count <= 0) return GetAnswer(*words, gameType, start);  // logs why there is none
    // A record that cannot make a stage is passed over for the next one in
    // the set's order, and counted: the kind's data index then names the
    // record played, and the next stage of the kind starts after it.
    const HintMode kind = gameType;
    const StageRules::RecordPick pick =
        StageRules::PickRecord(*words, kind, start, StageRules::CurrentSettings(),
                               [kind](int index, const Answer& record, const std::string& why) {
                                   Log::Warning(kLog, Str("Skipped ", ToText(kind), " record ", index, " \"",
                                                          record.answer, "\": ", why));
                               });
    // Starting at 4 with records 4 and 5 unusable, record 6 is played and 2 is added to the count.
    // When no record fits, the count stays as it is.
    if (pick.record && GameCore::save) GameCore::save->modes.PassOverRecords(gameType, pick.passedOver);
    return pick.record;
}

bool LetterGuessing::IsPlayable(const WordsData& words, const Answer& record, std::string* why) {
    return StageRules::IsPlayable(words, record, StageRules::CurrentSettings(), why);
}

void LetterGuessing::ChooseModeAndAnswer() {
    const WordsData* words = Words();
    if (!GameCore::save || !words) {
        Log::Error(kLog, "A stage needs the saved game and the word data; none is loaded");
        gameType = HintMode::Question;
        answer = &BuiltInQuestion();
        return;
    }
    // The debug controller's level-debugging list, when on, names this stage's kind and answer entry.
    const std::optional<DebugGameState> debugStage = DebugLevelSource::ForStage(GameCore::save->stage);
    gameType = debugStage ? debugStage->type : GetGameType();
    if (gameType == HintMode::Invalid) {
        Log::Error(kLog, "Game mode generated as invalid!");
        gameType = HintMode::Question;
    }
    if (gameType != HintMode::Question) {
        auto entry = words->hintMap.find(gameType);
        if (entry == words->hintMap.end()) {
            Log::Warning(kLog,
                         Str("The word data maps no clue for ", ToText(gameType), "; the stage plays a question"));
            gameType = HintMode::Question;
        } else if (!Templates::Exists(entry->second.clueTemplate.name)) {
            // Kinds come in one by one; until a kind's clue is built its stages are questions.
            Log::Info(kLog, Str("The ", ToText(gameType), " clue is not built yet; the stage plays a question"));
            gameType = HintMode::Question;
        }
    }
    // The entry number belongs to the debug stage's own kind, so it is dropped when the kind has
    // fallen back to a question, where it would name an unrelated record.
    const bool forcedEntry = debugStage && debugStage->index >= 0 && debugStage->type == gameType;
    // A forced entry is taken as it is, without the playability test and without moving the play
    // count.
    answer = forcedEntry ? GetAnswer(*words, gameType, debugStage->index) : GetAnswer();
    if (!answer && gameType != HintMode::Question) {
        Log::Warning(kLog, Str("No playable ", ToText(gameType), " record; the stage plays a question"));
        gameType = HintMode::Question;
        answer = GetAnswer();
    }
    if (!answer) {
        Log::Error(kLog, "No playable question record; the stage plays the built-in one");
        answer = &BuiltInQuestion();
    }
}

void LetterGuessing::LoadWords(const WordsData& words) {
    // The clue stays null without an answer, and OnPlayerChange tests for that before stepping it.
    hint = answer ? Hint::Create(words, gameType, hintSpot.get(), *answer) : nullptr;
}

// [SECTION] Tiles and options

int LetterGuessing::OptionCount(int letters, int alphabetLength) {
    return StageRules::OptionCount(letters, alphabetLength, StageRules::CurrentSettings().minLetters);
}

GameObject* LetterGuessing::CreateAnswerTile(char c, int index) {
    GameObject* tile = Templates::Instantiate(answerTemplate, answers.get());
    if (!tile) return nullptr;
    SetTileText(tile, c);
    Transform* t = tile->transform();
    t->SetLocalRotation(engine::math::Euler({0, -180, 0}));  // the character faces away until revealed
    t->SetLocalScale({0, 0, 0});
    tween::Scale(t, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(static_cast<float>(index) * 0.05f);
    return tile;
}

void LetterGuessing::BuildAnswerSlots(const std::vector<char>& letters, const std::vector<char>& alphabet) {
    // New rules come first: AddOptions later hands its board to this same object, and rebuilding
    // it afterwards would lose the options.
    rules_ = StageRules(StageRules::CurrentSettings(), letters, alphabet);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        GameObject* tile = CreateAnswerTile(c, static_cast<int>(i));
        if (!tile) {
            // The rules give up a character that has no tile, while i still counts it, so later
            // slots keep their true place in the answer.
            rules_.DropCharacter(static_cast<int>(i));
            continue;
        }
        // For A-B C with only letters in the alphabet, A, B and C are hidden, the dash turns by
        // itself after 0.25 seconds and the space loses its body.
        if (Contains(alphabet, c)) {
            hiddenSlots.push_back({c, SlotView{tile, {}}, static_cast<int>(i)});
        } else if (c == ' ') {
            // A gap: no tile body.
            if (auto* parts = tile->GetComponent<AnswerTile>(); parts && parts->body) parts->body->SetActive(false);
        } else {
            RevealLetter(tile, static_cast<int>(i));
        }
    }
}

void LetterGuessing::RevealLetter(GameObject* tile, int index) {
    if (!tile) return;
    // Turns the tile back from its half turn; the delay grows with the index, so index 2 starts
    // after 0.5 seconds. AnswerTile shows the letter once the front faces the viewer.
    tween::LocalRotateQuaternion(tile->transform(), Quat(1, 0, 0, 0), 1.f)
        .SetEase(Ease::OutBack)
        .SetDelay(static_cast<float>(index) * 0.25f);
}

Button* LetterGuessing::CreateOptionButton(char c) {
    GameObject* made = Templates::Instantiate(optionTemplate, options.get());
    if (!made) return nullptr;
    SetOptionText(made, c);
    auto* button = made->GetComponent<Button>();
    if (!button) button = made->GetComponentInChildren<Button>(true);
    return button;
}

void LetterGuessing::AddOptions(const std::vector<char>& playable, const std::vector<char>& alphabet,
                                const std::string& commonLetters, float baseDelay) {
    const std::vector<char> letters =
        StageRules::BoardLetters(playable, alphabet, commonLetters, StageRules::CurrentSettings());
    std::vector<char> board;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        Button* button = CreateOptionButton(c);
        if (!button) continue;
        auto entry = std::make_shared<OptionEntry>();
        entry->letter = c;
        entry->button = button;
        // The id is the place in board, not in letters: if the second letter gets no button, the
        // third takes id 1, and the rules find it there.
        entry->id = static_cast<int>(board.size());
        board.push_back(c);
        // openOptions owns the entry and the listener only watches it, so a tap on a retired or
        // cleared option finds nothing to lock.
        std::weak_ptr<OptionEntry> weak = entry;
        Ref<LetterGuessing> self(this);
        button->onClick.AddListener([self, weak] {
            if (self) self->OnOptionClicked(weak);
        });
        Transform* t = button->transform();
        t->SetLocalScale({0, 0, 0});
        tween::Scale(t, 1.f, 0.25f).SetEase(Ease::OutBack).SetDelay(static_cast<float>(i) * 0.05f + baseDelay);
        openOptions.push_back(std::move(entry));
    }
    rules_.SetOptions(std::move(board));
}

void LetterGuessing::SetOptionLetter(const Entry& entry, char letter) {
    if (!entry) return;
    // The letter lives in the entry, the rules and the label; all three change here, and the id
    // stays the same.
    entry->letter = letter;
    rules_.SetLetter(entry->id, letter);
    if (Button* button = entry->button.get()) SetOptionText(button->gameObject(), letter);
}

// [SECTION] Guesses

void LetterGuessing::OnOptionClicked(const std::weak_ptr<OptionEntry>& weak) {
    // The player picks only during the player's own turn of a running stage:
    // a tap in the opening would end a stage whose clock has not started.
    if (!started || !isPlayerTurn) return;
    if (Entry entry = weak.lock()) SelectOption(entry);
}

std::vector<LetterGuessing::AnswerSlot*> LetterGuessing::GetAnswerLetter(char c) {
    // The pointers lead into hiddenSlots and hold only until that list next changes, as it does in
    // RevealMatchingSlots.
    std::vector<AnswerSlot*> found;
    for (int at : rules_.Reveals(c))
        for (AnswerSlot& slot : hiddenSlots)
            if (slot.at == at) found.push_back(&slot);
    return found;
}

void LetterGuessing::RevealMatchingSlots(const std::vector<int>& revealed) {
    // Slots leave the list in answer order; the host then takes them in that order.
    std::vector<SlotView> views;
    for (int at : revealed) {
        auto it =
            std::find_if(hiddenSlots.begin(), hiddenSlots.end(), [at](const AnswerSlot& s) { return s.at == at; });
        if (it == hiddenSlots.end()) continue;
        // The view is copied before erase, which invalidates the iterator, and the host is told
        // only after every match has left the list.
        views.push_back(it->view);
        hiddenSlots.erase(it);
    }
    for (const SlotView& view : views) StudioOnCorrect(view);
}

// The caller needs its own copy of the entry, as OnOptionClicked has from lock: erasing shifts
// openOptions, and a reference into that list would then name another option.
void LetterGuessing::MarkOption(const Entry& entry, const StageRules::GuessResult& result) {
    if (result.retired) {
        std::erase(openOptions, entry);
        if (Button* button = entry->button.get()) {
            if (auto* option = button->GetComponent<LetterOption>()) {
                usedOptions.push_back(option);
                option->OnSelection(result.correct);
            }
        }
    }
    // An accepted option that is not retired stays in openOptions, but its button is locked all
    // the same.
    if (Button* button = entry->button.get()) button->SetInteractable(false);
}

void LetterGuessing::SelectOption(const Entry& entry) {
    if (!entry) return;
    const StageRules::GuessResult result = rules_.Guess(entry->id);
    if (!result.accepted) return;
    RevealMatchingSlots(result.revealed);
    MarkOption(entry, result);
    if (result.correct) {
        ui_sound::Play(&Sounds::correct);
        ui_sound::Play(&Sounds::correctTonal);
    } else {
        ui_sound::Play(&Sounds::incrorrect);
    }
    // A correct guess keeps isPlayerTurn, so when it also completes the answer, EndMode below
    // scores the stage for the side that made it.
    Guess(result.correct);
    if (result.firstGuess) {
        firstGuessPending = false;
        GameEvents::onFirstGuess();
    }
    if (result.stageOver) {
        TapticEngine::TriggerSuccess();
        EndMode();
        ToggleControl(false);
    }
}

// [SECTION] Turns

void LetterGuessing::OnPlayerChange() {
    ++turnChanges;
    if (hint && StageRules::ClueStepDue(turnChanges, StageRules::CurrentSettings())) hint->NextHint();
    // The opponent's turn locks the options at once; the player's turn opens them only in
    // ShowTurn, after the delay.
    if (!isPlayerTurn) ToggleControl(false);
    ShrinkAndHide(playerTurnObj.get());
    ShrinkAndHide(opponentTurnObj.get());
    Ref<LetterGuessing> self(this);
    const int stageNumber = stageNumber_;
    // The opponent's timer includes the same delay: with turnDelay at 1 and a random part of 2,
    // the banner is due after 1 second and the guess after 3.
    tween::DelayedCall(StageRules::CurrentSettings().turnDelay, [self, stageNumber] {
        // A stage that ended meanwhile keeps its controls locked; one
        // held by the accessory offer shows the turn all the same.
        if (self && self->stageNumber_ == stageNumber && self->outcome == StageOutcome::None) self->ShowTurn();
    }).SetLink(this);
}

void LetterGuessing::ShowTurn() {
    SetTurnIndicators(isPlayerTurn, !isPlayerTurn);
    StudioOnPlayerChange(isPlayerTurn);
    ToggleControl(isPlayerTurn);
}

void LetterGuessing::SetTurnIndicators(bool player, bool opponent) {
    if (opponentTurnObj) opponentTurnObj->SetActive(opponent);
    if (playerTurnObj) playerTurnObj->SetActive(player);
    StudioIndicateTurn(player, opponent);
}

void LetterGuessing::ToggleControl(bool on) {
    // Taps reach the options only once the turns run; a hold (the accessory
    // offer) applies the last wanted state when the turns go on.
    controlsWanted_ = on;
    if (group_) group_->SetInteractable(on && started);
    ToggleOptions(on);
    if (block) block->SetActive(!on);
}

void LetterGuessing::ToggleOptions(bool on) {
    for (const Entry& entry : openOptions)
        if (Button* button = entry->button.get())
            if (auto* option = button->GetComponent<LetterOption>()) option->Toggle(on);
}

void LetterGuessing::OnBlock() {
    GameObject* banner = opponentTurnObj.get();
    if (!banner || !banner->activeInHierarchy()) return;
    Transform* t = banner->transform();
    // A running shake is not restarted, and a banner already shrinking away is left to finish. The
    // sequence below is found by this test because its target is t.
    if (tween::IsTweening(t)) return;
    tween::NewSequence()
        .Append(tween::PunchPosition(t, {10, 0, 0}, 0.075f, 10, 1))
        .Append(tween::PunchPosition(t, {-10, 0, 0}, 0.075f, 10, 1))
        .SetLoops(2)
        .SetTarget(t)
        .OnStart([] { ui_sound::Play(&Sounds::blockedByOpponentsTurn); });
}

void LetterGuessing::StartMode() {
    // The base sets started and gives the player the turn; the calls below read both, and
    // ToggleControl would keep the group locked without started.
    GameMode::StartMode();
    opening_ = false;
    GameEvents::onModeStarted(gameType);
    if (pause) pause->SetActive(true);
    SetTurnIndicators(isPlayerTurn, !isPlayerTurn);
    StudioGameStart();
    ToggleControl(isPlayerTurn);
}

void LetterGuessing::EndMode() {
    // A stage ends once. The debug "next" also ends one that has not begun its
    // turns: in its opening, or at stage 0 before it was set up.
    if (outcome != StageOutcome::None) {
        Log::Info(kLog, "The stage has ended already; there is nothing to end");
        return;
    }
    if (opening_) {
        // The opening must not start the turns of a stage that is over.
        if (openingRoutine_.IsRunning()) StopCoroutine(openingRoutine_);
        opening_ = false;
    }
    if (gameType == HintMode::Invalid && GameCore::save) gameType = GetGameType();  // the kind it would have played
    if (pause) pause->SetActive(false);
    SetTurnIndicators(false, false);
    // The rules score the stage into the saved game with its rewards; what
    // follows shows them.
    end_ = StageRules::ScoreStage(StageRules::CurrentSettings(), isPlayerTurn, gameType, *GameCore::save);
    GameMode::EndMode();
    GameEvents::onStageEnded();
    stageEndScores = end_.scores;
    StudioUpdateScore();

    // Set before the events below, so a listener that calls EndMode again is turned away by the
    // guard, and a waiting ShowTurn does nothing.
    outcome = end_.outcome;
    if (outcome == StageOutcome::LevelWon)
        GameEvents::onLevelCompleted();
    else if (outcome == StageOutcome::LevelFail)
        GameEvents::onLevelFailed();
    else
        GameEvents::onStageCompleted(isPlayerTurn);
    // The second argument is true when the level is over, won or lost, and false when another
    // stage follows.
    StudioOnEndLevel(isPlayerTurn, outcome == StageOutcome::LevelWon || outcome == StageOutcome::LevelFail);
    StartCoroutine(EndStageSequence());
}

void LetterGuessing::BotMove() {
    // The base must run first: a correct guess then replaces its timer with one free of turnDelay.
    // In the other order, the re-arm would overwrite that shorter wait.
    GameMode::BotMove();
    ChooseBotGuess();
}

// [SECTION] Timer bars

void LetterGuessing::Tick() {
    // After the base step the turn may have passed and the timer been refilled, so the bar is
    // chosen from the new state.
    GameMode::Tick();
    if (!started) return;
    UISlicedProgress* bar = isPlayerTurn ? playerTimeFill.get() : opponentTimeFill.get();
    const float total = GetTurnTime();
    // With 5 of 20 seconds left the bar stands at 0.25; a total of 0 gives an empty bar instead of
    // a division by zero.
    if (bar) bar->SetFill(total > 0 ? timeLeft / total : 0);
}

void LetterGuessing::StartBlinking() {
    GameMode::StartBlinking();
    UISlicedProgress* bar = isPlayerTurn ? playerTimeFill.get() : opponentTimeFill.get();
    if (bar)
        if (auto* blinker = bar->gameObject()->GetComponentInChildren<UIBlinker>(true)) blinker->Blink();
}

void LetterGuessing::StopBlinking() {
    GameMode::StopBlinking();
    // Both bars are stopped because ResetTurnTimers calls this before ChangePlayer flips the turn,
    // and before StartMode gives the turn to the player, so isPlayerTurn may still name the other
    // side.
    for (UISlicedProgress* bar : {playerTimeFill.get(), opponentTimeFill.get()})
        if (bar)
            if (auto* blinker = bar->gameObject()->GetComponentInChildren<UIBlinker>(true)) blinker->Stop();
}
