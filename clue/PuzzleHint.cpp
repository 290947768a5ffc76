/*
 * Passes the clue's work on to the tile group: configuring hands it the picture and seed after a
 * delay, a hint asks for its next step, and a reveal asks for its last. The light is animated
 * apart from this and runs even when the picture or the group is missing.
 */
#include "clue/PuzzleHint.h"

#include "audio/Sounds.h"
#include "core/HintRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

void PuzzleHint::ConfigureHint(const Answer& answer) {
    ui_sound::Play(&Sounds::modePuzzleAppear);
    const auto* record = dynamic_cast<const TextureHintData*>(&answer);
    if (!record || !puzzle) {
        Log::Error("clue",
                   Str("The puzzle clue has no tile group or was given no picture for \"", answer.answer, "\""));
    } else {
        Ref<PuzzlePerspective> group = puzzle;
        const TexturePtr texture = record->texture;
        const std::int32_t seed = record->seed;
        // Linked to the clue: a clue gone before the set-up leaves nothing behind.
        tween::DelayedCall(kSetupDelay, [group, texture, seed] {
            if (group) group->SetupPuzzle(texture, seed);
        }).SetLink(this);
    }
    if (Image* image = light.get()) {
        Transform* t = image->transform();
        const Vec3 scale = t->localScale();
        // The template's width is read before it is set to 0, so the tween can open the light back
        // to it, done at 0.5 + 0.4 = 0.9 s.
        t->SetLocalScale({0, scale.y, scale.z});
        tween::ScaleX(t, scale.x, 0.4f).SetEase(Ease::OutBack).SetDelay(0.5f);
        Color c = image->color();
        c.a = 1;
        image->SetColor(c);
        tween::Fade(image, 0.5f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
}

void PuzzleHint::NextHint() {
    Hint::NextHint();
    if (puzzle) puzzle->NextStep();
}

void PuzzleHint::QuickReveal() {
    Hint::QuickReveal();
    if (puzzle) puzzle->SetStep(PuzzlePerspective::StepCount());
    ui_sound::Play(&Sounds::revealPuzzle);
}
