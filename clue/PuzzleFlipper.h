// PuzzleFlipper: the flipper clue's grid of picture tiles. Set up face-down;
// each step turns a batch of tiles drawn at random face-up, and the last step
// turns all the rest one after another in grid order. Steps follow the
// stepped clues' pattern: `currentStep` starts at 1 and counts on while it is
// at most N, the remote `flipper_reveal_step_count` read at each use.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace engine {
class Transform;
}

class PuzzleFlipper : public engine::Component {
public:
    static constexpr float kFlipDuration = 0.35f;
    static constexpr float kFlipStagger = 0.075f;

    std::int32_t currentStep = 1;
    std::int32_t tilesPerStep = 0;
    engine::Vec2 resolution{8, 8};  // columns, rows; a scene may set another
    // The tiles still face-down, in the builder's order.
    std::vector<engine::Transform*> pieces;

    // Builds the grid face-down. The record's seed is given to the shared
    // random source around the build and the source re-seeded from the clock
    // after it, so the seed never decides which tiles a step turns.
    void SetupPuzzle(const engine::TexturePtr& texture, std::int32_t seed);
    void NextStep();
    void SetStep(int step);
    // Turns one tile face-up after a delay growing with `index`.
    void FlipTile(engine::Transform* tile, int index);

    static int StepCount();
};
