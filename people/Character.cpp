/*
 * Builds a person's look on one skinned body: meshes and materials on the head and body renderers,
 * then dress objects under the accessory spot. The UpdateAddon methods clear the old dress, choose
 * the new one and pass it on to Attach, which places the object and lets AttachHair swap the head
 * mesh for hair. LoadModel puts the head mesh back, so it belongs before the dressing.
 * SetupCharacterForUI comes last, since it treats the renderers present at that moment.
 */
#include "people/Character.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Renderer.h"
#include "people/PeopleLibrary.h"

namespace {

// Dress casts no shadow.
void ShadowsOff(engine::GameObject* object) {
    for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(true))
        r->shadowCastingMode = engine::ShadowCastingMode::Off;
}

GameResources* Resources() {
    GameResources* resources = GameRefs::resources.get();
    if (!resources) engine::Log::Error("match", "A character was dressed without the resources registry");
    return resources;
}

}  // namespace

engine::SkinnedMeshRenderer* Character::Part(CharacterPart part) const {
    auto it = map.find(part);
    return it == map.end() ? nullptr : it->second.get();
}

void Character::LoadModel(const ModelInfo& model) {
    PeopleLibrary& library = PeopleLibrary::Get();
    if (engine::SkinnedMeshRenderer* head = Part(CharacterPart::Head)) {
        if (!model.head.empty()) {
            head->SetSharedMesh(library.FindMesh(model.head));
            // The head uses headMat only with separateHeadMat set; otherwise it takes the same
            // list as the body.
            head->SetSharedMaterials(library.FindMaterials(model.separateHeadMat ? model.headMat : model.mats));
        } else {
            head->SetSharedMesh(nullptr);
        }
    }
    if (engine::SkinnedMeshRenderer* body = Part(CharacterPart::Body)) {
        if (!model.body.empty()) {
            body->SetSharedMesh(library.FindMesh(model.body));
            body->SetSharedMaterials(library.FindMaterials(model.mats));
        } else {
            body->SetSharedMesh(nullptr);
        }
    }
}

void Character::UpdateAddonForPlayer(bool isMale, int layer) {
    ClearAccessory();
    GameResources* resources = Resources();
    if (!resources) return;
    // A mask is never worn with glasses or a hat.
    if (SetMask(resources->GetMask(isMale), isMale, layer)) return;
    // Glasses go on first, so their hair, if they bring one, takes the head's place. The hat's own
    // hair then finds the head mesh empty and is dropped, which keeps two hairs from overlapping.
    SetAccessory(resources->GetAccessory(isMale, AccessoryData::AccessoryType::Glasses), isMale, layer);
    SetAccessory(resources->GetAccessory(isMale, AccessoryData::AccessoryType::Hats), isMale, layer);
}

void Character::UpdateAddonForOpponent(bool isMale, int layer) {
    ClearAccessory();
    GameResources* resources = Resources();
    if (!resources) return;
    // A copy, so adding the second catalogue's masks leaves the first catalogue unchanged.
    std::vector<AccessoryData::Mask> masks = resources->GetAccData(true).masks;
    for (const AccessoryData::Mask& m : resources->GetAccData(false).masks)
        if (m.mask) masks.push_back(m);
    if (masks.empty()) {
        engine::Log::Error("match", "The mask catalogues are empty: the opponent wears nothing");
        return;
    }
    // The offset wraps into the list in both directions: with 5 masks, 7 gives 2 and -1 gives 4.
    // The list must not be empty, hence the return above.
    const int i = MathUtils::PositiveMod(GameResources::opponent_mask_debug_offset, static_cast<int>(masks.size()));
    // Index 0 wears the hair GetHair picks for the mask; the other indices take HairAt(-1) from
    // the person's own gender instead.
    if (i != 0)
        ApplyMask(masks[static_cast<std::size_t>(i)], resources->GetAccData(isMale).HairAt(-1), layer);
    else
        SetMask(masks[0], isMale, layer);
}

void Character::ClearAccessory() {
    if (accessorySpot) TransformExtensions::DestroyChildren(accessorySpot.get());
}

bool Character::SetMask(const AccessoryData::Mask& mask, bool isMale, int layer) {
    GameResources* resources = Resources();
    if (!mask.mask || !resources) return false;
    return ApplyMask(mask, resources->GetHair(mask, isMale), layer);
}

void Character::SetAccessory(const AccessoryData::Accessory& accessory, bool isMale, int layer) {
    GameResources* resources = Resources();
    if (!accessory.accessory || !resources) return;
    AttachAccessory(accessory, resources->GetHair(accessory, isMale), layer);
}

engine::GameObject* Character::Attach(const engine::Template& t, AccessoryData::HairPick hair, int layer) {
    if (!t || !accessorySpot) {
        // Nothing is worn; an empty hair stand-in made for it goes too.
        if (hair.emptyHair) engine::GameObject::Destroy(hair.emptyHair);
        return nullptr;
    }
    engine::GameObject* instance = engine::Templates::Instantiate(t, accessorySpot.get(), false);
    if (!instance) {
        // A template the build does not know (logged): the head stays as it is.
        if (hair.emptyHair) engine::GameObject::Destroy(hair.emptyHair);
        return nullptr;
    }
    AttachHair(hair, layer);
    TransformExtensions::SetLayerRecursively(instance, layer);
    ShadowsOff(instance);
    return instance;
}

// True says that the mask names a template, even when Attach could make nothing from it;
// maskInstance_ is then null.
bool Character::ApplyMask(const AccessoryData::Mask& mask, AccessoryData::HairPick hair, int layer) {
    if (!mask.mask) {
        if (hair.emptyHair) engine::GameObject::Destroy(hair.emptyHair);
        return false;
    }
    maskInstance_ = Attach(mask.mask, hair, layer);
    return true;
}

void Character::AttachAccessory(const AccessoryData::Accessory& accessory, AccessoryData::HairPick hair, int layer) {
    if (!accessory.accessory) {
        if (hair.emptyHair) engine::GameObject::Destroy(hair.emptyHair);
        return;
    }
    // One field serves both kinds: with glasses and a hat worn, it ends up naming the hat, which
    // comes second.
    accessoryInstance_ = Attach(accessory.accessory, hair, layer);
}

void Character::AttachHair(AccessoryData::HairPick hair, int layer) {
    engine::SkinnedMeshRenderer* head = Part(CharacterPart::Head);
    if (!hair || !head || !head->sharedMesh() || !accessorySpot) {
        // The empty stand-in is not needed: it would only pile up in the trash bin.
        if (hair.emptyHair) engine::GameObject::Destroy(hair.emptyHair);
        return;
    }
    // The empty mesh also marks the head as hidden: a later call returns early above until
    // LoadModel sets a mesh again.
    head->SetSharedMesh(nullptr);  // the hair takes the head's place
    engine::GameObject* copy = nullptr;
    if (hair.hair) {
        copy = engine::Templates::Instantiate(hair.hair, accessorySpot.get(), false);
    } else {
        // A head without hair: the empty object itself moves under the spot,
        // so it goes with the dress instead of staying behind in the trash bin.
        copy = hair.emptyHair;
        copy->transform()->SetParent(accessorySpot.get(), false);
    }
    if (!copy) return;
    TransformExtensions::SetLayerRecursively(copy, layer);
    ShadowsOff(copy);
}

void Character::SetupCharacterForUI(const engine::ShaderPtr& shader, const std::string& property, float value) {
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // LoadModel's materials are shared between people, so the shader change is made on this
        // renderer's own copies and leaves other looks alone. A later LoadModel brings the shared
        // materials back.
        std::vector<engine::MaterialPtr> own = r->materials();
        for (const engine::MaterialPtr& m : own) {
            if (!m) continue;
            m->SetShader(shader);
            m->SetFloat(property, value);
        }
        r->SetMaterials(std::move(own));
    }
}

engine::Animator* Character::Animator() {
    // Searched on first use and again once the kept animator is gone. The setters below do nothing
    // while none is found.
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<engine::Animator>(true);
    return animator_.get();
}

void Character::SetTrigger(std::string_view name) {
    if (engine::Animator* a = Animator()) a->SetTrigger(name);
}
void Character::ResetTrigger(std::string_view name) {
    if (engine::Animator* a = Animator()) a->ResetTrigger(name);
}
void Character::SetBool(std::string_view name, bool value) {
    if (engine::Animator* a = Animator()) a->SetBool(name, value);
}
void Character::SetInt(std::string_view name, int value) {
    if (engine::Animator* a = Animator()) a->SetInteger(name, value);
}
void Character::SetFloat(std::string_view name, float value) {
    if (engine::Animator* a = Animator()) a->SetFloat(name, value);
}
void Character::SetWeight(int layer, float weight) {
    if (engine::Animator* a = Animator()) a->SetLayerWeight(layer, weight);
}
