// UIStageBulb: one score bulb of the level's progress display. It lights the
// first time it is switched on, with a small pop, by hiding its unlit cover
// over the lit look. Switching it off only clears the flag; the display
// rebuilds its rows at every stage's start.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class UIStageBulb : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::GameObject> active;    // the lit look; always there under the cover
    engine::Ref<engine::GameObject> inactive;  // the unlit cover
    bool lit = false;

    virtual void SetActive(bool on);

protected:
    // The light-up: pop the bulb and hide `cover` at once.
    virtual void ActivateInactive(engine::GameObject* cover);
};
