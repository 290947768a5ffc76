// UISwitchLooks: the two looks of a settings switch, set by the builder;
// exactly one of them shows.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UISwitchLooks : public engine::Component {
public:
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    // False when a look is missing (nothing changes then).
    bool Show(bool isOn) {
        if (!on || !off) return false;
        on->SetActive(isOn);
        off->SetActive(!isOn);
        return true;
    }
};
