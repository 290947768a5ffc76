// Accessory: carried by an accessory's template. Its visible part sits under
// one of three anchors, by where the accessory is shown: 0 "Standart" on the
// contestant, 1 "Customize" in a customisation cell, 2 "Unlock" on the
// accessory-unlock panel.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Accessory : public engine::Component {
public:
    engine::Ref<engine::Transform> visual;
    std::array<engine::Ref<engine::Transform>, 3> anchors;  // "Standart", "Customize", "Unlock", made by Prepare

    // Authoring: on a template with exactly one child, builds the three anchors
    // and puts the visual under "Standart".
    void Prepare();
    // Moves the visual under anchor `slot`, keeping its local placement; a slot
    // past the anchors does nothing.
    void Setup(int slot);
};
