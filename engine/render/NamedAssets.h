// NamedAssets: the one place where data files find meshes and materials by
// name. A name resolves to what was registered under it; failing that, a mesh
// name to the model file "models/<name>.obj" under assets/ (loaded once) or to
// a built-in shape ("Cube", "Sphere"...), and a material name "Default" to the
// shared default material. An unknown name is logged and gives null.
#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class NamedAssets {
public:
    static void Register(const std::string& name, MeshPtr mesh);
    static void Register(const std::string& name, MaterialPtr material);
    // An empty name is no asset and logs nothing.
    static MeshPtr FindMesh(const std::string& name);
    static MaterialPtr FindMaterial(const std::string& name);
    static void Clear();
};

}  // namespace engine
