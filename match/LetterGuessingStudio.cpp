// The stage's calls on the studio stage (stands, host, confetti) and on the
// progress display. Either may be missing from a scene: a stage then still
// plays, turning its own tiles when no host is there to turn them.
#include "audio/Sounds.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "match/LetterGuessing.h"
#include "ui/UISound.h"

using namespace engine;

void LetterGuessing::StudioSetup(Stage*) {}
void LetterGuessing::StudioUpdateScore() {}
void LetterGuessing::StudioGameStart() {}

void LetterGuessing::StudioOnCorrect(const SlotView& slot) {
    // No host: the tile turns at once.
    GameObject* tile = slot.tile.get();
    if (!tile) return;
    std::function<void()> onReveal = slot.onReveal;
    tween::LocalRotateQuaternion(tile->transform(), Quat(1, 0, 0, 0), 1.f)
        .SetEase(Ease::OutBack)
        .OnStart([onReveal] {
            if (onReveal) onReveal();
            ui_sound::Play(&Sounds::revealLetter);
        });
}

void LetterGuessing::StudioOnPlayerChange(bool) {}
void LetterGuessing::StudioIndicateTurn(bool, bool) {}
void LetterGuessing::StudioOnEndLevel(bool, bool) {}
bool LetterGuessing::StudioIsPresenterDone() { return true; }
void LetterGuessing::StudioGameEnd() {}
void LetterGuessing::StudioPlayConfetti() {}

void LetterGuessing::ProgressInit() {}
void LetterGuessing::ProgressShow() {}
Sequence LetterGuessing::ProgressUpdateScore(int, bool, float) { return {}; }
Sequence LetterGuessing::ProgressTweenToCrown(bool) { return {}; }
void LetterGuessing::ProgressHide() {}
