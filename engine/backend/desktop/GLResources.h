// GLResources: the OpenGL copies of textures and meshes, uploaded on first use
// and again when their version changes, dropped when the source is gone.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class Mesh;

// Interleaved vertex: position, normal, uv, colour.
struct GLVertex {
    Vec3 pos;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

// Per vertex of a skinned mesh: its four bones (as floats) and their weights.
struct GLSkinVertex {
    Vec4 bones;
    Vec4 weights;
};

struct GLMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    unsigned skinVbo = 0;                        // bones and weights, when the mesh has a weight for every vertex
    std::vector<std::pair<int, int>> subMeshes;  // first index, count
    std::uint64_t version = 0;
};

class GLResources {
public:
    ~GLResources();
    // 0 when the texture is null or empty.
    unsigned TextureId(const std::shared_ptr<Texture>& texture);
    unsigned WhiteTexture();
    const GLMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
    // Forget entries whose source went away.
    void Collect();

    // A stream buffer for geometry made each frame (lines, particles, sprites, interface).
    void DrawStream(const std::vector<GLVertex>& vertices, const std::vector<std::uint32_t>& indices);
    // The interface's draws, one slot each in the frame's order: a draw whose
    // geometry is what its slot held last frame is drawn from the buffers as
    // they are, without an upload (a still screen uploads nothing; the
    // software driver keeps every buffer it is handed until the frame is done).
    void DrawCachedStream(std::size_t slot, const std::vector<GLVertex>& vertices,
                          const std::vector<std::uint32_t>& indices);
    // Vertex and index uploads of DrawStream and DrawCachedStream, since start.
    std::uint64_t streamUploads() const { return streamUploads_; }
    // Mesh uploads (a new mesh, or a changed one), since start.
    std::uint64_t meshUploads() const { return meshUploads_; }

private:
    struct TexEntry {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        GLMesh gl;
    };
    std::unordered_map<const Texture*, TexEntry> textures_;
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    unsigned white_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    struct StreamSlot {
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<GLVertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::vector<StreamSlot> slots_;
    std::uint64_t streamUploads_ = 0;
    std::uint64_t meshUploads_ = 0;
};

void SetupVertexLayout();
// Attribute slots of GLSkinVertex (after the four of an instance's matrix).
constexpr unsigned kBonesAttribute = 8, kWeightsAttribute = 9;
// Sizes a texture to draw into (RGBA8, linear, clamped) and leaves it bound.
void AllocateTargetTexture(unsigned texture, int width, int height);

}  // namespace engine
