// UIHideUnderPanels: hides 3D content that stands in front of the game
// canvas (a clue's lines, a model) while a full-screen panel is open, since
// such content would otherwise draw over the panel. It checks once a frame,
// after everything has moved, and only touches `covered` when that changes.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIHideUnderPanels : public engine::Component {
public:
    // The object shown and hidden; not this component's own object.
    engine::Ref<engine::GameObject> covered;

    void LateUpdate() override;

private:
    bool hidden_ = false;
};
