// ButtonTimer: the countdown of a waiting advert button. It counts seconds
// down in its label (whole seconds, rounded down; empty once run out) and
// calls `onTick` every `interval` seconds, on unscaled time, so it goes on
// while the game is paused. Stop leaves the label's last text in place.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ButtonTimer : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    float secondsLeft = 0;
    float interval = 0;
    float tickLeft = 0;
    std::function<void()> onTick;  // none: stopped

    void SetWatch(float seconds, float interval, std::function<void()> onTick);
    void Stop() { onTick = nullptr; }
    bool IsRunning() const { return static_cast<bool>(onTick); }

    void Awake() override;
    void Update() override;
};
