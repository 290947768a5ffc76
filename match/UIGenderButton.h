// UIGenderButton: the look of one gender choice: its icon and checkbox in
// the chosen or the not-chosen state.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class UIGenderButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> activeIcon, inactiveIcon, activeCheckbox, inactiveCheckbox;

    void SetActive(bool active);
};
