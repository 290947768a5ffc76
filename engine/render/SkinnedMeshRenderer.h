// SkinnedMeshRenderer: a mesh whose vertices follow bones. Characters are
// made of primitive parts merged into a few meshes (head, body), each vertex
// tied to a bone of a small hierarchy, so a look is swapped by giving the
// renderer another shared mesh and material array. Bone i of the mesh's
// weights is bones[i]; its bind pose is the bone's world-to-local matrix
// times the renderer's local-to-world matrix when the mesh was made.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const MeshPtr& sharedMesh() const { return mesh_; }
    // Null leaves the part empty (nothing is drawn).
    void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    // Bind poses for the bones as they stand now, relative to this renderer.
    std::vector<Mat4> CurrentBindPoses() const;
    // The skinned mesh as it stands now, in the renderer's own space. A mesh
    // without weights, or a bone that is missing, leaves those vertices as
    // they are.
    void BakeMesh(Mesh& out) const;

    Bounds localBounds() const override;

private:
    MeshPtr mesh_;
};

}  // namespace engine
