// Sequence: a timeline of tweens, intervals and callbacks, played as one tween.
//
//   Sequence s = tween::NewSequence()
//       .Append(tween::LocalMoveY(t, 1, 0.5f))         // 0 to 0.5 s
//       .Join(tween::Scale(t, 1.2f, 0.3f))             // also from 0 s
//       .AppendInterval(0.25f)                         // hold until 0.75 s
//       .AppendCallback([] { Ding(); })                // at 0.75 s
//       .Insert(0.1f, tween::LocalRotate(t, {0, 0, 90}, 0.2f));
//   s.SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine);
//
// Build it before its first frame; the tweens inside follow the sequence's
// clock, time scale and ease (their own delays become gaps before them, their
// loops play within the sequence). A tween inside reads its start value when
// the timeline first reaches it. Yoyo loops play the whole timeline
// backwards. The sequence's own ease maps the whole timeline, intervals
// included; a new sequence is linear. Callbacks on the timeline are raised
// each time the timeline passes them, in either direction.
#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    Sequence(std::uint32_t index, std::uint32_t generation) : TweenHandle(index, generation) {}
    // The sequence a tween handle names, or an empty one.
    static Sequence Of(const Tween& t);

    operator Tween() const { return Tween(index_, generation_); }

    // At the end of the timeline.
    Sequence Append(const Tween& t) const;
    // At the start of the tween added last (with Append, Insert or Join).
    Sequence Join(const Tween& t) const;
    // At `seconds` from the start of the timeline.
    Sequence Insert(float seconds, const Tween& t) const;
    // At the start, moving everything else later.
    Sequence Prepend(const Tween& t) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback fn) const;
    Sequence InsertCallback(float seconds, TweenCallback fn) const;
    // At the start, without moving anything.
    Sequence PrependCallback(TweenCallback fn) const;
};

}  // namespace engine
