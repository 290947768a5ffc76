/*
 * Looks the graphic up on each call and keeps no pointer.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::graphic() const { return gameObject()->GetComponent<Graphic>(); }

}  // namespace engine
