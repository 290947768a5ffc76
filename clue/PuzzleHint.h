// PuzzleHint: the puzzle clue. Its tiles are set up 0.8 s after it appears,
// fall in one after another and sway; each step turns them closer to lining
// up, and the reveal aligns them. A light widens in and pulses meanwhile.
#pragma once
#include "clue/Hint.h"
#include "clue/PuzzlePerspective.h"

namespace engine {
class Image;
}

class PuzzleHint : public Hint {
public:
    static constexpr float kSetupDelay = 0.8f;

    // Set by the template.
    engine::Ref<engine::Image> light;
    engine::Ref<PuzzlePerspective> puzzle;

    // `answer` is a TextureHintData.
    void ConfigureHint(const Answer& answer) override;
    void NextHint() override;
    void QuickReveal() override;
};
