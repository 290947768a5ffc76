// A blank engine with a resources registry holding small catalogues, as the
// game scene has one before the saved game loads.
#pragma once
#include <memory>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/RemoteConfig.h"
#include "tests/support/EngineFixture.h"

namespace core_test {

// Tests derived from this one can rely on the small fixed catalogues below, so changing their
// sizes or order can break expectations elsewhere.
class CoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        auto* go = engine::GameObject::Create("Resources");
        resources = go->AddComponent<GameResources>();
        resources->wordsData = std::make_shared<WordsData>();
        for (const char* a : {"CAT", "DOG", "OWL"}) {
            TextHintData q;
            q.answer = a;
            q.text = std::string("Question about ") + a;
            resources->wordsData->questions.hints.push_back(q);
        }
        // Both catalogues hold the same eight accessories and differ only in their number of
        // masks, so a mix-up of the two shows in the mask count.
        resources->accessoryMale = Catalogue(5);
        resources->accessoryFemale = Catalogue(4);
        // Iterates over the addresses of the members, because assigning to copies of the pointers
        // would leave the registry empty.
        for (auto* rewards : {&resources->maleRewards, &resources->femaleRewards, &resources->presenterRewards}) {
            *rewards = std::make_shared<ChestRoomRewardsData>();
            // All three lists get body_0 to body_4. Entry 1 of the female list is renamed after
            // the loop, which makes that list distinguishable from the others.
            for (int i = 0; i < 5; ++i) {
                ChestRoomRewardsData::Reward r;
                r.model.body = "body_" + std::to_string(i);
                (*rewards)->rewards.push_back(r);
            }
        }
        (*(&resources->femaleRewards))->rewards[1].model.body = "female_1";
    }

    // Accessories: none worn, a hat, glasses, a hat, glasses, glasses, a hat, glasses; `masks` masks.
    static std::shared_ptr<AccessoryData> Catalogue(int masks) {
        auto data = std::make_shared<AccessoryData>();
        using Type = AccessoryData::AccessoryType;
        // The position is the accessory's id. Item 0 has the Hats type too, although it stands for
        // nothing worn.
        const Type types[] = {Type::Hats,    Type::Hats,    Type::Glasses, Type::Hats,
                              Type::Glasses, Type::Glasses, Type::Hats,    Type::Glasses};
        for (int i = 0; i < 8; ++i) {
            AccessoryData::Accessory a;
            a.type = types[i];
            // Item 0 keeps an empty template, as in the shipped catalogue.
            if (i > 0) a.accessory = engine::Template{"Accessory_" + std::to_string(i)};
            data->accessories.push_back(a);
        }
        for (int i = 0; i < masks; ++i) data->masks.push_back(AccessoryData::Mask{});
        return data;
    }

    // Returns a reference, so a test can change one field and leave the rest of the configuration
    // as it is.
    PlovikKitGameConfig& remote() { return RemoteConfig::OverrideForTests(); }

    GameResources* resources = nullptr;
};

}  // namespace core_test
