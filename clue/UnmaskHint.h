// UnmaskHint: the unmask clue. A flashlight lights a wandering spot of the
// hidden picture; each step widens it and the reveal opens it wide. Leaving,
// it drops up out of view without a sound.
#pragma once
#include "clue/Hint.h"
#include "clue/Unmasker.h"

class UnmaskHint : public Hint {
public:
    // Set by the template.
    engine::Ref<Unmasker> unmasker;

    // `answer` is a SpriteHintData.
    void ConfigureHint(const Answer& answer) override;
    void NextHint() override;
    void QuickReveal() override;
    engine::Routine Hide() override;
};
