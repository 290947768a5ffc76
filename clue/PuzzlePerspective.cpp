/*
 * Scatters picture tiles in depth, drops them into place and turns the whole group towards the
 * viewer step by step. The set-up records each tile's resting place under the same index as the
 * tile; the landing callback starts the sways from that record, and the last step kills the sways,
 * whose handlers return the tiles to it. Each step works out the group's turn afresh from the
 * start rotation, so the set-up must have run before the steps.
 */
#include "clue/PuzzlePerspective.h"

#include <algorithm>

#include "clue/GridTile.h"
#include "clue/TextureTileGrid.h"
#include "core/GameCore.h"
#include "core/GameTunables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

int PuzzlePerspective::StepCount() { return GameTunables::Get().puzzle_reveal_step_count; }

float PuzzlePerspective::TurnFraction(int step, int stepCount) {
    // With 4 steps the fractions are 0.4375, 0.75, 0.9375 and 1, so the early steps turn the group
    // most.
    const float share = 1.f - static_cast<float>(step) / static_cast<float>(stepCount);
    return 1.f - share * share;
}

Quat PuzzlePerspective::Blend(const Quat& a, const Quat& b, float t) {
    // A quaternion and its negative are the same turn; flipping the sign when the dot product is
    // negative keeps the blend on the shorter arc.
    const Quat to = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(
        Quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
}

void PuzzlePerspective::SetupPuzzle(const TexturePtr& texture, std::int32_t seed) {
    const auto& config = GameTunables::Get();
    Random::InitState(seed);
    const float r = static_cast<float>(config.puzzle_mode_resolution);
    const float depth = config.puzzle_mode_piece_depth * pictureUnit;
    pieces = TextureTileGrid::Build(texture, {r, r}, transform(), true);
    saved_.assign(pieces.size(), {});
    // The depths are drawn one per tile, in order: another draw in this loop would change the
    // depths that a given seed produces.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Transform* tile = pieces[i];
        // Along its own depth axis, in the group's units.
        const Vec3 shift = tile->localRotation() * Vec3(0, 0, Random::Range(-depth, depth));
        tile->SetLocalPosition(tile->localPosition() + shift);
        // Saved after the depth shift and before the lift, so the sways return to the resting
        // place and not to the drop height.
        saved_[i] = {tile->localPosition(), tile->localRotation()};
        const float restY = saved_[i].savedPosition.y;
        Vec3 above = saved_[i].savedPosition;
        above.y += kDropHeight * pictureUnit;
        tile->SetLocalPosition(above);
        const int index = static_cast<int>(i);
        Ref<PuzzlePerspective> self = this;
        tween::LocalMoveY(tile, restY, kDropDuration)
            .SetEase(Ease::OutCubic)
            .SetDelay(kDropStagger * static_cast<float>(i))
            .OnComplete([self, index] {
                if (self) self->StartSway(index);
            });
    }
    // The setting is a percentage: 25 blends a quarter of the way to facing the viewer.
    const float blend = std::clamp(config.puzzle_mode_added_rotation / 100.f, 0.f, 1.f);
    startRotation = Blend(startRotation, Quat(1, 0, 0, 0), blend);
    transform()->SetRotation(startRotation);
    GameCore::SeedRandomFromClock();
}

void PuzzlePerspective::StartSway(int index) {
    if (index < 0 || index >= static_cast<int>(pieces.size())) return;
    Ref<Transform> tile = pieces[static_cast<std::size_t>(index)];
    const Piece place = saved_[static_cast<std::size_t>(index)];
    // Both sways are bound to the tile, so they end with it; killed while the
    // tile lives (the last step), they bring it back to its place.
    tween::ShakePosition(tile.get(), 10, 0.5f * pictureUnit, 0, 0, false, true)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetDelay(Random::Range(0.f, 0.5f))
        .OnKill([tile, place] {
            if (tile) tween::LocalMove(tile.get(), place.savedPosition, 0.2f).SetEase(Ease::InOutSine);
        });
    tween::ShakeRotation(tile.get(), 10, 20, 0, 0, true)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetDelay(Random::Range(0.f, 0.5f))
        .OnKill([tile, place] {
            if (tile) tween::LocalRotateQuaternion(tile.get(), place.savedRotation, 0.2f).SetEase(Ease::InOutSine);
        });
}

void PuzzlePerspective::NextStep() {
    if (currentStep > StepCount()) return;
    SetStep(currentStep);
    ++currentStep;
}

void PuzzlePerspective::SetStep(int step) {
    const int n = StepCount();
    Transform* group = transform();
    tween::RotateQuaternion(group, Blend(startRotation, Quat(1, 0, 0, 0), TurnFraction(step, n)), kTurnDuration)
        .SetEase(Ease::InOutSine);
    if (step == n) {
        for (Transform* tile : pieces) tween::Kill(tile, false);
        tween::BlendableLocalMoveBy(group, {0, 0.15f, 0}, 0.5f);
        // The group rises 0.15 first, then swings 0.25 down and back, so it floats between 0.15
        // above and 0.1 below its place.
        tween::BlendableLocalMoveBy(group, {0, -0.25f, 0}, 1.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDelay(0.5f);
        return;
    }
    const Vec3 centre = group->position();
    for (Transform* tile : pieces) {
        const auto* parts = tile->gameObject()->GetComponent<GridTile>();
        Transform* body = parts ? parts->body.get() : nullptr;
        if (!body) continue;
        const Vec3 away = tile->position() - centre;
        const float length = glm::length(away);
        // A tile on the group's centre has no outward direction, and dividing by its zero length
        // would give invalid numbers.
        if (length <= 0) continue;
        // The push acts on the GridTile's body, since the sway is driving the tile's own position.
        tween::PunchPosition(body, away / length * (kPush * pictureUnit), 0.5f, 0, 1).SetEase(Ease::OutCubic);
    }
}
