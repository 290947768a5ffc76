/*
 * Each frame takes the unscaled frame time off two counters, the seconds shown in the label and
 * the time left to the next tick; both stand still until SetWatch stores a callback.
 */
#include "ui/screens/ButtonTimer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

void ButtonTimer::Awake() {
    label = gameObject()->GetComponentInChildren<engine::Text>();
    if (!label) engine::Log::Warning("ui", engine::Str("The button timer \"", name(), "\" has no label to count in"));
}

void ButtonTimer::SetWatch(float seconds, float tickInterval, std::function<void()> tick) {
    secondsLeft = seconds;
    interval = tickInterval;
    tickLeft = tickInterval;
    onTick = std::move(tick);
}

void ButtonTimer::Update() {
    if (!onTick) return;
    const float delta = engine::Time::unscaledDeltaTime();
    secondsLeft -= delta;
    // With 2.9 seconds left the label reads 2, and below one second it reads 0 until it goes
    // empty.
    if (engine::Text* text = label.get())
        text->SetText(secondsLeft > 0 ? std::to_string(static_cast<int>(std::floor(secondsLeft))) : std::string());
    tickLeft -= delta;
    if (tickLeft < 0) {
        // Copy first: the tick may stop this timer or start it again.
        const std::function<void()> tick = onTick;
        tick();
        // Read after the tick, so an interval set by a SetWatch inside it already counts.
        tickLeft = interval;
    }
}
