// MissingWordHint: the missing-word clue. It types in a sentence in which the
// hidden word stands as one underscore per character of the answer, and then
// shows it unchanged: the blanks are never filled by the clue (the answer
// tiles show the word), and steps and reveals leave the sentence as it is.
// It plays no sound.
#pragma once
#include <string>
#include <string_view>

#include "clue/Hint.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class MissingWordHint : public Hint {
public:
    static constexpr float kCharactersPerSecond = 15;

    // Set by the template: where the sentence shows.
    engine::Ref<engine::Text> question;

    // `answer` is a TextHintData; its `text` holds "{0}" where the word goes.
    void ConfigureHint(const Answer& answer) override;

    // One underscore per character of `answer` (spaces and signs count too).
    static std::string Blanks(std::string_view answer);
    // `text` as a composite format text with `blanks` as argument 0: every
    // "{0}" becomes the blanks, "{{" and "}}" become single braces. Anything
    // else in braces (an undoubled brace, another placeholder) is shown as it
    // is written and clears `valid`; it never fails.
    static std::string FormatSentence(std::string_view text, std::string_view blanks, bool* valid = nullptr);

    // The typing tween (stale once the sentence is fully shown).
    const engine::Tween& typing() const { return typing_; }

private:
    engine::Tween typing_;
};
