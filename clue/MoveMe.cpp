/*
 * Builds one tween sequence at start from the listed points, endless or single-pass, and tells a
 * listener about the coming targets as it plays. The target list is filled before the sequence is
 * made, since the sequence's callbacks step through that list. The path markers are handled apart
 * from the motion, and each is faded and removed on its own.
 */
#include "clue/MoveMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void MoveMe::AddReturnPoint() { _movePoints.push_back({transform()->position(), 1, 1}); }

void MoveMe::ClearVisualPathPoints() {
    for (const engine::Ref<engine::SpriteRenderer>& marker : visualPathPoints) {
        engine::SpriteRenderer* sprite = marker.get();
        if (!sprite) continue;
        // The tween outlives this call and the list is cleared below, so the callbacks keep their
        // own reference and test it before each use.
        engine::Ref<engine::SpriteRenderer> fading = marker;
        engine::tween::ToAlpha(
            sprite, [fading] { return fading ? fading->color : engine::Color::White(); },
            [fading](engine::Color c) {
                if (fading) fading->color = c;
            },
            0.f, 0.25f)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([fading] {
                if (fading) engine::GameObject::Destroy(fading.get());
            });
    }
    visualPathPoints.clear();
}

void MoveMe::Start() {
    engine::Transform* t = transform();
    pathTargets_.clear();
    for (const MovePoint& p : _movePoints) pathTargets_.push_back(p.position);
    // With two points the list is point 0, point 1, start, so the index runs 0, 1, 2 and then back
    // to 0.
    pathTargets_.push_back(t->localPosition());
    if (_movePoints.empty()) return;
    sequence_ = engine::tween::NewSequence();
    for (const MovePoint& p : _movePoints)
        sequence_.Append(engine::tween::LocalMove(t, p.position, p.duration).SetEase(easing))
            .AppendInterval(p.waitTime);
    engine::Ref<MoveMe> self = this;
    auto notify = [self] {
        if (self) self->NotifyNextTarget();
    };
    sequence_.SetDelay(initialWait)
        .SetTarget(t)
        .SetTimeMode(engine::TimeMode::Game)
        .OnStart(notify)
        .OnStepComplete(notify);
    if (loops) sequence_.SetLoops(-1, engine::LoopType::Yoyo);
}

void MoveMe::NotifyNextTarget() {
    if (!onNextTarget || pathTargets_.empty() || _movePoints.empty()) return;
    const engine::Vec3 target = transform()->TransformPoint(pathTargets_[nextTarget_]);
    nextTarget_ = (nextTarget_ + 1) % pathTargets_.size();
    onNextTarget(target, _movePoints.front().duration, _movePoints.front().waitTime);
}
