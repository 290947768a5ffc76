/*
 * Poses a mesh on the CPU, moving each vertex by a weighted blend of up to four bone matrices.
 * BakeMesh expects the mesh's bind poses in the form CurrentBindPoses computes, in the same order
 * as `bones`.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

std::vector<Mat4> SkinnedMeshRenderer::CurrentBindPoses() const {
    std::vector<Mat4> poses;
    const Mat4 toWorld = transform()->localToWorldMatrix();
    // A missing bone still takes an entry, so pose i keeps matching bones[i].
    for (const auto& b : bones) poses.push_back(b ? b->worldToLocalMatrix() * toWorld : Mat4(1.f));
    return poses;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    out.Clear();
    if (!mesh_) return;
    const Mesh& m = *mesh_;
    const auto& weights = m.boneWeights();
    const auto& poses = m.bindposes();
    // Each bone's matrix from the mesh's bind space to this renderer's space now.
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    std::vector<Mat4> skin(bones.size(), Mat4(1.f));
    std::vector<bool> valid(bones.size(), false);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i] || i >= poses.size()) continue;
        // Read right to left: mesh to bone space as bound, bone to world now, world to this
        // renderer. If nothing moved since binding, the product is the identity.
        skin[i] = toLocal * bones[i]->localToWorldMatrix() * poses[i];
        valid[i] = true;
    }
    auto matrixFor = [&](const BoneWeight& w) {
        const int idx[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float wt[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Mat4 sum(0.f);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            if (wt[k] <= 0 || idx[k] < 0 || static_cast<std::size_t>(idx[k]) >= skin.size() ||
                !valid[static_cast<std::size_t>(idx[k])])
                continue;
            sum += skin[static_cast<std::size_t>(idx[k])] * wt[k];
            total += wt[k];
        }
        // Dividing by the total makes up for skipped influences: usable weights 0.5 and 0.25
        // become 2/3 and 1/3, so the vertex isn't pulled towards the origin.
        return total > 0 ? sum * (1.f / total) : Mat4(1.f);
    };
    std::vector<Vec3> verts = m.vertices();
    std::vector<Vec3> norms = m.normals();
    if (weights.size() == verts.size()) {
        for (std::size_t i = 0; i < verts.size(); ++i) {
            const Mat4 s = matrixFor(weights[i]);
            verts[i] = Vec3(s * Vec4(verts[i], 1.f));
            if (i < norms.size()) {
                const Vec3 n = glm::mat3(s) * norms[i];
                // A normal flattened to almost zero length keeps its old value, as normalizing it
                // could give NaN.
                if (glm::length(n) > 1e-12f) norms[i] = glm::normalize(n);
            }
        }
    }
    out.SetName(m.name());
    out.SetVertices(std::move(verts));
    out.SetNormals(std::move(norms));
    out.SetUV(m.uv());
    out.SetColors(m.colors());
    out.SetSubMeshCount(m.subMeshCount());
    for (int s = 0; s < m.subMeshCount(); ++s) out.SetTriangles(m.GetTriangles(s), s);
}

Bounds SkinnedMeshRenderer::localBounds() const { return mesh_ ? mesh_->bounds() : Bounds(); }

}  // namespace engine
