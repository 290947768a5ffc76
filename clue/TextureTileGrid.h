// TextureTileGrid: cuts a picture into a grid of 3D tiles, each a copy of the
// resources registry's tile template showing its own cell of the picture
// through a property block (so every tile shares the template's material).
// Used by the flipper (plain tiles) and the puzzle (with corner tiles).
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace engine {
class Transform;
}

class TextureTileGrid {
public:
    // Tiles are 100 texels to the scene unit.
    static constexpr float kUnitsPerTexel = 0.01f;

    // `gridSize` is (columns, rows), whole numbers. The tiles go under
    // `parent`, centred on it, at local depth 0.5; the list runs row by row
    // from the bottom row, each row from the left. With `cornerPieces` the
    // four outer corners take the corner tile, turned to their corner. No
    // rows or no columns, no picture or no template: an empty list (the last
    // two logged).
    static std::vector<engine::Transform*> Build(const engine::TexturePtr& texture, engine::Vec2 gridSize,
                                                 engine::Transform* parent, bool cornerPieces);
};
