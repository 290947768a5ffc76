// The stage's calls on the studio stage (stands, host, confetti) and on the
// progress display. Either may be missing from a scene: a stage then still
// plays, turning its own tiles when no host is there to turn them.
#include "audio/Sounds.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "match/LetterGuessing.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "match/UIProgress.h"
#include "ui/UISound.h"

using namespace engine;

void LetterGuessing::StudioSetup(Stage* stage) {
    stageRef = stage;
    if (stage) stage->SetupStand();
}

void LetterGuessing::StudioUpdateScore() {
    if (Stage* stage = stageRef.get()) stage->UpdateScore();
}

void LetterGuessing::StudioGameStart() {
    if (Stage* stage = stageRef.get()) stage->GameStart();
}

void LetterGuessing::StudioOnCorrect(const SlotView& slot) {
    Stage* stage = stageRef.get();
    if (stage && stage->Presenter()) {
        stage->OnCorrect(slot);  // the host walks to the tile and turns it
        return;
    }
    // No host: the tile turns at once.
    GameObject* tile = slot.tile.get();
    if (!tile) return;
    std::function<void()> onReveal = slot.onReveal;
    tween::LocalRotateQuaternion(tile->transform(), Quat(1, 0, 0, 0), 1.f).SetEase(Ease::OutBack).OnStart([onReveal] {
        if (onReveal) onReveal();
        ui_sound::Play(&Sounds::revealLetter);
    });
}

void LetterGuessing::StudioOnPlayerChange(bool playerTurn) {
    if (Stage* stage = stageRef.get()) stage->OnPlayerChange(playerTurn);
}

void LetterGuessing::StudioIndicateTurn(bool player, bool opponent) {
    if (Stage* stage = stageRef.get()) stage->IndicateTurn(player, opponent);
}

void LetterGuessing::StudioOnEndLevel(bool playerScored, bool levelEnded) {
    if (Stage* stage = stageRef.get()) stage->OnEndLevel(playerScored, levelEnded);
}

bool LetterGuessing::StudioIsPresenterDone() {
    Stage* stage = stageRef.get();
    return !stage || !stage->Presenter() || stage->IsPresenterDone();
}

void LetterGuessing::StudioGameEnd() {
    if (Stage* stage = stageRef.get()) stage->GameEnd();
}

void LetterGuessing::StudioPlayConfetti() {
    if (Stage* stage = stageRef.get()) stage->PlayConfetti();
}

void LetterGuessing::ProgressInit() {
    if (UIProgress* display = progress.get()) display->Init();
}

void LetterGuessing::ProgressShow() {
    if (UIProgress* display = progress.get()) display->gameObject()->SetActive(true);
}

Sequence LetterGuessing::ProgressUpdateScore(int score, bool isPlayer, float duration) {
    UIProgress* display = progress.get();
    return display ? display->UpdateScore(score, isPlayer, duration) : Sequence{};
}

Sequence LetterGuessing::ProgressTweenToCrown(bool isPlayer) {
    UIProgress* display = progress.get();
    return display ? display->TweenToCrown(isPlayer) : Sequence{};
}

void LetterGuessing::ProgressHide() {
    if (UIProgress* display = progress.get()) display->Hide();
}
