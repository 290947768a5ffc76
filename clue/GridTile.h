// GridTile: carried by the tile templates of the picture grids; names the
// body that the puzzle's push moves inside the tile's own place.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GridTile : public engine::Component {
public:
    engine::Ref<engine::Transform> body;  // set on the template
};
