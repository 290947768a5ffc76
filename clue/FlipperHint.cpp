/*
 * Passes the record's texture and seed to a PuzzleFlipper and moves it on by steps. SetupPuzzle
 * has to come before the first NextHint, which ConfigureHint calls itself; QuickReveal jumps
 * straight to the flipper's full step count.
 */
#include "clue/FlipperHint.h"

#include "core/HintRecords.h"
#include "engine/core/Log.h"

using namespace engine;

void FlipperHint::ConfigureHint(const Answer& answer) {
    const auto* record = dynamic_cast<const TextureHintData*>(&answer);
    if (!record || !flipper) {
        Log::Error("clue",
                   Str("The flipper clue has no picture grid or was given no picture for \"", answer.answer, "\""));
        return;
    }
    flipper->SetupPuzzle(record->texture, record->seed);
    NextHint();
}

void FlipperHint::NextHint() {
    Hint::NextHint();
    if (flipper) flipper->NextStep();
}

void FlipperHint::QuickReveal() {
    Hint::QuickReveal();
    if (flipper) flipper->SetStep(PuzzleFlipper::StepCount());
}
