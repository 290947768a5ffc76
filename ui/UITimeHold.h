// UITimeHold: stops the game's clock while its object is shown, for a card
// that covers the game (the help card): turn timers, the opponent and game
// tweens wait under it and go on where they were when it closes. The
// interface keeps moving on real time.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Time.h"

class UITimeHold : public engine::Component {
public:
    void OnEnable() override { hold_.Engage(); }
    void OnDisable() override { hold_.Release(); }

private:
    engine::TimeHold hold_;
};
