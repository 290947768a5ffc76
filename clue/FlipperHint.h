// FlipperHint: the flipper clue. The picture stands as a grid of face-down
// tiles; the first batch turns at once, each step turns another, the last
// step (or the reveal) turns the rest. It plays no sound of its own.
#pragma once
#include "clue/Hint.h"
#include "clue/PuzzleFlipper.h"

class FlipperHint : public Hint {
public:
    // Set by the template.
    engine::Ref<PuzzleFlipper> flipper;

    // `answer` is a TextureHintData.
    void ConfigureHint(const Answer& answer) override;
    void NextHint() override;
    void QuickReveal() override;
};
