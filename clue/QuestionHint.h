// QuestionHint: the question clue. It types its quiz question in as soon as
// it is set up (15 characters a second, with the typing sound) and then
// shows it unchanged: steps, the quick reveal and the final reveal leave it
// as it is, and nothing cuts the typing short.
#pragma once
#include "clue/Hint.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class QuestionHint : public Hint {
public:
    static constexpr float kCharactersPerSecond = 15;

    // Set by the template: where the question shows.
    engine::Ref<engine::Text> question;

    // `answer` is a TextHintData; its `text` is the question.
    void ConfigureHint(const Answer& answer) override;

    // The typing tween (stale once the question is fully shown).
    const engine::Tween& typing() const { return typing_; }

private:
    engine::Tween typing_;
};
