// The reward screens of the game scene: the chest room with its grid of
// suitcases, key bar, prize card and figures; the slot machine with its strip
// of mask cells, price, advert and unlocked view; and the accessory gift box
// panel. Their templates ("ChestRoom_Suitcase", "ChestRoom_CashReward",
// "ChestRoom_DressReward", "SlotMachine_Cell", "SlotMachine_Suitcase",
// "SlotMachine_NotEnough") and the preview rigs of their people (Character
// layer, away from the studio, drawn into a texture that a canvas image
// shows). Laid out for the portrait 1080 x 1920 canvas. Build them inside the
// scene builder, after the studio (its host carries the suitcase and the
// gift) and the screens they cover, so that the panel switcher registers them.
#pragma once

namespace engine {
class Transform;
}
class Stage;
class UIAccessoryUnlock;
class UIChestRoom;
class UISlotMachine;

namespace scenes {

void RegisterRewardScreenTemplates();

struct RewardScreens {
    UIChestRoom* chestRoom = nullptr;
    UISlotMachine* slotMachine = nullptr;
    UIAccessoryUnlock* accessoryUnlock = nullptr;
};

RewardScreens BuildRewardScreens(engine::Transform* uiCanvas, Stage* stage);

}  // namespace scenes
