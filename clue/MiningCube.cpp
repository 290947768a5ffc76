/*
 * Hands out the cube's chunks by moving them out of the list, so ownership passes to the caller,
 * and finds a chunk's middle from the pieces that still exist.
 */
#include "clue/MiningCube.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

std::optional<MiningChunk> MiningCube::GetFirstChunk() {
    if (chunks.empty()) return std::nullopt;
    MiningChunk first = std::move(chunks.front());
    chunks.erase(chunks.begin());
    return first;
}

std::optional<MiningChunk> MiningCube::GetRandomChunk() {
    if (chunks.empty()) return std::nullopt;
    // Relies on an exclusive upper bound, since size() is one past the last index.
    const int index = Random::Range(0, static_cast<int>(chunks.size()));
    MiningChunk taken = std::move(chunks[static_cast<std::size_t>(index)]);
    chunks.erase(chunks.begin() + index);
    return taken;
}

Vec3 MiningCube::GetChunkCenter(const MiningChunk& chunk) const {
    Vec3 sum{0};
    int count = 0;
    for (const auto& piece : chunk.pieces)
        if (Rigidbody* body = piece.get()) {
            sum += body->transform()->position();
            ++count;
        }
    // The count is tested first to avoid dividing by zero.
    return count ? sum / static_cast<float>(count) : transform()->position();
}
