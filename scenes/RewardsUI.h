// The rewards' interface content of the game scene: the flying coin and key
// templates that the resources registry names ("Flying_Cash", "Flying_Key"),
// and the currency row with its cash counter (hidden until a reward screen
// shows it), laid out for the portrait 1080 x 1920 canvas.
#pragma once

namespace engine {
class Transform;
}
class UICurrencies;

namespace scenes {

// Registers the two flying-reward templates (again on every call; the same builders).
void RegisterRewardTemplates();

// The currency row under the UI canvas, at the top of the screen. Build it
// inside the scene builder, after the screens it should cover.
UICurrencies* BuildCurrencyRow(engine::Transform* uiCanvas);

}  // namespace scenes
