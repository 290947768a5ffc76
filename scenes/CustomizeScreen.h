// The dress-up screen of the game scene: the customisation panel with its
// curtains, the rising stand that shows the live preview, the target buttons
// with the gender markers, the category tabs, the item grid and the line that
// tells where locked items are earned; the three cell templates it fills the
// grid from ("Customize_Cell", "Customize_CellAcc", "Customize_CellMask");
// and the preview rig (camera, light and the two preview people on the
// Character layer, away from the studio). Laid out for the portrait
// 1080 x 1920 canvas. Build it inside the scene builder, after the screens it
// should cover, so that the panel switcher registers it.
#pragma once

namespace engine {
class Transform;
}
class UICustomize;

namespace scenes {

// Registers the three cell templates (again on every call; the same builders).
void RegisterCustomizeTemplates();

UICustomize* BuildCustomizeScreen(engine::Transform* uiCanvas);

}  // namespace scenes
