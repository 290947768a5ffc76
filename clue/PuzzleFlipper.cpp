/*
 * Builds a grid of tiles turned away from the viewer and turns them round batch by batch. The list
 * of pieces ties the steps together: a step flips random entries and erases them, and the last
 * step flips what is left and empties the list. The set-up must come first, since it fills that
 * list and works out the batch size.
 */
#include "clue/PuzzleFlipper.h"

#include <algorithm>

#include "clue/TextureTileGrid.h"
#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/GameTunables.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

int PuzzleFlipper::StepCount() { return GameTunables::Get().flipper_reveal_step_count; }

void PuzzleFlipper::SetupPuzzle(const TexturePtr& texture, std::int32_t seed) {
    const int n = StepCount();
    Random::InitState(seed);
    const int columns = static_cast<int>(resolution.x), rows = static_cast<int>(resolution.y);
    // The division drops the remainder: 64 tiles in 5 steps gives 12 a step, so four steps turn 48
    // and the last turns 16.
    tilesPerStep = n == 0 ? 0 : columns * rows / n;
    pieces = TextureTileGrid::Build(texture, resolution, transform(), false);
    const Quat faceDown = math::LookRotation(-transform()->forward(), math::Up());
    for (Transform* tile : pieces) tile->SetRotation(faceDown);
    GameCore::SeedRandomFromClock();
}

void PuzzleFlipper::NextStep() {
    if (currentStep > StepCount()) return;
    SetStep(currentStep);
    ++currentStep;
}

void PuzzleFlipper::SetStep(int step) {
    if (step == StepCount()) {
        for (std::size_t i = 0; i < pieces.size(); ++i) FlipTile(pieces[i], static_cast<int>(i));
        pieces.clear();
        return;
    }
    for (int k = 0; k < tilesPerStep && !pieces.empty(); ++k) {
        Transform* tile = CollectionExtensions::RandomElement(pieces);
        FlipTile(tile, k);
        // Erased so that no later step can turn it again, which would put it face-down.
        pieces.erase(std::find(pieces.begin(), pieces.end(), tile));
    }
}

void PuzzleFlipper::FlipTile(Transform* tile, int index) {
    if (!tile) return;
    // A turn about the tile's own up axis, which the face-down set-up keeps
    // on the flipper's vertical; the tween dies with the tile.
    tween::BlendableLocalRotateBy(tile, {0, 180, 0}, kFlipDuration)
        .SetEase(Ease::OutBack)
        .SetDelay(kFlipStagger * static_cast<float>(index));
}
