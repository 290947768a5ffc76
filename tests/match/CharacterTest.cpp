// Looks and dress on the game's own catalogues: a mask excludes the hat and
// the glasses, hair takes the head's place (at most one per dressing), and the
// copies drawn in the interface carry the UI layer and the UI shader.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "people/Character.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

class CharacterTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto* go = engine::GameObject::Create("Person");
        PeopleLibrary::Get().BuildPerson(*go, "");
        character = go->GetComponent<Character>();
        character->LoadModel(resources->GetPlayerModel(true));
    }

    // What the dress put under the accessory spot (destroyed ones left out).
    std::vector<std::string> Dress() const {
        std::vector<std::string> names;
        for (int i = 0; i < character->GetAccessorySpot()->childCount(); ++i) {
            engine::GameObject* child = character->GetAccessorySpot()->GetChild(i)->gameObject();
            if (child->IsAlive()) names.push_back(child->name());
        }
        return names;
    }
    bool HeadShown() const { return character->Part(CharacterPart::Head)->sharedMesh() != nullptr; }
    void Equip(int mask, int glasses, int hat) {
        Progress& p = GameCore::save->progress;
        p.player_m_accessory_mask = mask;
        p.player_m_accessory_glasses = glasses;
        p.player_m_accessory_hat = hat;
    }

    Character* character = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(CharacterTest, ThePlayerWearsTheMaskOrElseGlassesAndHatWithOneHair) {
    // Male catalogue: accessories 1 top hat (hair 1), 2 round glasses (hair 0), 3 cap (hair 1),
    // 5 crown (no hair entry change: hair 0); masks 1 theatre (hair -1), 4 clown (hair 0).
    struct Case {
        const char* what;
        int mask, glasses, hat;
        Names dress;
        bool headShown;
    };
    const Case cases[] = {
        {"nothing equipped", 0, 0, 0, {}, true},
        {"a mask hides the head and keeps hat and glasses off", 1, 2, 1, {"Mask_Theatre(Clone)", "Empty_Hair"}, false},
        {"a mask with hair wears that hair", 4, 2, 3, {"Mask_Clown(Clone)", "Hair_Male_Short(Clone)"}, false},
        {"the glasses' hair comes first, the hat's is not added",
         0,
         2,
         1,
         {"Glasses_Round(Clone)", "Hair_Male_Short(Clone)", "Hat_TopHat(Clone)"},
         false},
        {"a hat alone brings its own hair", 0, 0, 3, {"Hat_Cap(Clone)", "Hair_Male_Cropped(Clone)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        character->LoadModel(resources->GetPlayerModel(true));
        Equip(c.mask, c.glasses, c.hat);
        character->UpdateAddonForPlayer(true, engine::Layers::kDefault);
        EXPECT_EQ(Dress(), c.dress);
        EXPECT_EQ(HeadShown(), c.headShown);
        Run(1.f / 60.f);  // the last dress goes at the end of the frame
    }
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(CharacterTest, DressingAgainWithoutTheLookLeavesTheHeadAsTheLastDressLeftIt) {
    Equip(0, 2, 0);
    character->UpdateAddonForPlayer(true, 0);
    ASSERT_FALSE(HeadShown());
    Equip(0, 0, 5);  // the crown brings hair, but the head is hidden already
    character->UpdateAddonForPlayer(true, 0);
    EXPECT_EQ(Dress(), (Names{"Hat_Crown(Clone)"}));
    EXPECT_FALSE(HeadShown());
    character->LoadModel(resources->GetPlayerModel(true));
    EXPECT_TRUE(HeadShown());
}

TEST_F(CharacterTest, TheInterfaceCopyIsDressedOnTheUILayerWithoutShadowsAndOnItsOwnMaterials) {
    Equip(0, 4, 1);
    character->UpdateAddonForPlayer(true, engine::Layers::kCharacter);
    const auto shared = character->Part(CharacterPart::Body)->sharedMaterials();
    character->SetupCharacterForUI(engine::Shader::Find("UI/Character"), "_WorldYCutoff", -1.66f);
    int dressRenderers = 0;
    for (engine::Transform* t : {character->GetAccessorySpot()})
        for (auto* r : t->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (r->gameObject() == t->gameObject()) continue;
            ++dressRenderers;
            EXPECT_EQ(r->gameObject()->layer(), engine::Layers::kCharacter) << r->gameObject()->name();
            EXPECT_EQ(r->shadowCastingMode, engine::ShadowCastingMode::Off);
        }
    EXPECT_EQ(dressRenderers, 3);  // sunglasses, top hat, the glasses' hair
    for (auto* r : character->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        ASSERT_FALSE(r->sharedMaterials().empty()) << r->gameObject()->name();
        EXPECT_TRUE(r->HasOwnMaterial(0));
        EXPECT_EQ(r->sharedMaterial()->shader()->name(), "UI/Character");
        EXPECT_EQ(r->ResolveFloat("_WorldYCutoff"), -1.66f);
    }
    // The catalogue's materials are left as they were.
    EXPECT_EQ(shared[0]->shader()->name(), "Studio/Tinted");
}

TEST_F(CharacterTest, ALookWithItsOwnHeadMaterialAndALookWithoutMeshes) {
    CharacterData::ModelInfo look = resources->GetCharacter(2);
    ASSERT_TRUE(look.separateHeadMat);
    character->LoadModel(look);
    EXPECT_EQ(character->Part(CharacterPart::Head)->sharedMaterial()->name(), "Opponent_Skin");
    EXPECT_EQ(character->Part(CharacterPart::Body)->sharedMaterial()->name(), "Opponent_Outfit_2");
    EXPECT_EQ(character->Part(CharacterPart::Body)->sharedMesh()->name(), "Opponent_Body_2");
    look.separateHeadMat = false;
    character->LoadModel(look);
    EXPECT_EQ(character->Part(CharacterPart::Head)->sharedMaterial()->name(), "Opponent_Outfit_2");
    character->LoadModel(CharacterData::ModelInfo{});
    EXPECT_EQ(character->Part(CharacterPart::Head)->sharedMesh(), nullptr);
    EXPECT_EQ(character->Part(CharacterPart::Body)->sharedMesh(), nullptr);
    look.body = "No_Such_Body";
    character->LoadModel(look);
    EXPECT_TRUE(Logged("No character mesh named 'No_Such_Body'"));
    EXPECT_EQ(character->Part(CharacterPart::Body)->sharedMesh(), nullptr);
}

TEST_F(CharacterTest, TheOpponentWearsOneMaskOfTheJoinedCataloguesByTheDebugOffset) {
    // Male masks in order (6, the first without an object), then the female ones that have one (5).
    struct Case {
        int offset;
        Names dress;
    };
    const Case cases[] = {
        {0, {}},
        {1, {"Mask_Theatre(Clone)", "Empty_Hair"}},
        {4, {"Mask_Clown(Clone)", "Empty_Hair"}},    // past 0 the mask's own hair is not used
        {6, {"Mask_Theatre(Clone)", "Empty_Hair"}},  // the first female mask with an object
        {-1, {"Mask_Robot(Clone)", "Empty_Hair"}},
        {11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        character->LoadModel(resources->GetCharacter(0));
        GameResources::opponent_mask_debug_offset = c.offset;
        character->UpdateAddonForOpponent(true, 0);
        EXPECT_EQ(Dress(), c.dress);
        EXPECT_EQ(HeadShown(), c.dress.empty());
        Run(1.f / 60.f);
    }
    // The empty hair stand-ins went with their dress, none piled up in the trash bin.
    EXPECT_EQ(trash->transform()->childCount(), 0);
}

TEST_F(CharacterTest, ParametersPassThroughToTheAnimator) {
    auto* go = engine::GameObject::Create("Contestant");
    PeopleLibrary::Get().BuildPerson(*go, "data/people/contestant_player.json");
    Character* c = go->GetComponent<Character>();
    ASSERT_NE(c->Animator(), nullptr);
    c->SetTrigger("DressUp");
    EXPECT_TRUE(c->Animator()->GetBool("DressUp"));
    c->ResetTrigger("DressUp");
    EXPECT_FALSE(c->Animator()->GetBool("DressUp"));
    c->SetBool("Man", true);
    EXPECT_TRUE(c->Animator()->GetBool("Man"));
    c->SetWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(c->Animator()->GetLayerWeight(1), 0.5f);
    EXPECT_NE(c->GetLeftHandBone(), c->GetRightHandBone());
    EXPECT_EQ(c->GetLeftHandBone()->gameObject()->name(), "HandL");
}

}  // namespace
}  // namespace match_test
