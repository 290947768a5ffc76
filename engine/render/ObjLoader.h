// ObjLoader: meshes from Wavefront OBJ text (v, vt, vn, f, with o/g/usemtl
// starting a new sub-mesh per material). Faces with more than three corners
// are fanned into triangles; negative indices count back from the end.
// OBJ files are right-handed: x is mirrored on load (and the winding turned)
// so a model keeps its shape in the engine's left-handed space. A missing or
// unreadable file, or one without a single face, is logged and gives null;
// bad lines are logged and skipped.
#pragma once
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

class ObjLoader {
public:
    static MeshPtr Load(const std::string& path);
    // `name` names the mesh and the log lines.
    static MeshPtr Parse(std::string_view text, const std::string& name);
};

}  // namespace engine
