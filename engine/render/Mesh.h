// Mesh: vertex positions, normals, texture coordinates and colours with one
// triangle list per sub-mesh (one material each), optional bone weights and
// bind poses for skinned parts, and bounds. Shared through std::shared_ptr
// (MeshPtr) between the renderers that show it.
//
// Winding: seen from the side a triangle faces, its corners run clockwise,
// so cross(b - a, c - a) points along the face normal (left-handed space).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Up to four bones per vertex; weights add up to 1.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 1, weight1 = 0, weight2 = 0, weight3 = 0;
    bool operator==(const BoneWeight&) const = default;
};

// One mesh placed into a merged mesh (see CombineMeshes).
struct CombineInstance {
    MeshPtr mesh;
    Mat4 transform{1.f};
    int subMeshIndex = -1;  // -1: every sub-mesh
    int boneIndex = -1;     // >= 0: every vertex follows this bone only
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Mat4>& bindposes() const { return bindposes_; }
    std::size_t vertexCount() const { return vertices_.size(); }

    // Setting vertices recomputes the bounds.
    void SetVertices(std::vector<Vec3> v);
    void SetNormals(std::vector<Vec3> n);
    void SetUV(std::vector<Vec2> uv);
    void SetColors(std::vector<Color> c);
    void SetBoneWeights(std::vector<BoneWeight> w);
    void SetBindposes(std::vector<Mat4> b);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    // Indices that point past the vertices are refused (logged, nothing set).
    bool SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<std::uint32_t> triangles() const;

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    void Clear();

    // Replaces this mesh with the given meshes placed by their matrices; with
    // mergeSubMeshes every triangle ends in one sub-mesh, else each instance
    // keeps its own. Instances that carry a bone index give bone weights.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true);

    // Checks that attribute arrays match the vertex count and that every
    // index is in range; false (with the reason) when not.
    bool Validate(std::string* reason = nullptr) const;

    // Grows on every change, so that a renderer knows when to upload again.
    std::uint64_t version() const { return version_; }

private:
    void Changed() { ++version_; }
    std::string name_;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Mat4> bindposes_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
