/*
 * Builds people and their dress from one data asset. The constructor works out each bone's rest
 * pose, gathers the part colours into one palette texture and makes the materials. BuildParts
 * later merges simple shapes into single meshes: skinned and on demand through FindMesh, or
 * unskinned in RegisterTemplates. BuildPerson adds the bones, the renderers and the Character,
 * whose LoadModel fetches its meshes here. Rest poses, bone indices, bind poses and renderer bones
 * all follow the asset's bone order, so it must stay the same in all of them.
 */
#include "people/PeopleLibrary.h"

#include <algorithm>
#include <memory>

#include "core/Accessory.h"
#include "core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "people/Character.h"
#include "ui/Random_Anim_Generator.h"

namespace {

std::unique_ptr<PeopleLibrary>& Instance() {
    static std::unique_ptr<PeopleLibrary> library;
    return library;
}

engine::Vec3 V(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

// Low-poly shapes: the people are small on screen and skinned on the CPU.
engine::MeshPtr Shape(const std::string& shape) {
    // Outlives Unload, since it is not part of the library. An unknown shape is stored as null
    // too, and BuildParts logs and skips each part that uses it.
    static std::map<std::string, engine::MeshPtr> cache;
    auto it = cache.find(shape);
    if (it != cache.end()) return it->second;
    engine::MeshPtr mesh;
    if (shape == "cube")
        mesh = engine::Primitives::Cube();
    else if (shape == "sphere")
        mesh = engine::Primitives::Sphere(14, 10);
    else if (shape == "cylinder")
        mesh = engine::Primitives::Cylinder(14);
    else if (shape == "capsule")
        mesh = engine::Primitives::Capsule(12, 4);
    else if (shape == "cone")
        mesh = engine::Primitives::Cone(12);
    else if (shape == "torus")
        mesh = engine::Primitives::Torus(0.15f, 16, 8);
    cache[shape] = mesh;
    return mesh;
}

}  // namespace

PeopleLibrary& PeopleLibrary::Get() {
    auto& library = Instance();
    if (!library) library.reset(new PeopleLibrary());
    return *library;
}

// References from Get end here, and the next Get reads the asset again. Meshes are shared
// pointers, so those still in use live on.
void PeopleLibrary::Unload() { Instance().reset(); }

PeopleLibrary::PeopleLibrary() {
    DataAsset::Read(kFile, data_);
    // Rest pose: every bone relative to the person's object.
    rest_.resize(data_.bones.size(), engine::Mat4(1.f));
    for (std::size_t i = 0; i < data_.bones.size(); ++i) {
        const PersonBone& b = data_.bones[i];
        engine::Mat4 local = glm::translate(engine::Mat4(1.f), V(b.position));
        const int parent = BoneIndex(b.parent);
        if (!b.parent.empty() && (parent < 0 || parent >= static_cast<int>(i)))
            engine::Log::Error("match", engine::Str("Bone ", b.name, " names an unknown parent ", b.parent));
        // A parent must come before its children, as its rest matrix has to be finished by now; a
        // bone with a later parent counts as a root. Bones rest without rotation, so offsets add
        // up: 1 up under a parent resting at 2 up gives 3.
        rest_[i] =
            parent >= 0 && parent < static_cast<int>(i) ? rest_[static_cast<std::size_t>(parent)] * local : local;
    }
    // One palette texel per colour, in a one-pixel-high strip, so every part
    // of every person samples its own colour from one texture.
    auto add = [this](const std::vector<PersonPart>& parts) {
        for (const PersonPart& p : parts)
            if (std::find(colors_.begin(), colors_.end(), p.color) == colors_.end()) colors_.push_back(p.color);
    };
    // Both lists are gathered before the texture is made, because each U from PaletteU depends on
    // the final number of colours.
    for (const PersonMesh& m : data_.meshes) add(m.parts);
    for (const PersonTemplate& t : data_.templates) add(t.parts);
    // One white entry keeps the texture a pixel wide and the division in PaletteU valid when the
    // asset has no parts.
    if (colors_.empty()) colors_.push_back({1, 1, 1, 1});
    palette_ = std::make_shared<engine::Texture>("PeoplePalette", static_cast<int>(colors_.size()), 1);
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        const auto& c = colors_[i];
        palette_->SetPixel(static_cast<int>(i), 0, engine::Color(c[0], c[1], c[2], c[3]));
    }
    palette_->SetFilterMode(engine::FilterMode::Point);
    for (const PersonMaterial& m : data_.materials) {
        auto material = engine::Material::Create(m.shader, m.name);
        material->SetColor(engine::Color(m.color[0], m.color[1], m.color[2], m.color[3]));
        material->SetMainTexture(palette_);
        materials_[m.name] = material;
    }
    dressMaterial_ = engine::Material::Create("Studio/Tinted", "Dress");
    dressMaterial_->SetMainTexture(palette_);
}

int PeopleLibrary::BoneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < data_.bones.size(); ++i)
        if (data_.bones[i].name == name) return static_cast<int>(i);
    return -1;
}

float PeopleLibrary::PaletteU(const std::array<float, 4>& color) const {
    const auto it = std::find(colors_.begin(), colors_.end(), color);
    const auto index = it == colors_.end() ? 0 : it - colors_.begin();
    // The centre of the colour's texel: the second of 4 colours gives (1 + 0.5) / 4 = 0.375. A
    // colour not in the palette takes the first texel.
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(colors_.size());
}

engine::MeshPtr PeopleLibrary::BuildParts(const std::string& name, const std::vector<PersonPart>& parts, bool skinned) {
    std::vector<engine::Vec3> vertices, normals;
    std::vector<engine::Vec2> uv;
    std::vector<engine::BoneWeight> weights;
    std::vector<std::uint32_t> triangles;
    for (const PersonPart& p : parts) {
        engine::MeshPtr shape = Shape(p.shape);
        if (!shape) {
            engine::Log::Error("match", engine::Str("Part of ", name, " has an unknown shape '", p.shape, "'"));
            continue;
        }
        int bone = -1;
        engine::Mat4 place = glm::translate(engine::Mat4(1.f), V(p.pos)) *
                             glm::mat4_cast(engine::math::Euler(V(p.rot))) * glm::scale(engine::Mat4(1.f), V(p.scale));
        if (skinned) {
            bone = BoneIndex(p.bone);
            if (bone < 0) {
                engine::Log::Error("match", engine::Str("Part of ", name, " names an unknown bone '", p.bone, "'"));
                continue;
            }
            // Moves the part from its bone's space into the person's. The bind poses below are the
            // inverse of the same rest matrices, so an unmoved skeleton leaves each vertex where
            // it is placed here.
            place = rest_[static_cast<std::size_t>(bone)] * place;
        }
        // Under uneven scale the plain matrix would tilt normals off the surface, so the inverse
        // transpose is used; it needs a scale without zeros.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(place)));
        // Each shape numbers its vertices from zero; after 24 vertices from earlier parts, its
        // index 3 becomes 27.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float u = PaletteU(p.color);
        for (std::size_t k = 0; k < shape->vertexCount(); ++k) {
            vertices.push_back(engine::Vec3(place * engine::Vec4(shape->vertices()[k], 1.f)));
            normals.push_back(glm::normalize(normalMatrix * shape->normals()[k]));
            uv.push_back({u, 0.5f});
            engine::BoneWeight w;
            // Each part follows a single bone and stays rigid. Unskinned parts have bone -1,
            // raised to 0 here, and their weights are not given to the mesh.
            w.boneIndex0 = std::max(bone, 0);
            weights.push_back(w);
        }
        // A mirrored placement turns the faces inside out: keep them facing out.
        const bool flipped = glm::determinant(glm::mat3(place)) < 0;
        const auto tris = shape->triangles();
        for (std::size_t k = 0; k + 2 < tris.size(); k += 3) {
            // For a mirrored part the corners 0, 1, 2 go in as 0, 2, 1, which turns the face back.
            triangles.push_back(base + tris[k]);
            triangles.push_back(base + tris[flipped ? k + 2 : k + 1]);
            triangles.push_back(base + tris[flipped ? k + 1 : k + 2]);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    if (skinned) {
        mesh->SetBoneWeights(std::move(weights));
        std::vector<engine::Mat4> bindposes;
        for (const engine::Mat4& m : rest_) bindposes.push_back(glm::inverse(m));
        mesh->SetBindposes(std::move(bindposes));
    }
    return mesh;
}

// Asks the asset, not the cache, so it builds nothing and ignores the null entries that FindMesh
// keeps.
bool PeopleLibrary::HasMesh(const std::string& name) const {
    return std::any_of(data_.meshes.begin(), data_.meshes.end(), [&](const PersonMesh& m) { return m.name == name; });
}

bool PeopleLibrary::HasMaterial(const std::string& name) const { return materials_.count(name) > 0; }

// Built on first request, then kept. An unknown name is kept as null, so its error is logged once;
// an empty name returns null without a log.
engine::MeshPtr PeopleLibrary::FindMesh(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second;
    for (const PersonMesh& m : data_.meshes)
        if (m.name == name) return meshes_[name] = BuildParts(name, m.parts, true);
    engine::Log::Error("match", engine::Str("No character mesh named '", name, "'"));
    return meshes_[name] = nullptr;
}

engine::MaterialPtr PeopleLibrary::FindMaterial(const std::string& name) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    engine::Log::Error("match", engine::Str("No character material named '", name, "'"));
    return materials_[name] = dressMaterial_;
}

std::vector<engine::MaterialPtr> PeopleLibrary::FindMaterials(const std::vector<std::string>& names) {
    std::vector<engine::MaterialPtr> out;
    for (const std::string& n : names) out.push_back(FindMaterial(n));
    return out;
}

void PeopleLibrary::RegisterTemplates() {
    for (const PersonTemplate& t : data_.templates) {
        // The builder below captures the mesh and the material themselves, not the library or t,
        // so the templates do not depend on the library after Unload.
        engine::MeshPtr mesh = BuildParts(t.name, t.parts, false);
        const bool accessory = t.accessory;
        engine::MaterialPtr material = dressMaterial_;
        engine::Templates::Register(t.name, [mesh, material, accessory](engine::GameObject& root) {
            auto* visual = engine::GameObject::Create("Visual", root.transform());
            visual->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            visual->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            if (accessory) {
                auto* a = root.AddComponent<Accessory>();
                a->visual = visual->transform();
                a->Prepare();
            }
        });
    }
}

// The person comes out without meshes; LoadModel gives it a look.
void PeopleLibrary::BuildPerson(engine::GameObject& root, const std::string& controllerFile) {
    std::vector<engine::Transform*> bones;
    for (const PersonBone& b : data_.bones) {
        const int parent = BoneIndex(b.parent);
        // The same parent rule as in the constructor: a parent not yet made puts the bone under
        // the root. The two must agree, or the skeleton would not match the bind poses.
        engine::Transform* under = parent >= 0 && parent < static_cast<int>(bones.size())
                                       ? bones[static_cast<std::size_t>(parent)]
                                       : root.transform();
        auto* bone = engine::GameObject::Create(b.name, under);
        bone->transform()->SetLocalPosition(V(b.position));
        bones.push_back(bone->transform());
    }
    auto part = [&](const char* name) {
        auto* r = engine::GameObject::Create(name, root.transform())->AddComponent<engine::SkinnedMeshRenderer>();
        for (engine::Transform* b : bones) r->bones.emplace_back(b);
        if (!bones.empty()) r->rootBone = bones.front();
        return r;
    };
    auto* character = root.AddComponent<Character>();
    character->map[CharacterPart::Head] = part("Head");
    character->map[CharacterPart::Body] = part("Body");
    // A name the asset lacks falls back to the root, so the three spots below are not left null.
    auto bone = [&](const char* name) -> engine::Transform* {
        const int i = BoneIndex(name);
        return i >= 0 ? bones[static_cast<std::size_t>(i)] : root.transform();
    };
    character->accessorySpot = bone("AccessorySpot");
    character->leftHandBone = bone("HandL");
    character->rightHandBone = bone("HandR");
    auto* animator = root.AddComponent<engine::Animator>();
    if (controllerFile.empty()) return;
    // The controllers' idle states name the random-parameter behaviour; it must be known
    // before the first controller is set.
    static const bool behavioursRegistered = (Random_Anim_Generator::Register(), true);
    (void)behavioursRegistered;
    // Each file is loaded once and its controller shared between people. A failed load is kept as
    // null, so it is not tried again and the animator stays without a controller.
    auto it = controllers_.find(controllerFile);
    if (it == controllers_.end())
        it = controllers_
                 .emplace(controllerFile, engine::AnimatorController::Load(engine::AssetFolder::PathOf(controllerFile)))
                 .first;
    if (it->second) animator->SetController(it->second);
}
