// The opening and the closing of a stage: timed routines on the stage
// component, so they stop with it.
#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/Sounds.h"
#include "clue/Hint.h"
#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "core/WavyText.h"
#include "core/WordsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "match/LetterGuessing.h"

#include "meta/UIAccessoryUnlock.h"
#include "match/LetterOption.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "ui/UISound.h"
#include "ui/screens/UITutorial.h"

using namespace engine;

namespace {

constexpr const char* kLog = "match";

}  // namespace

// Builds the stage in a fixed order: accessory offer, tiles, options, displays, tutorial, then the
// options panel. StartMode comes last, so turns begin only when everything is in place.
Routine LetterGuessing::AnimateStart() {
    SetTurnIndicators(false, false);
    co_await NextFrame{};
    co_await CheckAccessoryOffer();

    GameResources* resources = GameRefs::resources.get();
    const WordsData* words = resources ? resources->wordsData.get() : nullptr;
    // Leaving here skips StartMode, so without word data or an answer the stage builds no tiles
    // and no turns start.
    if (!words || !answer) {
        Log::Error(kLog, "The stage has no word data to build from");
        co_return;
    }
    LoadWords(*words);
    const std::vector<char> letters = answer->GetAnswerLetters();
    const std::vector<char> alphabet = words->GetLettersFor(*answer);
    BuildAnswerSlots(letters, alphabet);
    // Only characters found in the alphabet get an option, and repeats are kept. For letters B, O,
    // B and a hyphen missing from the alphabet, playable is B, O, B.
    std::vector<char> playable;
    for (char c : letters)
        if (std::find(alphabet.begin(), alphabet.end(), c) != alphabet.end()) playable.push_back(c);
    // The options' base delay grows with the full answer, unplayable characters included: 8
    // letters give 0.4 s.
    AddOptions(playable, alphabet, words->commonLetters, static_cast<float>(letters.size()) * 0.05f);
    ShowTurn();
    StudioUpdateScore();
    ProgressInit();
    if (RectTransform* display = top.get()) {
        display->SetLocalScale({1, 1, 1});  // the last stage's closing shrank it
        display->gameObject()->SetActive(true);
    }

    float delay = 0;
    // CheckFirstPlay stands first because it also records the mode as played, which must happen
    // even when no tutorial is set.
    if (CheckFirstPlay() && tutorial) {
        delay = 0.25f;
        tutorialShowing = true;
        // The tutorial may call back after this stage is destroyed, so the callback holds a
        // checked reference instead of a bare this.
        Ref<LetterGuessing> self(this);
        tutorial->Init(gameType, [self] {
            if (self) self->tutorialShowing = false;
        });
    }
    while (tutorialShowing) co_await NextFrame{};
    if (delay > 0) co_await WaitForSeconds{delay};

    if (bottom) tween::AnchorPosY(bottom.get(), 0, 0.25f).SetEase(Ease::OutBack);
    co_await NextFrame{};
    StartMode();
}

// Not a pure query: the first call for a mode adds it to the played list, so a second call returns
// false. A mode with no required levels is recorded too, but returns false at once.
bool LetterGuessing::CheckFirstPlay() {
    Modes& modes = GameCore::save->modes;
    if (modes.IsPlayed(gameType)) return false;
    modes.played_modes.push_back(gameType);
    return modes.RequiredLevels(gameType) > 0;
}

Routine LetterGuessing::CheckAccessoryOffer() {
    if (GameCore::accessoriesLocked && GameCore::save->cooldowns.AccessoryDue()) {
        co_await RunAccessoryUnlock();
    } else {
        co_await NextFrame{};
    }
}

Routine LetterGuessing::RunAccessoryUnlock() {
    // The earlier value is restored afterwards, so an offer made during the opening, before
    // StartMode, does not start the clock by itself.
    const bool wasStarted = started;
    started = false;  // the clock and the opponent wait
    co_await ShowPanelAndWait(PanelType::AccessoryUnlock, "accessory unlock", [](UIPanel& panel) {
        if (auto* gift = dynamic_cast<UIAccessoryUnlock*>(&panel)) gift->Init();
    });
    // A stage ended meanwhile (the debug "next") stays ended.
    started = wasStarted && outcome == StageOutcome::None;
    // Controls come back only if they were wanted and the stage is running again.
    if (group_) group_->SetInteractable(controlsWanted_ && started);
    co_await WaitForSeconds{0.5f};
}

// Skips the cooldown test that CheckAccessoryOffer makes, but needs a running stage and
// accessories that are still locked.
void LetterGuessing::DebugCheckAccessory() {
    if (started && GameCore::accessoriesLocked) StartCoroutine(RunAccessoryUnlock());
}

Routine LetterGuessing::ShowPanelAndWait(PanelType kind, const char* what, std::function<void(UIPanel&)> afterShow) {
    UIController* switcher = GameRefs::uiController.get();
    UIPanel* panel = switcher ? switcher->GetPanel<UIPanel>(kind) : nullptr;
    if (!panel) {
        // The reward screens come in their own time; until one is there the stage goes on.
        Log::Info(kLog, Str("No ", what, " panel is registered; the stage goes on without it"));
        co_return;
    }
    // The flag is shared because the panel keeps the onClose callback, which can outlive this
    // routine.
    auto done = std::make_shared<bool>(false);
    // Set before Show, so a panel that closes during Show or afterShow is still noticed and the
    // wait ends.
    panel->onClose = [done] { *done = true; };
    panel->Show();
    if (afterShow) afterShow(*panel);
    const Ref<UIPanel> shown(panel);
    // A panel destroyed before it closed (the scene went) ends the wait too. The
    // condition may hold nothing that owns: it reads this frame's locals, which
    // live for as long as it can be tested.
    const bool* flag = done.get();
    const Ref<UIPanel>* open = &shown;
    co_await WaitUntil{[flag, open] { return *flag || !*open; }};
}

// Clears the board for the closing. Options still open explode, the ones already used are killed,
// and a random praise text appears.
void LetterGuessing::ExplodeOptions() {
    ToggleOptions(true);
    for (const Entry& entry : openOptions) {
        Button* button = entry->button.get();
        if (!button) continue;
        // ToggleOptions(true) has just switched the options on, so each button is locked singly to
        // keep taps out while it explodes.
        button->SetInteractable(false);
        if (auto* option = button->GetComponent<LetterOption>()) option->Explode();
        ui_sound::Play(&Sounds::lettersExplosion);
    }
    for (const Ref<LetterOption>& used : usedOptions)
        if (used) used->Kill();
    if (correctText) {
        correctText->gameObject()->SetActive(true);
        correctText->SetupText(CollectionExtensions::RandomElement(StageRules::PraiseTexts()));
    }
    // From here EntriesFor finds nothing, so an opponent's pick could no longer select an option.
    openOptions.clear();
}

Routine LetterGuessing::EndStageSequence() {
    ExplodeOptions();
    co_await EndOfFrame{};

    // Both banners shrink over the same 0.25 s. The opponent's comes second and is the only one
    // awaited, which covers the player's as well.
    for (GameObject* banner : {playerTurnObj.get(), opponentTurnObj.get()}) {
        if (!banner) continue;
        Tween shrink = tween::Scale(banner->transform(), 0.f, 0.25f).SetEase(Ease::InBack);
        if (banner == opponentTurnObj.get()) co_await shrink.WaitForCompletion();
    }

    // The host may still walk to the last tiles; an interrupted walk must not hold the stage.
    const float since = Time::time();
    while (!StudioIsPresenterDone()) {
        if (Time::time() - since >= kPresenterWaitLimit) {
            Log::Warning(kLog, Str("The host has not taken every revealed tile after ", kPresenterWaitLimit,
                                   " s; the stage ends without him"));
            // The tiles he did not reach turn by themselves, so the answer still shows.
            if (Transform* row = answers.get())
                for (int i = 0; i < row->childCount(); ++i) {
                    Transform* tile = row->GetChild(i);
                    // For a rotation, w is the cosine of half the angle, so an unturned tile has
                    // |w| = 1 and one turned by 180 degrees has 0. The inner abs treats w and -w
                    // alike, as both describe the same rotation. The tolerance takes tiles within
                    // about 5 degrees of upright as already revealed.
                    if (std::abs(std::abs(tile->localRotation().w) - 1.f) > 1e-3f) RevealLetter(tile->gameObject(), 0);
                }
            break;
        }
        co_await NextFrame{};
    }
    StudioGameEnd();
    if (Hint* clue = hint.get()) co_await clue->FinalReveal();
    co_await WaitForSeconds{1.5f};

    if (RectTransform* panel = bottom.get()) {
        // Moves the panel down by its own height: one 600 high ends at -600. AnimateStart brings
        // it back to 0.
        Tween slide = tween::AnchorPosY(panel, -panel->rect().height, 0.25f).SetEase(Ease::InBack);
        co_await slide.WaitForCompletion();
    }

    // What the stage earned was granted when it was scored; the closing shows it.
    const StageRules::Rewards rewards = end_.rewards;
    ProgressShow();
    // The side shown is read from isPlayerTurn, here and again for the crown, so the turn must not
    // change during the closing.
    co_await ProgressUpdateScore(end_.shownScore, isPlayerTurn, 0.5f).WaitForCompletion();

    if (rewards.key) co_await WaitForSeconds{1.5f};  // the key won with the score flies in
    if (rewards.crown) co_await ProgressTweenToCrown(isPlayerTurn).WaitForCompletion();
    if (outcome == StageOutcome::LevelWon) StudioPlayConfetti();
    co_await WaitForSeconds{1.25f};

    // The chest room opens while the progress display is still up; the slot machine waits until
    // display and clue are gone.
    if (rewards.chestRoom) co_await RunChestRoom();

    ProgressHide();
    if (RectTransform* display = top.get()) {
        // The tween is not awaited, so its callback checks that the object still exists. Its 0.25
        // s fit within the 0.5 s wait below, and the next AnimateStart restores the scale and
        // activates the display.
        Ref<GameObject> target(display->gameObject());
        tween::Scale(display, 0.f, 0.25f).OnComplete([target] {
            if (target) target->SetActive(false);
        });
    }
    if (Hint* clue = hint.get()) co_await clue->Hide();
    co_await WaitForSeconds{0.5f};

    if (rewards.slotMachine) co_await RunSlotMachine();
    // Sent last, after every panel and animation, because listeners take it as the end of the
    // stage.
    GameEvents::onStageOutcome(outcome);
}

// The half second passes even when no chest room panel is registered.
Routine LetterGuessing::RunChestRoom() {
    co_await ShowPanelAndWait(PanelType::ChestRoom, "chest room");
    co_await WaitForSeconds{0.5f};
}

Routine LetterGuessing::RunSlotMachine() {
    // With every mask unlocked the slot machine is skipped, even if the stage earned it.
    if (GameCore::save->progress.AllMasksUnlocked()) {
        co_await EndOfFrame{};
        co_return;
    }
    co_await ShowPanelAndWait(PanelType::SlotMachine, "slot machine");
    co_await EndOfFrame{};
}
