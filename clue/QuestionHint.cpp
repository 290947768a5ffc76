/*
 * Types the question out character by character with a key sound, at a rate instead of over a
 * fixed time, so a longer question takes longer.
 */
#include "clue/QuestionHint.h"

#include "audio/Sounds.h"
#include "core/HintRecords.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

void QuestionHint::ConfigureHint(const Answer& answer) {
    ui_sound::Play(&Sounds::modeQuestionAppear);
    Text* label = question.get();
    if (!label) {
        Log::Error("clue", "The question clue has no text to show its question in");
        return;
    }
    // Cleared before the record is checked, so a wrong record leaves an empty label and not the
    // template's text.
    label->SetText("");
    const auto* record = dynamic_cast<const TextHintData*>(&answer);
    if (!record) {
        Log::Error("clue", Str("The question clue was given no question for \"", answer.answer, "\""));
        return;
    }
    // The sound's own minimum delay decides how often a key is heard.
    typing_ =
        tween::TypeText(label, record->text, kCharactersPerSecond).SetSpeedBased().SetEase(Ease::Linear).OnUpdate([] {
            ui_sound::Play(&Sounds::typeSfx);
        });
}
