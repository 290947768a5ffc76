// PuzzlePerspective: the puzzle clue's group of picture tiles. Each tile is
// pushed to a random depth (fixed by the record's seed) and the group starts
// turned away from the viewer, so the tiles don't line up. Each step turns the
// group closer to facing the viewer and pushes the tiles outwards; the last
// step faces it along its depth axis and settles the tiles, so the picture
// reads. Steps follow the stepped clues' pattern with N the remote
// `puzzle_reveal_step_count`.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace engine {
class Transform;
}

class PuzzlePerspective : public engine::Component {
public:
    static constexpr float kDropHeight = 10;
    static constexpr float kDropDuration = 0.35f;
    static constexpr float kDropStagger = 0.01f;
    static constexpr float kTurnDuration = 0.5f;
    // A step's push outwards, for a picture of five units.
    static constexpr float kPush = 1;

    // The scattered orientation; replaced once by the set-up with its blend
    // towards facing the viewer, from which every step then turns.
    engine::Quat startRotation{1, 0, 0, 0};
    std::int32_t currentStep = 1;
    std::vector<engine::Transform*> pieces;
    // The tiles' depth scatter, drop-in height, sway and push are distances
    // in the group's units, which suit pictures about five units (500 texels) wide.
    // A smaller picture sets a smaller unit here, so that its tiles scatter
    // as far for its size and stay over the clue.
    float pictureUnit = 1;

    void SetupPuzzle(const engine::TexturePtr& texture, std::int32_t seed);
    void NextStep();
    void SetStep(int step);

    // A tile's place after its depth shift, and its turn after placement.
    struct Piece {
        engine::Vec3 savedPosition;
        engine::Quat savedRotation;
    };
    const std::vector<Piece>& saved() const { return saved_; }

    static int StepCount();
    // The step's share of the turn towards the viewer: 1 - (1 - step / N)^2.
    static float TurnFraction(int step, int stepCount);
    // The normalised linear blend of two rotations (the shorter way).
    static engine::Quat Blend(const engine::Quat& a, const engine::Quat& b, float t);

private:
    void StartSway(int index);

    std::vector<Piece> saved_;
};
