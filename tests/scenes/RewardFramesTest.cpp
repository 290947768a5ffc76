// The reward screens rendered offscreen as the game composes them, compared
// with the pictures kept in tests/data/screens (QS_UPDATE_REFERENCES=1 writes
// new ones; look at them before keeping them): the chest room with a suitcase
// opened, the slot machine come into view, and the gift box with its choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/AccessoryData.h"
#include "core/GameCore.h"
#include "core/GameResources.h"
#include "core/MathUtils.h"
#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/RemoteConfig.h"
#include "sdk/PlovikKitGameConfig.h"
#include "core/SaveData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "meta/UIAccessoryUnlock.h"
#include "meta/UIChestRoom.h"
#include "meta/UISlotMachine.h"
#include "meta/UISlotMachineCell.h"
#include "meta/UISuitcase.h"
#include "tests/scenes/GameSceneFrames.h"
#include "ui/UIController.h"

namespace {

class RewardFramesTest : public scenes_test::GameSceneFramesTest {
protected:
    void SetUp() override {
        GameSceneFramesTest::SetUp();
        OpenOffscreen(270, 480);
        if (HasFatalFailure()) return;
        LoadGame();  // over the menu: no letters drawn at random behind
    }
    void TearDown() override {
        RemoteConfig::OverrideForTests() = RemoteConfig::BuiltIn();
        GameSceneFramesTest::TearDown();
    }
    void ExpectFrameMatches(const std::string& name) { ExpectFramePathMatches("screens/" + name + ".png"); }
    // A visit with three keys, its suitcases popped in.
    UIChestRoom* OpenChestRoom() {
        GameCore::save->keys = 3;
        RemoteConfig::OverrideForTests().chestroom_rewards_extra_5_random = "0";  // no random extra on the amount
        GameRefs::uiController->Show(PanelType::ChestRoom);
        runner->RunSeconds(1.5f);
        return GameRefs::uiController->GetPanel<UIChestRoom>(PanelType::ChestRoom);
    }
};

TEST_F(RewardFramesTest, ChestRoomWithASuitcaseOpened) {
    UIChestRoom* room = OpenChestRoom();
    room->layout = {0, 8, 1, 2, 3, 4, 5, 6, 7};  // a cash suitcase, then the prize: the same frame every run
    room->suitcases[4]->OnClick();
    runner->RunSeconds(0.5f);
    ExpectFrameMatches("chest_room");
}

// As after a level whose keys went to the chest room: none left.
TEST_F(RewardFramesTest, SlotMachineInView) {
    GameCore::save->keys = 0;
    GameCore::save->cash = 3000;
    GameRefs::uiController->Show(PanelType::SlotMachine);
    runner->RunSeconds(3.5f);
    // The strip is shuffled and runs idle: for a frame that is the same every run, it
    // stands still with the masks in catalogue order.
    auto* machine = GameRefs::uiController->GetPanel<UISlotMachine>(PanelType::SlotMachine);
    engine::tween::Kill(machine->spinner.get());
    machine->spinner->SetAnchoredPosition({0, 0});
    std::vector<int> ids;
    for (auto& cell : machine->cells) ids.push_back(cell->maskId);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const auto& masks = GameRefs::resources->GetAccData(true).masks;
    for (std::size_t i = 0; i < machine->cells.size(); ++i)
        machine->cells[i]->thumbnail->SetSprite(
            masks[ids[MathUtils::PositiveMod(static_cast<int>(i) - 1, static_cast<int>(ids.size()))]].thumbnail);
    ExpectFrameMatches("slot_machine");
}

TEST_F(RewardFramesTest, GiftBoxWithItsChoices) {
    GameRefs::uiController->Show(PanelType::AccessoryUnlock);
    GameRefs::uiController->GetPanel<UIAccessoryUnlock>(PanelType::AccessoryUnlock)->Init();
    runner->RunSeconds(2.6f);
    ExpectFrameMatches("gift_box");
}

// With no key left the room offers more for an advert, under the suitcases.
TEST_F(RewardFramesTest, ChestRoomWithNoKeyLeft) {
    UIChestRoom* room = OpenChestRoom();
    room->layout = {0, 1, 2, 3, 8, 4, 5, 6, 7};
    for (int i : {0, 1, 2}) {
        room->suitcases[static_cast<std::size_t>(i)]->OnClick();
        runner->RunSeconds(1.5f);
    }
    runner->RunSeconds(2.f);
    ASSERT_TRUE(room->ads->activeSelf());
    ExpectFrameMatches("chest_room_no_keys");
}

}  // namespace
