/*
 * Resolves asset names through two tables, one for meshes and one for materials, that live as long
 * as the program. FindMesh fills its table as it goes, so a file is read or a shape built once per
 * name. Failed lookups are not stored, so each one searches and warns again.
 */
#include "engine/render/NamedAssets.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Primitives.h"

namespace engine {

namespace {
struct Tables {
    std::map<std::string, MeshPtr> meshes;
    std::map<std::string, MaterialPtr> materials;
};
// Built on first use, so registering during static initialisation of another file works too.
Tables& tables() {
    static Tables t;
    return t;
}

// Makes a new mesh on each match; FindMesh stores it so that callers share one.
MeshPtr BuiltInShape(const std::string& name) {
    for (auto type : {PrimitiveType::Quad, PrimitiveType::Plane, PrimitiveType::Cube, PrimitiveType::Sphere,
                      PrimitiveType::Cylinder, PrimitiveType::Capsule, PrimitiveType::Cone, PrimitiveType::Torus})
        if (name == Primitives::Name(type)) return Primitives::Create(type);
    return nullptr;
}
}  // namespace

void NamedAssets::Register(const std::string& name, MeshPtr mesh) { tables().meshes[name] = std::move(mesh); }
void NamedAssets::Register(const std::string& name, MaterialPtr material) {
    tables().materials[name] = std::move(material);
}

MeshPtr NamedAssets::FindMesh(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& meshes = tables().meshes;
    if (auto it = meshes.find(name); it != meshes.end()) return it->second;
    MeshPtr mesh;
    const std::string file = "models/" + name + ".obj";
    if (AssetFolder::Exists(file)) mesh = ObjLoader::Load(AssetFolder::PathOf(file));
    // Also reached when the model file exists but fails to load.
    if (!mesh) mesh = BuiltInShape(name);
    if (!mesh) {
        Log::Warning("engine", Str("No mesh named \"", name, "\""));
        return nullptr;
    }
    mesh->SetName(name);  // written back under the name it was found by
    meshes[name] = mesh;  // one copy shared by everyone who asks
    return mesh;
}

MaterialPtr NamedAssets::FindMaterial(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& materials = tables().materials;
    if (auto it = materials.find(name); it != materials.end()) return it->second;
    // Not put in the table, so a material registered as "Default" takes precedence.
    if (name == "Default" || name == Material::Default()->name()) return Material::Default();
    Log::Warning("engine", Str("No material named \"", name, "\""));
    return nullptr;
}

// Meshes and materials already handed out live on through their shared pointers.
void NamedAssets::Clear() { tables() = {}; }

}  // namespace engine
