/*
 * Clones the shared mesh on the first call, then returns that clone until SetSharedMesh.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

MeshPtr MeshFilter::mesh() {
    if (mesh_ && !own_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        mesh_->SetName(mesh_->name() + " Instance");
        own_ = true;
    }
    return mesh_;
}

}  // namespace engine
