/*
 * Runs the game scene around the stages: a start-up routine first, then reactions to match events.
 * The start-up is a chain of coroutines that share startupStep, which goes up by 1 as each step
 * finishes so that the next block opens. After that, work arrives through five GameEvents
 * listeners held between OnEnable and OnDisable. The handlers report to analytics, change the game
 * held in GameCore::save, and use uiGameplay or the UI controller to open what comes next.
 */
#include "match/Gameplay.h"

#include "core/GameAnalytics.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameTunables.h"
#include "core/PanelType.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/UIGameCanvas.h"
#include "match/UIGameplay.h"
#include "match/UIGenderSelection.h"
#include "sdk/PlovikKit.h"
#include "ui/Fader.h"
#include "ui/UIController.h"
#include "ui/screens/UILevelCompleted.h"
#include "ui/screens/UIRate.h"

using engine::Log;
using engine::Str;

namespace {
constexpr const char* kLog = "Gameplay";
}

void Gameplay::Awake() {
    // The time scale is global, so a value left from before would carry into this scene; at 0 the
    // turn timers, which count scaled time, would stand still.
    GameCore::SetTimeScale(1);
    GameRefs::levelTrashBin = trashBin;
    engine::FrameRate::SetTarget(60);
    GameCore::LoadGame();  // after a scene reload the game in memory stays
}

void Gameplay::Start() {
    // The cover goes up before the routine starts, because the routine's first step is what fades
    // or clears it.
    if (Fader::Instance) Fader::Instance->SetAlpha(1);
    StartCoroutine(StartupSequence());
}

void Gameplay::OnEnable() {
    // A second subscription would overwrite the stored ids, and the first five listeners could
    // then not be removed.
    if (subscribed_) return;
    subscribed_ = true;
    modeStarted_ = GameEvents::onModeStarted.Add([this](HintMode kind) { OnModeStarted(kind); });
    stageCompleted_ = GameEvents::onStageCompleted.Add([this](bool won) { OnStageCompleted(won); });
    levelCompleted_ = GameEvents::onLevelCompleted.Add([this] { OnLevelCompleted(); });
    levelFailed_ = GameEvents::onLevelFailed.Add([this] { OnLevelFailed(); });
    outcome_ = GameEvents::onStageOutcome.Add([this](StageOutcome o) { OnStageOutcome(o); });
}

void Gameplay::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    GameEvents::onModeStarted.Remove(modeStarted_);
    GameEvents::onStageCompleted.Remove(stageCompleted_);
    GameEvents::onLevelCompleted.Remove(levelCompleted_);
    GameEvents::onLevelFailed.Remove(levelFailed_);
    GameEvents::onStageOutcome.Remove(outcome_);
}

void Gameplay::OnApplicationPause(bool paused) {
    if (paused) GameCore::SaveGame();
}

// ---------------------------------------------------------------------------
// [SECTION] Start-up
// ---------------------------------------------------------------------------

engine::Routine Gameplay::StartupSequence() {
    // Each block tests the step afresh instead of branching once, so one run falls through them
    // all: 0 becomes 1 after the character choice, 1 becomes 2 after a frame, then 3 and finally
    // 4. A start from a later step skips the earlier blocks.
    if (startupDone) co_return;
    if (startupStep == static_cast<int>(StartupStep::Preload)) co_await StartCoroutine(WaitForCharacterSelection());
    if (startupStep == static_cast<int>(StartupStep::Loading)) {
        Log::Info(kLog, "loading...");
        co_await StartCoroutine(WaitOneFrame());
    }
    if (startupStep == static_cast<int>(StartupStep::Setup)) {
        if (GameRefs::gameCanvas) GameRefs::gameCanvas->Setup();
        Log::Info(kLog, "...setup...");
        co_await engine::NextFrame{};
        Advance();
    }
    if (startupStep == static_cast<int>(StartupStep::Ready)) {
        EnterGame();
        startupDone = true;
        Advance();
    }
}

engine::Routine Gameplay::WaitForCharacterSelection() {
    if (GameTunables::Get().character_selection_enabled == 0) {
        if (Fader::Instance) Fader::Instance->FadeIn(0.25f);
        Advance();
        co_return;
    }
    UIController* switcher = GameRefs::uiController.get();
    // A negative characterId means that no character has been chosen yet; without a controller the
    // choice is skipped and the screen just fades in.
    if (GameCore::save->characterId < 0 && switcher) {
        if (auto* selection = switcher->GetPanel<UIGenderSelection>(PanelType::CharacterSelection))
            selection->InitStage();
        switcher->Show(PanelType::CharacterSelection);
        if (Fader::Instance) Fader::Instance->SetAlpha(0);  // the panel brings its own black cover
    } else if (Fader::Instance) {
        Fader::Instance->FadeIn(0.25f);
    }
    while (GameRefs::uiController && GameRefs::uiController->AnyActiveFullscreenUI()) co_await engine::NextFrame{};
    Advance();
}

engine::Routine Gameplay::WaitOneFrame() {
    co_await engine::NextFrame{};
    Advance();
}

void Gameplay::EnterGame() {
    if (!uiGameplay) {
        Log::Error(kLog, "The level driver has no in-level display; nothing starts");
        return;
    }
    uiGameplay->ReadyGame();
    if (GameCore::save->stage > 0) uiGameplay->StartGame();  // a level left unfinished goes on
}

// ---------------------------------------------------------------------------
// [SECTION] Match events
// ---------------------------------------------------------------------------

void Gameplay::OnModeStarted(HintMode kind) {
    SaveData& save = *GameCore::save;
    // With completions at 4 this reports 5, the level now being played.
    GameAnalytics::TrackLevelStarted(save.completions + 1);
    GameAnalytics::Parameters parameters;
    parameters.emplace_back("mode", ToText(kind));
    parameters.emplace_back("played", save.modes.PlayCount(kind));
    GameAnalytics::TrackChunkStarted(GameAnalytics::ChunkName(save.level, save.stage), save.completions + 1,
                                     parameters);
}

void Gameplay::OnStageCompleted(bool playerWon) {
    if (playerWon)
        GameAnalytics::TrackLevelCompleted(GameCore::save->completions);
    else
        GameAnalytics::TrackLevelFailed(GameCore::save->completions);
    Log::Info(kLog, "Stage Completed");
}

void Gameplay::OnLevelCompleted() {
    SaveData& save = *GameCore::save;
    GameAnalytics::TrackLevelCompleted(save.completions);
    save.NextLevel();

    Modes& modes = save.modes;
    const HintMode kind = modes.next_unlock;
    // The countdown runs only for a pending kind that is neither played nor unlocked and still has
    // levels to go.
    if (kind != HintMode::Invalid && !modes.IsPlayed(kind) && !modes.IsUnlocked(kind) && modes.cooldown > 0) {
        const int total = modes.RequiredLevels(kind);
        // The panel is filled before the countdown drops, hence the + 1: with 3 required levels, a
        // cooldown of 3 shows 1 of 3, and a cooldown of 1 shows 3 of 3, after which it reaches 0
        // and the kind unlocks.
        if (UIController* switcher = GameRefs::uiController.get())
            if (auto* panel = switcher->GetPanel<UILevelCompleted>(PanelType::LevelCompleted))
                panel->SetupUnlock(kind, total - modes.cooldown + 1, total);
        modes.cooldown -= 1;
        if (modes.cooldown <= 0) {
            modes.AddUnlocked(kind);
            modes.PickNextUnlock();
        }
    }
    Log::Info(kLog, "Level Completed");
}

void Gameplay::OnLevelFailed() {
    GameAnalytics::TrackLevelFailed(GameCore::save->completions);
    GameCore::save->ResetStage(true);
    Log::Info(kLog, "level Failed");
}

void Gameplay::OnStageOutcome(StageOutcome outcome) {
    switch (outcome) {
        case StageOutcome::StageWon:
            GameCore::ShowInterstitial(kInterstitialPlacement, GameCore::save->completions);
            if (uiGameplay) uiGameplay->LoadStage();  // the advert is not waited for
            break;
        case StageOutcome::LevelWon:
            // The comparison is strict: with rate_popup_level at 3, level 3 goes straight to the
            // completed panel and level 4 tries the prompt first.
            if (GameTunables::Get().rate_popup_level < GameCore::save->level)
                ShowRateThenCompleted();
            else
                ShowLevelCompleted();
            break;
        case StageOutcome::LevelFail:
            if (GameRefs::uiController) GameRefs::uiController->Show(PanelType::LevelFailed);
            break;
        default: Log::Error(kLog, Str("Result was not handled ", ToText(outcome))); break;
    }
}

void Gameplay::ShowLevelCompleted() {
    if (GameRefs::uiController) GameRefs::uiController->Show(PanelType::LevelCompleted);
}

void Gameplay::ShowRateThenCompleted() {
    UIController* switcher = GameRefs::uiController.get();
    // The controller is tested first, so the kit is not asked for a prompt that nothing could
    // show.
    if (switcher && PlovikKit::showCustomRateAppPopup()) {
        engine::Ref<Gameplay> self(this);
        if (UIPanel* rate = switcher->ShowAndReturn(PanelType::Rate)) {
            // The rate panel may close after this driver is gone, so the callback tests a
            // reference instead of using this directly; closing the panel is what opens the
            // completed one.
            rate->onClose = [self] {
                if (self) self->ShowLevelCompleted();
            };
            return;
        }
        // No rate prompt in this scene: the level's panel must still open.
    }
    ShowLevelCompleted();
}
