// MeshRenderer: draws the mesh of the MeshFilter on its object, one material
// per sub-mesh.
#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // The filter's mesh, or null when the object has no filter or no mesh.
    MeshPtr mesh() const;
    Bounds localBounds() const override;
};

}  // namespace engine
