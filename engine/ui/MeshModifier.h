// IMeshModifier: a component that changes the mesh of the graphic on its
// object after the graphic has built it (colour gradients and the like).
#pragma once
#include "engine/ui/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // rect: the graphic's rect in local space.
    virtual void ModifyMesh(UIMesh& mesh, const Rect& rect) const = 0;
};

}  // namespace engine
