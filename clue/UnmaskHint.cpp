/*
 * Checks the record and passes the picture and each step on to the flashlight component, which
 * keeps all the state of the scene.
 */
#include "clue/UnmaskHint.h"

#include "core/HintRecords.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

using namespace engine;

void UnmaskHint::ConfigureHint(const Answer& answer) {
    const auto* record = dynamic_cast<const SpriteHintData*>(&answer);
    if (!record || !unmasker) {
        Log::Error("clue",
                   Str("The unmask clue has no flashlight or was given no picture for \"", answer.answer, "\""));
        return;
    }
    unmasker->SetupMask(record->sprite);
}

void UnmaskHint::NextHint() {
    Hint::NextHint();
    if (unmasker) unmasker->NextStep();
}

void UnmaskHint::QuickReveal() {
    Hint::QuickReveal();
    // Jumping to the last step takes SetStep straight into its full reveal, however many steps
    // were skipped.
    if (unmasker) unmasker->SetStep(Unmasker::StepCount());
}

Routine UnmaskHint::Hide() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) co_return;
    // The target follows the clue's height: 400 units high means sliding to y 500.
    Tween away = tween::AnchorPosY(rect, 1.25f * rect->rect().height, 0.35f).SetEase(Ease::InBack);
    co_await away.WaitForCompletion();
}
