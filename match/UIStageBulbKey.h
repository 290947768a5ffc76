// UIStageBulbKey: a score bulb that carries a key. When it lights, the key
// leaves it: GameEvents::onKeyReceived is raised with the key's rectangle,
// which the progress display flies into the key row. Matches of more than
// six stage wins use the small key look, which shrinks away without a pop.
#pragma once
#include "engine/core/Object.h"
#include "match/UIStageBulb.h"

namespace engine {
class RectTransform;
}

class UIStageBulbKey : public UIStageBulb {
public:
    // Set on the template.
    engine::Ref<engine::RectTransform> key;  // where the flying key starts
    engine::Ref<engine::RectTransform> small;
    engine::Ref<engine::RectTransform> large;
    // The look chosen at creation.
    engine::Ref<engine::RectTransform> shownKey;

    void Awake() override;
    void SetActive(bool on) override;

protected:
    void ActivateInactive(engine::GameObject* cover) override;

private:
    static bool UseSmallKey();
    // Picks the look once; a bulb made under a hidden display wakes only when
    // the display is shown, and may be lit before that.
    void PickLook();
};
