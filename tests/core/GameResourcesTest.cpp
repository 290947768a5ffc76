/*
 * Checks how GameResources turns the ids in the saved game into models, accessories and masks, and
 * how it fills the letter pools. The fixture supplies the registry as resources; tests change the
 * save or the static debug offsets and then ask it again. Lookups read the current values at each
 * call, so the order of changes inside a test matters. The last tests use LetterPool and
 * AccessoryData directly, without a saved game.
 */
#include "core/GameResources.h"
#include "core/SaveData.h"

#include <gtest/gtest.h>

#include "tests/core/CoreFixture.h"

namespace {

class GameResourcesTest : public core_test::CoreTest {
protected:
    // Can be called over and over: LoadGame makes the save once, so later calls return the same
    // object and earlier changes stay in place.
    SaveData& Save() {
        GameCore::LoadGame();
        return *GameCore::save;
    }
};

// A characterId of -1 picks the male player, so the female outfit 1 is ignored and body_0 comes
// back; 1 picks female_1. With the offset at 1 the same save gives the male body again.
TEST_F(GameResourcesTest, TheSavedGenderPicksThePlayerAndTheDebugOffsetSwapsIt) {
    Save().characterId = -1;
    Save().progress.player_f_outfit = 1;
    EXPECT_EQ(resources->GetPlayerModel().body, "body_0");
    Save().characterId = 1;
    EXPECT_EQ(resources->GetPlayerModel().body, "female_1");
    GameResources::player_debug_offset = 1;
    EXPECT_EQ(resources->GetPlayerModel().body, "body_0");
}

// Ids wrap in both directions. The male catalogue has five models, so 5 comes back to body_0 and
// -1 gives the last, body_4.
TEST_F(GameResourcesTest, OutfitIdsWrapIntoTheirCatalogue) {
    Save().progress.presenter_outfit = -3;
    EXPECT_EQ(resources->GetPresenterModel().body, "body_0");
    Save().progress.player_m_outfit = 5;
    EXPECT_EQ(resources->GetPlayerModel(true).body, "body_0");
    Save().progress.player_m_outfit = -1;
    EXPECT_EQ(resources->GetPlayerModel(true).body, "body_4");
}

TEST_F(GameResourcesTest, AccessoryLookupsWrapAndMasksIgnoreTheOffsets) {
    Save().progress.player_m_accessory_glasses = 2;
    Save().progress.player_m_accessory_hat = 3;
    EXPECT_EQ(resources->GetAccessory(true, AccessoryData::AccessoryType::Glasses).accessory.name, "Accessory_2");
    // A type outside the enum is treated as hats, so this returns the saved hat, 3.
    EXPECT_EQ(resources->GetAccessory(true, static_cast<AccessoryData::AccessoryType>(7)).accessory.name,
              "Accessory_3");
    // This overload takes a catalogue id instead of a type, and -1 wraps to the last entry.
    EXPECT_EQ(resources->GetAccessory(true, -1).accessory.name, "Accessory_7");
    GameResources::player_acc_offset = 1;
    EXPECT_EQ(resources->GetAccessory(true, AccessoryData::AccessoryType::Hats).accessory.name, "Accessory_4");
    resources->accessoryMale->masks[2].hair = 5;
    Save().progress.player_m_accessory_mask = 7;  // 7 mod 5 masks
    // The accessory offset is still 1 here. Were it added to masks, 7 + 1 would wrap to mask 3 and
    // miss the one marked with hair 5.
    EXPECT_EQ(resources->GetMask(true).hair, 5);
}

TEST_F(GameResourcesTest, ASecondRegistryDestroysItselfAndTheFirstSurvivesSceneLoads) {
    EXPECT_EQ(GameRefs::resources.get(), resources);
    LoadEmptyScene("Again");
    EXPECT_TRUE(GameRefs::resources);
    engine::Ref<GameResources> second = engine::GameObject::Create("Resources")->AddComponent<GameResources>();
    EXPECT_FALSE(second);  // gone at once, removed at the end of the frame
    runner->Step();
    EXPECT_EQ(GameRefs::resources.get(), resources);
    // The second registry's object has gone, and the first is not among this scene's roots, which
    // is how it outlives scene loads.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(GameResourcesTest, LetterPoolsHandOutTheirObjectsInARing) {
    engine::Templates::Register("Good", [](engine::GameObject&) {});
    engine::Templates::Register("Bad", [](engine::GameObject&) {});
    resources->letter_good = engine::Template{"Good"};
    resources->letter_bad = engine::Template{"Bad"};
    auto* hud = engine::GameObject::Create("HudTrash");
    auto* ui = engine::GameObject::Create("UI_Trash_Bin");
    // Stands for an object from an earlier level: ResetPools has to empty the interface bin even
    // though the new letters go under the other one.
    engine::GameObject::Create("leftover", ui->transform());
    GameRefs::hudTrashBin = hud->transform();
    GameRefs::uiTrashBin = ui->transform();
    resources->ResetPools();
    // Destroyed objects leave at the end of the frame, so the child counts are right only after a
    // step.
    runner->Step();
    EXPECT_EQ(ui->transform()->childCount(), 0);
    // Three correct and three incorrect letters.
    ASSERT_EQ(hud->transform()->childCount(), 6);
    EXPECT_EQ(resources->wrongs.objects()[0]->name(), "Incorrect #0");
    EXPECT_EQ(resources->corrects.objects()[2]->name(), "Correct #2");
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(resources->corrects.TakeNext());
        // Each letter is switched on after it is taken. The fourth take returns the first letter
        // again, so finding it off shows that TakeNext switches it off.
        EXPECT_FALSE(taken.back()->activeSelf());
        taken.back()->SetActive(true);
    }
    EXPECT_EQ(taken[3], taken[0]);
    EXPECT_NE(taken[1], taken[0]);
}

TEST_F(GameResourcesTest, BeforeTheInLevelDisplayRegistersItsBinThePoolsGoUnderTheInterfaceBin) {
    engine::Templates::Register("Good", [](engine::GameObject&) {});
    engine::Templates::Register("Bad", [](engine::GameObject&) {});
    resources->letter_good = engine::Template{"Good"};
    resources->letter_bad = engine::Template{"Bad"};
    auto* ui = engine::GameObject::Create("UI_Trash_Bin");
    GameRefs::uiTrashBin = ui->transform();
    resources->ResetPools();
    EXPECT_EQ(ui->transform()->childCount(), 6);
}

TEST_F(GameResourcesTest, PoolsWithoutAParentGoUnderTheLevelTrashBin) {
    engine::Templates::Register("Good", [](engine::GameObject&) {});
    auto* level = engine::GameObject::Create("Trashbin");
    // Set before the pool is built, because the constructor already creates the letters and needs
    // a parent for them.
    GameRefs::levelTrashBin = level->transform();
    LetterPool pool(engine::Template{"Good"}, "Correct", 3, nullptr);
    EXPECT_EQ(level->transform()->childCount(), 3);
}

TEST_F(GameResourcesTest, CatalogueTabsListTheirTypeAndEntriesWithoutAModel) {
    AccessoryData data;
    using Type = AccessoryData::AccessoryType;
    // Entry 0 has no model, so it appears in both tabs although its type is Hats: hats list 0, 1
    // and 3, glasses 0 and 2. Position 1 of the glasses tab is therefore catalogue entry 2.
    data.accessories = {{Type::Hats, {}, "", nullptr, -1},
                        {Type::Hats, {"Cap"}, "", nullptr, 0},
                        {Type::Glasses, {"Shades"}, "", nullptr, 0},
                        {Type::Hats, {"Crown"}, "", nullptr, 1}};
    EXPECT_EQ(data.Hats().size(), 3u);
    EXPECT_EQ(data.hatsIndexes(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(data.Glasses().size(), 2u);
    EXPECT_EQ(data.glassesIndexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(data.CatalogueIndex(Type::Glasses, 1), 2);
    EXPECT_EQ(data.CatalogueIndex(Type::Glasses, 5), 2);
    EXPECT_EQ(data.AccessoryAt(-1).accessory.name, "Crown");
    EXPECT_EQ(data.AccessoryAt(4).accessory.name, "");
}

TEST_F(GameResourcesTest, HairForAHeadWithoutHairIsAFreshEmptyObject) {
    auto* level = engine::GameObject::Create("Trashbin");
    GameRefs::levelTrashBin = level->transform();
    AccessoryData data;
    // Two lookups must give two objects; a shared one would be moved or destroyed under its other
    // user.
    auto a = data.HairAt(-1);
    auto b = data.HairAt(-1);
    ASSERT_TRUE(a.emptyHair && b.emptyHair);
    EXPECT_NE(a.emptyHair, b.emptyHair);
    EXPECT_EQ(a.emptyHair->name(), "Empty_Hair");
    EXPECT_EQ(a.emptyHair->transform()->parent(), level->transform());
    EXPECT_FALSE(data.HairAt(3));
    data.hairList = {{engine::Template{"Short"}}, {engine::Template{"Long"}}};
    // With two entries, index 3 wraps to 1. Before the list was filled, the same index gave an
    // empty result.
    EXPECT_EQ(data.HairAt(3).hair.name, "Long");
    // An empty mask list is a content error, answered with a blank mask.
    EXPECT_EQ(data.MaskAt(2).hair, -1);
    EXPECT_TRUE(Logged("No masks in the accessory catalogue"));
}

}  // namespace
