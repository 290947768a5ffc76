/*
 * Chainable front for building a timeline: each method passes this handle's index and generation
 * to a tween_detail function, then returns a copy of the same handle. The methods can be const
 * because they change the sequence the handle refers to, not the handle, so copies go on naming
 * the same sequence. Call order matters, as Join depends on the tween added before it.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenCore.h"

namespace engine {

using namespace tween_detail;

// ---- Sequence ----

Sequence Sequence::Of(const Tween& t) {
    // The kind test stops a plain tween from being wrapped as a sequence; a failed lookup gives
    // the empty handle too.
    const Slot* s = Find(TweenRef{t.index(), t.generation()});
    return (s && s->kind == Kind::Sequence) ? Sequence(t.index(), t.generation()) : Sequence();
}

namespace {
TweenRef RefOf(const Tween& t) { return TweenRef{t.index(), t.generation()}; }
}  // namespace

Sequence Sequence::Append(const Tween& t) const {
    SeqAppend(ref(), RefOf(t));
    return *this;
}
Sequence Sequence::Join(const Tween& t) const {
    SeqJoin(ref(), RefOf(t));
    return *this;
}
Sequence Sequence::Insert(float seconds, const Tween& t) const {
    SeqInsert(ref(), seconds, RefOf(t));
    return *this;
}
Sequence Sequence::Prepend(const Tween& t) const {
    SeqPrepend(ref(), RefOf(t));
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    SeqAppendInterval(ref(), seconds);
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    SeqPrependInterval(ref(), seconds);
    return *this;
}
Sequence Sequence::AppendCallback(TweenCallback fn) const {
    SeqAppendCallback(ref(), std::move(fn));
    return *this;
}
Sequence Sequence::InsertCallback(float seconds, TweenCallback fn) const {
    SeqInsertCallback(ref(), seconds, std::move(fn));
    return *this;
}
Sequence Sequence::PrependCallback(TweenCallback fn) const {
    SeqPrependCallback(ref(), std::move(fn));
    return *this;
}

}  // namespace engine
