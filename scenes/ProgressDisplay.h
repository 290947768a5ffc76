// The level's progress display composed under the UI canvas of "__Gameplay":
// the card with the level caption, the player's and the opponent's rows of
// score bulbs over their lit wires, the crown, the suitcase icon and the key
// row below, laid out for the portrait 1080 x 1920 canvas. It also registers
// the bulb templates ("Stage_Bulb", "Stage_Bulb_Key") and the sparkle made
// where a key lands ("Key_Sparkle").
//
// The display starts hidden; the stage's closing sequence shows it (its
// move-in slides it down from above the screen) and drives it:
//
//   UIProgress* progress = scenes::BuildProgressDisplay(canvas->transform());
#pragma once

namespace engine {
class Transform;
}
class UIProgress;

namespace scenes {

void RegisterProgressTemplates();
UIProgress* BuildProgressDisplay(engine::Transform* uiCanvas);

}  // namespace scenes
