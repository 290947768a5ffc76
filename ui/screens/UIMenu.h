// UIMenu: the start overlay of a level over the stage: a top group with the
// level label that drops in from above, and a bottom group with the main
// button. The in-level HUD activates it and runs Show when the level is set
// up, and Hide when the level starts. It is no panel of the switcher.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class UIMenu : public engine::Component {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Button> btn;  // interactable only between Show and Hide
    engine::Ref<engine::RectTransform> top;
    engine::Ref<engine::RectTransform> bottom;

    void Show();
    void Hide();

    void Awake() override;
    void Start() override;
};
