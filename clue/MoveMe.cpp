#include "clue/MoveMe.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MoveMe::AddReturnPoint() {
    _movePoints.push_back({transform()->position(), 1, 1});
}

void MoveMe::Start() {
    if (_movePoints.empty()) return;
    engine::Transform* t = transform();
    sequence_ = engine::tween::NewSequence();
    for (const MovePoint& p : _movePoints)
        sequence_.Append(engine::tween::LocalMove(t, p.position, p.duration).SetEase(easing)).AppendInterval(p.waitTime);
    sequence_.SetDelay(initialWait).SetTarget(t).SetTimeMode(engine::TimeMode::Game);
    if (loops) sequence_.SetLoops(-1, engine::LoopType::Yoyo);
}
