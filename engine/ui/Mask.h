// Mask: clips its children to the shape of the graphic on the same object
// (a stencil: a round sprite gives a round window). Pointer hits on the
// children count only inside the mask's rect. The mask graphic itself is
// drawn unless showMaskGraphic is off.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Graphic;

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    Graphic* graphic() const;
};

}  // namespace engine
