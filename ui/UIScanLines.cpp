/*
 * Parks each child line above the container, then gives it a delayed start and an endless downward
 * tween of its own.
 */
#include "ui/UIScanLines.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void UIScanLines::Awake() {
    auto* container = dynamic_cast<engine::RectTransform*>(transform());
    if (!container) {
        engine::Log::Warning("ui", engine::Str("UIScanLines on \"", name(), "\" needs a rect transform"));
        return;
    }
    rectTransform = container;
    scanHeight = container->rect().height;
    const int n = container->childCount();
    for (int s = 0; s < n; ++s) {
        auto* line = dynamic_cast<engine::RectTransform*>(container->GetChild(s));
        if (!line) continue;
        // Each line waits just above the container.
        line->SetAnchoredPosition({line->anchoredPosition().x, line->rect().height});
        // Later children start earlier: with 3 lines and a duration of 1.5 the waits are 1, 0.5
        // and 0 s. A child skipped for lacking a rect transform still takes up its slot.
        const float wait = duration - static_cast<float>(s + 1) / static_cast<float>(n) * duration;
        const float bottom = -scanHeight;
        const float crossing = duration;
        // The line is the target of the pending call too, so killing the line's tweens also
        // cancels a start still waiting.
        engine::tween::DelayedCall(
            wait,
            [line, bottom, crossing] {
                engine::tween::NewSequence()
                    .Append(engine::tween::AnchorPosY(line, bottom, crossing).SetEase(engine::Ease::Linear))
                    .SetLoops(-1, engine::LoopType::Restart);
            },
            engine::TimeMode::Real)
            .SetTarget(line);
    }
}
