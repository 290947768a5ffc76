// PeopleLibrary: the studio's people as data (assets/data/people/people.json,
// made by tools/people/make_people.py). It holds the one skeleton every person
// stands on, builds each look's skinned mesh from its primitive parts on
// first use, gives the named materials, registers the dress templates (hats,
// glasses, masks, hair) and builds a person's object tree.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Texture.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct PersonPart {
    std::string shape;  // cube, sphere, cylinder, capsule, cone or torus
    std::string bone;   // looks only: the bone the part follows
    std::array<float, 3> pos{0, 0, 0};
    std::array<float, 3> scale{1, 1, 1};
    std::array<float, 3> rot{0, 0, 0};
    std::array<float, 4> color{1, 1, 1, 1};
};
QS_RECORD(PersonPart, shape, bone, pos, scale, rot, color)

struct PersonBone {
    std::string name;
    std::string parent;  // empty: the person's own object
    std::array<float, 3> position{0, 0, 0};
};
QS_RECORD(PersonBone, name, parent, position)

struct PersonMaterial {
    std::string name;
    std::string shader;
    std::array<float, 4> color{1, 1, 1, 1};
};
QS_RECORD(PersonMaterial, name, shader, color)

struct PersonMesh {
    std::string name;
    std::vector<PersonPart> parts;
};
QS_RECORD(PersonMesh, name, parts)

struct PersonTemplate {
    std::string name;
    bool accessory = false;  // carries an Accessory component for the dress-up screens
    std::vector<PersonPart> parts;
};
QS_RECORD(PersonTemplate, name, accessory, parts)

struct PeopleData {
    std::vector<PersonBone> bones;
    std::vector<PersonMaterial> materials;
    std::vector<PersonMesh> meshes;
    std::vector<PersonTemplate> templates;
};
QS_RECORD(PeopleData, bones, materials, meshes, templates)

class PeopleLibrary {
public:
    // The library of assets/data/people/people.json, read on first use.
    static PeopleLibrary& Get();
    // Tests and a changed assets folder: read again at the next Get.
    static void Unload();

    // The skinned mesh of a look, built once; an empty name gives none, an
    // unknown one is logged and gives none (the part stays empty).
    engine::MeshPtr FindMesh(const std::string& name);
    // The named material, shared; an unknown name is logged and gives the
    // default people material.
    engine::MaterialPtr FindMaterial(const std::string& name);
    std::vector<engine::MaterialPtr> FindMaterials(const std::vector<std::string>& names);
    bool HasMesh(const std::string& name) const;
    bool HasMaterial(const std::string& name) const;

    // Registers every dress template (and the props) under its name.
    void RegisterTemplates();
    const std::vector<PersonTemplate>& templates() const { return data_.templates; }

    // Builds a person on `root`: the bones, the "Head" and "Body" skinned
    // renderers, a Character wired to them and an Animator playing the
    // controller file under assets/ (none when empty).
    void BuildPerson(engine::GameObject& root, const std::string& controllerFile);

    const std::vector<PersonBone>& bones() const { return data_.bones; }
    // Rest-pose matrix of bone i relative to the person's object.
    const std::vector<engine::Mat4>& restPose() const { return rest_; }
    int BoneIndex(const std::string& name) const;

    // Parts merged into one mesh: each part's vertices follow its bone (with
    // `skinned`) or stand relative to the origin, coloured from the palette.
    engine::MeshPtr BuildParts(const std::string& name, const std::vector<PersonPart>& parts, bool skinned);
    const engine::TexturePtr& palette() const { return palette_; }

    static constexpr const char* kFile = "data/people/people.json";

private:
    PeopleLibrary();
    float PaletteU(const std::array<float, 4>& color) const;

    PeopleData data_;
    std::vector<engine::Mat4> rest_;
    std::map<std::string, engine::MeshPtr> meshes_;
    std::map<std::string, engine::MaterialPtr> materials_;
    std::map<std::string, engine::AnimatorControllerPtr> controllers_;
    std::vector<std::array<float, 4>> colors_;
    engine::TexturePtr palette_;
    engine::MaterialPtr dressMaterial_;
};
