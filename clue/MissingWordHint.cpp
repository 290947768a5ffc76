/*
 * Shows a sentence with the answer replaced by underscores, typed out by a tween. ConfigureHint
 * passes the blanks to FormatSentence, which fills in the placeholders and reports stray braces;
 * these bring a warning, but the sentence is still shown.
 */
#include "clue/MissingWordHint.h"

#include "core/HintRecords.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/Utf8.h"

using namespace engine;

// Counts characters, not bytes, so an accented letter stored as one two-byte code point gets one
// underscore.
std::string MissingWordHint::Blanks(std::string_view answer) { return std::string(utf8::Length(answer), '_'); }

std::string MissingWordHint::FormatSentence(std::string_view text, std::string_view blanks, bool* valid) {
    std::string out;
    out.reserve(text.size() + blanks.size());
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Doubled braces are tested before the placeholder, so "{{0}}" comes out as the plain text
        // "{0}". With three blanks, "The {0} barks" becomes "The ___ barks".
        if (c == '{' && next == '{') {
            out += '{';
            i += 2;
        } else if (c == '}' && next == '}') {
            out += '}';
            i += 2;
        } else if (text.substr(i, 3) == "{0}") {
            out += blanks;
            i += 3;
        } else {
            // A lone brace or a placeholder we have no argument for.
            if (c == '{' || c == '}') ok = false;
            out += c;
            ++i;
        }
    }
    if (valid) *valid = ok;
    return out;
}

void MissingWordHint::ConfigureHint(const Answer& answer) {
    Text* label = question.get();
    if (!label) {
        Log::Error("clue", "The missing-word clue has no text to show its sentence in");
        return;
    }
    // Cleared before the record is checked, so the template's own text does not remain when there
    // is no sentence.
    label->SetText("");
    const auto* record = dynamic_cast<const TextHintData*>(&answer);
    if (!record) {
        Log::Error("clue", Str("The missing-word clue was given no sentence for \"", answer.answer, "\""));
        return;
    }
    bool valid = true;
    const std::string sentence = FormatSentence(record->text, Blanks(record->answer), &valid);
    if (!valid)
        Log::Warning("clue", Str("The missing-word sentence of \"", record->answer,
                                 "\" has braces that are neither \"{0}\" nor doubled; they are shown as written"));
    // Being speed-based, the number is a rate and not a duration, so longer sentences take longer.
    typing_ = tween::TypeText(label, sentence, kCharactersPerSecond).SetSpeedBased().SetEase(Ease::Linear);
}
