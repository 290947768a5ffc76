// MeshFilter: the mesh a MeshRenderer on the same object draws.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    bool ReceivesHooks() const override { return false; }

    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh) {
        mesh_ = std::move(mesh);
        own_ = false;
    }
    // This filter's own copy of its mesh, made on first use, so that changing
    // it leaves other users of the shared mesh alone; null when there is none.
    MeshPtr mesh();

private:
    MeshPtr mesh_;
    bool own_ = false;
};

}  // namespace engine
