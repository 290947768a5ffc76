/*
 * Each enabling starts a relative turn from the current angle; rotateSpeed and time are read only
 * then.
 */
#include "ui/Spinner.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void Spinner::OnEnable() {
    currentTween.Kill();
    currentTween = engine::tween::LocalRotate(transform(), {0, 0, rotateSpeed}, time, engine::RotateMode::FastBeyond360)
                       .SetRelative()
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Incremental);
}
