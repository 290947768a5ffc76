/*
 * Awake arranges the pivot, Start may call Play, and Play waits before StartRotation builds the
 * turning sequence. The initial wait runs in real time, whatever ignoreTimescale says about the
 * turn itself.
 */
#include "ui/RotateMe.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void RotateMe::Awake() {
    engine::Transform* pivot = fakePivot.get();
    if (!pivot) return;
    engine::Transform* self = transform();
    engine::Transform* root = self->root();
    // The pivot moves out first, as it may sit below this object, which is about to become its
    // child. When this object is the root, the pivot gets no parent, or the two would be each
    // other's parent.
    pivot->SetParent(root == self ? nullptr : root, true);
    self->SetParent(pivot, true);
}

void RotateMe::Start() {
    if (autostart) Play();
}

void RotateMe::Play() {
    // The wait dies with this component.
    engine::tween::DelayedCall(
        initialDelay, [this] { StartRotation(); }, engine::TimeMode::Real)
        .SetTarget(this);
}

void RotateMe::StartRotation() {
    engine::Transform* t = fakePivot ? fakePivot.get() : transform();
    if (setFrom) t->SetLocalEulerAngles(rotateFrom);
    sequence_ =
        engine::tween::NewSequence()
            .Append(engine::tween::LocalRotate(t, rotateTo, time, engine::RotateMode::FastBeyond360).SetEase(easing))
            .AppendInterval(delay);
    sequence_.SetLoops(loop ? -1 : 1, loopType)
        .SetTimeMode(ignoreTimescale ? engine::TimeMode::Real : engine::TimeMode::Game)
        .SetTarget(t);
}
