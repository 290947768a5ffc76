/*
 * Keeps OpenGL copies of textures and meshes in maps keyed by the source's address, and draws
 * streamed geometry from buffers it owns. TextureId and MeshFor follow one path: find the entry,
 * throw its objects away if the address now belongs to another source, then upload when the stored
 * version differs. Entries hold weak pointers, so they keep no source alive, and Collect is what
 * frees the objects of sources that are gone. Everything here, the destructor included, needs the
 * OpenGL context to be current.
 */
#include "engine/backend/desktop/GLResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/ui/Texture.h"

namespace engine {

// Records attributes 0 to 3 into the bound vertex array, reading from whichever buffer is bound to
// GL_ARRAY_BUFFER at that moment, so callers bind both first. The slot numbers must agree with the
// names GLShader::Build binds to them.
void SetupVertexLayout() {
    const GLsizei stride = sizeof(GLVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLVertex, color)));
}

// Passing null pixels reserves storage with undefined contents, so the target has to be cleared or
// fully drawn. The filter must be set because OpenGL's default minifying filter expects mipmaps,
// and without them the texture would be incomplete.
void AllocateTargetTexture(unsigned texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Zeroing the names lets MeshFor see that the objects are gone and generate new ones. The version
// and the submesh list are left as they were.
static void DeleteMesh(GLMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    if (m.skinVbo) glDeleteBuffers(1, &m.skinVbo);
    m.vao = m.vbo = m.ibo = m.skinVbo = 0;
}

GLResources::~GLResources() {
    for (auto& [_, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [_, m] : meshes_) DeleteMesh(m.gl);
    if (white_) glDeleteTextures(1, &white_);
    if (streamVao_) {
        glDeleteVertexArrays(1, &streamVao_);
        glDeleteBuffers(1, &streamVbo_);
        glDeleteBuffers(1, &streamIbo_);
    }
    // Slots that were created by growing the list but never drawn still hold zeros, which the
    // glDelete calls ignore.
    for (StreamSlot& slot : slots_) {
        glDeleteVertexArrays(1, &slot.vao);
        glDeleteBuffers(1, &slot.vbo);
        glDeleteBuffers(1, &slot.ibo);
    }
}

static void Upload(unsigned id, const Texture& t) {
    glBindTexture(GL_TEXTURE_2D, id);
    // Our textures keep the top row first; OpenGL wants the bottom row first,
    // so that v = 0 is the bottom of the picture.
    const std::size_t row = static_cast<std::size_t>(t.width()) * 4;
    // Row y is copied from source row height - 1 - y: with a height of 3, row 0 comes from row 2,
    // row 1 stays, and row 2 comes from row 0.
    std::vector<std::uint8_t> flipped(t.pixels().size());
    for (int y = 0; y < t.height(); ++y)
        std::copy_n(t.pixels().data() + row * static_cast<std::size_t>(t.height() - 1 - y), row,
                    flipped.data() + row * static_cast<std::size_t>(y));
    // This setting belongs to the context, not to the texture, so it stays at 1 for later uploads
    // too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const bool point = t.filterMode() == FilterMode::Point;
    const bool mips = t.filterMode() == FilterMode::Trilinear;
    // Has to follow glTexImage2D, since the smaller levels are computed from level 0. The
    // trilinear minifying filter below needs the whole chain.
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point  ? GL_NEAREST
                    : mips ? GL_LINEAR_MIPMAP_LINEAR
                           : GL_LINEAR);
    // Any mode other than Repeat and Mirror ends up clamped.
    const GLint wrap = t.wrapMode() == WrapMode::Repeat   ? GL_REPEAT
                       : t.wrapMode() == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                          : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Returns a texture name that stays the same across version changes, because a new version is
// uploaded into the existing name. Decoded pixels must fill the picture at four bytes each: 4 by 4
// needs 64 bytes, and fewer gives 0. An upload leaves the texture bound on the active unit, while
// a cached hit binds nothing.
unsigned GLResources::TextureId(const std::shared_ptr<Texture>& texture) {
    // (A picture whose pixels wait in its file has them whole once read.)
    if (!texture || texture->width() <= 0 || texture->height() <= 0 ||
        (texture->decoded() &&
         texture->pixels().size() < static_cast<std::size_t>(texture->width()) * texture->height() * 4))
        return 0;
    TexEntry& e = textures_[texture.get()];
    // A new texture can be allocated at the address of a destroyed one. Comparing the weak
    // pointer's owner catches that, where the key alone would return the old picture.
    if (e.source.expired() || e.source.lock() != texture) {
        if (e.id) glDeleteTextures(1, &e.id);
        e = TexEntry{texture, 0, 0};
    }
    if (!e.id) glGenTextures(1, &e.id);
    if (e.version != texture->version()) {
        Upload(e.id, *texture);
        e.version = texture->version();
        // The driver keeps its own copy; a picture from a file can be read again.
        texture->ReleasePixels();
    }
    return e.id;
}

// One opaque white pixel, made on first request. Sampling it yields 1 in each channel, so a shader
// that multiplies texture by tint shows the plain tint.
unsigned GLResources::WhiteTexture() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

// Returns null for a null mesh or one without vertices. The pointer leads into the map entry: it
// survives the insertion of other meshes, but not a Collect that drops this one, so it should not
// be kept across frames.
const GLMesh* GLResources::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->vertexCount() == 0) return nullptr;
    MeshEntry& e = meshes_[mesh.get()];
    if (e.source.expired() || e.source.lock() != mesh) {
        // The entry stores bare OpenGL names and has no destructor to free them, so they must be
        // deleted before the assignment overwrites them.
        if (e.gl.vao) DeleteMesh(e.gl);
        e = MeshEntry{mesh, {}};
    }
    if (e.gl.version == mesh->version()) return &e.gl;
    if (!e.gl.vao) {
        glGenVertexArrays(1, &e.gl.vao);
        glGenBuffers(1, &e.gl.vbo);
        glGenBuffers(1, &e.gl.ibo);
    }
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& uv = mesh->uv();
    const auto& c = mesh->colors();
    std::vector<GLVertex> verts(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        verts[i].pos = v[i];
        // Attribute arrays may be shorter than the positions. With 4 vertices and 2 normals,
        // vertices 2 and 3 get an upward normal; missing uvs become zero and missing colours
        // white, which leaves a multiplied tint unchanged.
        verts[i].normal = i < n.size() ? n[i] : Vec3(0, 1, 0);
        verts[i].uv = i < uv.size() ? uv[i] : Vec2(0);
        verts[i].color = i < c.size() ? Vec4(c[i].r, c[i].g, c[i].b, c[i].a) : Vec4(1);
    }
    std::vector<std::uint32_t> indices;
    // Cleared first, or a changed mesh would add its ranges after the old ones. Submeshes are
    // joined into one index buffer: 6 indices followed by 3 give the ranges (0, 6) and (6, 3).
    e.gl.subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tri = mesh->GetTriangles(s);
        e.gl.subMeshes.emplace_back(static_cast<int>(indices.size()), static_cast<int>(tri.size()));
        indices.insert(indices.end(), tri.begin(), tri.end());
    }
    // The vertex array comes first because the index buffer binding and the attribute pointers
    // below are stored in it.
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GLVertex)), verts.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    SetupVertexLayout();
    // A skinned mesh's bones and weights, for the vertex shader to skin it with.
    const auto& weights = mesh->boneWeights();
    // Skinning data is used only when there is exactly one weight record per vertex; any other
    // count is treated as no weights.
    if (!weights.empty() && weights.size() == v.size()) {
        std::vector<GLSkinVertex> skin(weights.size());
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const BoneWeight& w = weights[i];
            skin[i] = {Vec4(float(w.boneIndex0), float(w.boneIndex1), float(w.boneIndex2), float(w.boneIndex3)),
                       Vec4(w.weight0, w.weight1, w.weight2, w.weight3)};
        }
        if (!e.gl.skinVbo) glGenBuffers(1, &e.gl.skinVbo);
        // Rebinding GL_ARRAY_BUFFER does not disturb attributes 0 to 3, since each pointer
        // remembered the buffer bound when it was set.
        glBindBuffer(GL_ARRAY_BUFFER, e.gl.skinVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(GLSkinVertex)), skin.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(kBonesAttribute);
        glVertexAttribPointer(kBonesAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(GLSkinVertex),
                              reinterpret_cast<void*>(offsetof(GLSkinVertex, bones)));
        glEnableVertexAttribArray(kWeightsAttribute);
        glVertexAttribPointer(kWeightsAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(GLSkinVertex),
                              reinterpret_cast<void*>(offsetof(GLSkinVertex, weights)));
    } else if (e.gl.skinVbo) {
        // The mesh had weights at an earlier upload and has none that fit now. The arrays are
        // switched off while its vertex array is still bound, so that no enabled attribute refers
        // to the deleted buffer.
        glDisableVertexAttribArray(kBonesAttribute);
        glDisableVertexAttribArray(kWeightsAttribute);
        glDeleteBuffers(1, &e.gl.skinVbo);
        e.gl.skinVbo = 0;
    }
    // Unbound so that a later index buffer binding elsewhere cannot replace the one stored in this
    // mesh.
    glBindVertexArray(0);
    e.gl.version = mesh->version();
    ++meshUploads_;
    return &e.gl;
}

// Uploads and draws at once with the current program and state; empty geometry is skipped and not
// counted.
void GLResources::DrawStream(const std::vector<GLVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (!streamVao_) {
        glGenVertexArrays(1, &streamVao_);
        glGenBuffers(1, &streamVbo_);
        glGenBuffers(1, &streamIbo_);
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
        SetupVertexLayout();
    }
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Replacing the whole storage lets the driver keep the old block for draws still in flight.
    // The attribute pointers stay good because they name the buffer, not its storage.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++streamUploads_;
}

void GLResources::DrawCachedStream(std::size_t index, const std::vector<GLVertex>& vertices,
                                   const std::vector<std::uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    // Growing may move the slots, so the reference is taken afterwards. Index 5 on an empty list
    // makes six slots, the first five without OpenGL objects until they are drawn.
    if (index >= slots_.size()) slots_.resize(index + 1);
    StreamSlot& slot = slots_[index];
    if (!slot.vao) {
        glGenVertexArrays(1, &slot.vao);
        glGenBuffers(1, &slot.vbo);
        glGenBuffers(1, &slot.ibo);
        glBindVertexArray(slot.vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.ibo);
        SetupVertexLayout();
    }
    glBindVertexArray(slot.vao);
    // GLVertex is floats only, so equal bytes are equal geometry.
    const bool same = slot.vertices.size() == vertices.size() && slot.indices.size() == indices.size() &&
                      std::memcmp(slot.vertices.data(), vertices.data(), vertices.size() * sizeof(GLVertex)) == 0 &&
                      std::memcmp(slot.indices.data(), indices.data(), indices.size() * sizeof(std::uint32_t)) == 0;
    if (!same) {
        // Only the vertex buffer needs binding: the index buffer came back with the slot's vertex
        // array, so the second upload already goes to the right place.
        glBindBuffer(GL_ARRAY_BUFFER, slot.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GLVertex)), vertices.data(),
                     GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_DYNAMIC_DRAW);
        // This copy is what the next call for the slot is compared with, so it must change
        // together with the buffers.
        slot.vertices = vertices;
        slot.indices = indices;
        ++streamUploads_;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// Deletes the OpenGL objects before erasing the entry that holds their names, and goes on from the
// iterator erase returns. Stream slots are not touched and keep their buffers until the
// destructor.
void GLResources::Collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            DeleteMesh(it->second.gl);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
