/*
 * Asks the filter on each call, so a swapped mesh needs no notice; without one, bounds are
 * default.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

MeshPtr MeshRenderer::mesh() const {
    const MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const MeshPtr m = mesh();
    return m ? m->bounds() : Bounds();
}

}  // namespace engine
