// MiningCube: the breaker clue's cube, already cut into pieces that are
// grouped into chunks. The pieces are rigid bodies held in place (kinematic)
// until their chunk is blown off; a chunk taken from the list never returns.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

struct MiningChunk {
    std::vector<engine::Ref<engine::Rigidbody>> pieces;
};

class MiningCube : public engine::Component {
public:
    std::vector<MiningChunk> chunks;

    // Removes and returns the first chunk; none when the list is empty.
    std::optional<MiningChunk> GetFirstChunk();
    // Removes and returns a chunk drawn uniformly from the engine's random
    // generator; none when the list is empty.
    std::optional<MiningChunk> GetRandomChunk();
    // The mean world position of the chunk's pieces (pieces that are gone
    // count for nothing; the cube's own position when none is left).
    engine::Vec3 GetChunkCenter(const MiningChunk& chunk) const;
};
