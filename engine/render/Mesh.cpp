/*
 * Holds a mesh's arrays, whose setters replace them whole and then raise the version through
 * Changed(). Vertices go in before triangles, because SetTriangles checks indices against the
 * vertices present at that moment. Attribute arrays are not checked when set; Validate compares
 * them all later. CombineMeshes builds its result in local arrays and moves it in at the end.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Changed();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Changed();
}
void Mesh::SetUV(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    Changed();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    Changed();
}
void Mesh::SetBindposes(std::vector<Mat4> b) {
    bindposes_ = std::move(b);
    Changed();
}

// Zero or a negative count still leaves one list. Shrinking drops the later sub-meshes with their
// triangles; growing adds empty ones.
void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::max(1, count)));
    Changed();
}

// All checks run before anything is stored, so a refused list changes neither the mesh nor its
// version. A sub-mesh past the end is created: setting number 2 on a mesh with one makes three,
// with number 1 empty.
bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0) {
        Log::Error("Render", Str("Mesh '", name_, "': sub-mesh ", subMesh, " does not exist"));
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Render", Str("Mesh '", name_, "': ", triangles.size(), " indices are not whole triangles"));
        return false;
    }
    for (std::uint32_t i : triangles) {
        if (i >= vertices_.size()) {
            Log::Error("Render", Str("Mesh '", name_, "': index ", i, " is past the ", vertices_.size(), " vertices"));
            return false;
        }
    }
    if (static_cast<std::size_t>(subMesh) >= subMeshes_.size())
        subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    Changed();
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // The result is a reference, so a sub-mesh out of range needs an empty list that outlives the
    // call.
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= subMeshes_.size()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Does not raise the version itself; SetVertices and CombineMeshes do so right after calling it.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vec3 lo = vertices_[0], hi = vertices_[0];
    for (const Vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0));
    for (const auto& s : subMeshes_) {
        for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
            const Vec3& a = vertices_[s[t]];
            // Left unnormalised, because its length is twice the triangle's area and so gives
            // larger faces more pull. Right-angled legs of 2 and 1 add a vector of length 2, legs
            // of 1 and 1 one of length 1.
            const Vec3 face = glm::cross(vertices_[s[t + 1]] - a, vertices_[s[t + 2]] - a);
            for (int k = 0; k < 3; ++k) n[s[t + static_cast<std::size_t>(k)]] += face;
        }
    }
    for (Vec3& v : n) {
        const float len = glm::length(v);
        // A vertex that no triangle uses, or whose faces cancel out, points straight up instead of
        // being divided by zero.
        v = len > 1e-12f ? v / len : Vec3(0, 1, 0);
    }
    normals_ = std::move(n);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    Changed();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    std::vector<Vec3> verts, norms;
    std::vector<Vec2> uvs;
    std::vector<Color> cols;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<std::uint32_t>> subs;
    bool anyUV = false, anyColor = false, anyBone = false;
    // An attribute array is filled for all vertices or for none, so one part with colours makes
    // parts without them supply white.
    for (const auto& p : parts) {
        if (!p.mesh) continue;
        anyUV = anyUV || !p.mesh->uv_.empty();
        anyColor = anyColor || !p.mesh->colors_.empty();
        anyBone = anyBone || p.boneIndex >= 0 || !p.mesh->boneWeights_.empty();
    }
    if (mergeSubMeshes) subs.resize(1);
    for (const auto& p : parts) {
        if (!p.mesh) {
            Log::Warning("Render", Str("Combining into '", name_, "': an instance has no mesh; skipped"));
            continue;
        }
        const Mesh& m = *p.mesh;
        // Indices of this part shift by the vertices already written: after a part of 24, index 0
        // becomes 24.
        const auto base = static_cast<std::uint32_t>(verts.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.transform)));
        for (std::size_t i = 0; i < m.vertices_.size(); ++i) {
            verts.push_back(Vec3(p.transform * Vec4(m.vertices_[i], 1.f)));
            const Vec3 n = i < m.normals_.size() ? normalMatrix * m.normals_[i] : Vec3(0, 1, 0);
            norms.push_back(glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0));
            if (anyUV) uvs.push_back(i < m.uv_.size() ? m.uv_[i] : Vec2(0));
            if (anyColor) cols.push_back(i < m.colors_.size() ? m.colors_[i] : Color::White());
            if (anyBone) {
                // The default puts full weight on bone 0, so setting boneIndex0 alone binds the
                // vertex wholly to that bone. A part with neither index nor weights follows bone
                // 0.
                BoneWeight w;
                if (p.boneIndex >= 0)
                    w.boneIndex0 = p.boneIndex;
                else if (i < m.boneWeights_.size())
                    w = m.boneWeights_[i];
                weights.push_back(w);
            }
        }
        for (int s = 0; s < m.subMeshCount(); ++s) {
            if (p.subMeshIndex >= 0 && s != p.subMeshIndex) continue;
            if (!mergeSubMeshes) subs.emplace_back();
            auto& out = subs.back();
            for (std::uint32_t idx : m.subMeshes_[static_cast<std::size_t>(s)]) out.push_back(base + idx);
        }
    }
    // The old content goes only now, so a part may be this very mesh. Clear empties the bind poses
    // too, so they have to be set after combining.
    Clear();
    vertices_ = std::move(verts);
    normals_ = std::move(norms);
    uv_ = std::move(uvs);
    colors_ = std::move(cols);
    boneWeights_ = std::move(weights);
    if (subs.empty()) subs.resize(1);
    subMeshes_ = std::move(subs);
    RecalculateBounds();
    Changed();
}

// An empty attribute array counts as absent and passes. The first problem found ends the check,
// and reason is written only then.
bool Mesh::Validate(std::string* reason) const {
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    const std::size_t n = vertices_.size();
    if (!normals_.empty() && normals_.size() != n) return fail(Str(normals_.size(), " normals for ", n, " vertices"));
    if (!uv_.empty() && uv_.size() != n) return fail(Str(uv_.size(), " uvs for ", n, " vertices"));
    if (!colors_.empty() && colors_.size() != n) return fail(Str(colors_.size(), " colours for ", n, " vertices"));
    if (!boneWeights_.empty() && boneWeights_.size() != n)
        return fail(Str(boneWeights_.size(), " bone weights for ", n, " vertices"));
    for (const auto& s : subMeshes_) {
        if (s.size() % 3 != 0) return fail("a sub-mesh holds a partial triangle");
        for (std::uint32_t i : s)
            if (i >= n) return fail(Str("index ", i, " is past the ", n, " vertices"));
    }
    return true;
}

}  // namespace engine
