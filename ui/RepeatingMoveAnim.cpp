/*
 * Play builds one endless cycle from a burst of nudges and a rest, and first undoes any cycle it
 * started before.
 */
#include "ui/RepeatingMoveAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void RepeatingMoveAnim::Play() {
    if (sequence) {
        // Rewinding must come before the kill: a killed sequence leaves the object mid-nudge, and
        // a relative move would then start from there.
        sequence.Rewind(true);
        sequence.Kill();
    }
    engine::Transform* t = transform();
    engine::Tween nudge = engine::tween::LocalMove(t, direction, time)
                              .SetRelative(relative)
                              .SetEase(engine::Ease::Linear)
                              .SetLoops(4, engine::LoopType::Yoyo);
    // Four yoyo legs are out, back, out, back: with the defaults 4 x 0.5 s plus 2 s of rest, a 4 s
    // cycle.
    sequence = engine::tween::NewSequence().Append(nudge).AppendInterval(waitTime);
    sequence.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Restart).SetDelay(delay).SetTarget(t);
}
