// Character: the 3D body of every person in the game (the host, the two
// contestants, the gender selection's contestant and the copies the dress-up
// screens show). One skinned body serves every look: a look is a head and a
// body mesh with their materials (CharacterData::ModelInfo); the dress is a
// set of objects under the accessory spot (a mask, or glasses and a hat, each
// with its own hair, which takes the head mesh's place). Animator parameters
// pass through to the person's animator by name.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "core/AccessoryData.h"
#include "core/CharacterData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

enum class CharacterPart { Invalid = 0, Head = 1, Body = 2 };

class Character : public engine::Component {
public:
    using ModelInfo = CharacterData::ModelInfo;
    using MeshFilterMap = std::map<CharacterPart, engine::Ref<engine::SkinnedMeshRenderer>>;

    // Set by the person's builder.
    MeshFilterMap map;
    engine::Ref<engine::Transform> accessorySpot;
    engine::Ref<engine::Transform> leftHandBone;
    engine::Ref<engine::Transform> rightHandBone;

    // The look's meshes and materials on the head and body renderers; a part
    // the look has no mesh for is left empty.
    void LoadModel(const ModelInfo& model);
    // The equipped mask of that gender, or else its glasses and hat.
    void UpdateAddonForPlayer(bool isMale, int layer);
    // One mask of the joined catalogues, chosen by the debug offset.
    void UpdateAddonForOpponent(bool isMale, int layer);
    // Destroys every object under the accessory spot (at the end of the frame).
    // The head mesh stays as the last dress left it.
    void ClearAccessory();
    bool SetMask(const AccessoryData::Mask& mask, bool isMale, int layer);
    void SetAccessory(const AccessoryData::Accessory& accessory, bool isMale, int layer);
    // False when the mask has no object.
    bool ApplyMask(const AccessoryData::Mask& mask, AccessoryData::HairPick hair, int layer);
    void AttachAccessory(const AccessoryData::Accessory& accessory, AccessoryData::HairPick hair, int layer);
    // Hides the head mesh and puts the hair in its place; nothing when there
    // is no hair or the head is already hidden.
    void AttachHair(AccessoryData::HairPick hair, int layer);
    // Every renderer of the character (dress included) on its own material
    // copies, switched to `shader` with one float property set.
    void SetupCharacterForUI(const engine::ShaderPtr& shader, const std::string& property, float value);

    // The first animator on the object or below it, kept while it lives.
    engine::Animator* Animator();
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetWeight(int layer, float weight);

    engine::Transform* GetAccessorySpot() const { return accessorySpot.get(); }
    engine::Transform* GetLeftHandBone() const { return leftHandBone.get(); }
    engine::Transform* GetRightHandBone() const { return rightHandBone.get(); }

    engine::SkinnedMeshRenderer* Part(CharacterPart part) const;
    engine::GameObject* accessoryInstance() const { return accessoryInstance_.get(); }
    engine::GameObject* maskInstance() const { return maskInstance_.get(); }

private:
    engine::GameObject* Attach(const engine::Template& t, AccessoryData::HairPick hair, int layer);
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> accessoryInstance_;
    engine::Ref<engine::GameObject> maskInstance_;
};
