/*
 * Runs coroutines as cooperative routines. Start wraps one in a shared entry and runs it to its
 * first wait; await_transform turns each awaited wait into a WaitAwaiter, which records on the
 * entry what to wait for and which coroutine to resume. ResumeFrame and ResumeEndOfFrame check
 * those records, resume what is due and finish with Sweep. Stop and StopAll only set a flag; Sweep
 * later destroys the coroutine frame.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<std::shared_ptr<RoutineEntry>>& Entries() {
    static std::vector<std::shared_ptr<RoutineEntry>> entries;
    return entries;
}
bool gInEndOfFrame = false;

// Turns a relative wait into an absolute one: 2 seconds asked for at time 10 become until = 12. An
// end-of-frame wait made during that pass is dated one frame ahead, so the pass of frame 7 leaves
// it for frame 8.
void Prepare(RoutineWait& w) {
    w.frame = Time::frameCount();
    if (w.kind == RoutineWait::Kind::GameSeconds) w.until += Time::time();
    if (w.kind == RoutineWait::Kind::RealSeconds) w.until += Time::realtimeSinceStartup();
    if (w.kind == RoutineWait::Kind::EndOfFrame && gInEndOfFrame) w.frame += 1;
}

// Asking for a later frame than the one the wait began in makes even a zero-second wait or an
// already true condition last until the next frame. EndOfFrame is false here because
// ResumeEndOfFrame does its own check.
bool Ready(const RoutineWait& w) {
    const long long frame = Time::frameCount();
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return frame > w.frame;
        case RoutineWait::Kind::EndOfFrame: return false;
        case RoutineWait::Kind::GameSeconds: return frame > w.frame && Time::time() >= w.until;
        case RoutineWait::Kind::RealSeconds: return frame > w.frame && Time::realtimeSinceStartup() >= w.until;
        case RoutineWait::Kind::Condition: return frame > w.frame && (!w.done || w.done());
    }
    return true;
}
}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far must be destroyed before its handle is overwritten, and o must
        // give up its handle, or two Routines would destroy the same frame.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A finished child hands control straight back to its parent within the same resume. After an
    // exception, finished is already set, so the parent is not resumed and the whole routine ends.
    if (p.parent && p.entry && !p.entry->finished) {
        p.entry->current = p.parent;
        return p.parent;
    }
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine", Str("routine stopped by an exception: ", e.what()));
    } catch (...) {
        Log::Error("routine", "routine stopped by an unknown exception");
    }
    if (entry) entry->finished = true;
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = seconds;
    if (kind == RoutineWait::Kind::Condition) {
        auto fn = PendingConditions::Take(condition);
        if (negate && fn)
            wait.done = [fn = std::move(fn)] { return !fn(); };
        else
            wait.done = std::move(fn);
    }
    Prepare(wait);
    if (RoutineEntry* e = h.promise().entry) {
        e->wait = std::move(wait);
        e->current = h;
    }
}

bool Routine::ChildAwaiter::await_ready() { return !child->valid() || child->done(); }

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle h) {
    promise_type& cp = child->handle().promise();
    // The child shares its parent's entry, so a wait inside the child makes it the coroutine to
    // resume. Returning its handle runs it at once instead of on the next frame.
    cp.entry = h.promise().entry;
    cp.parent = h;
    if (cp.entry) cp.entry->current = child->handle();
    return child->handle();
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return {RoutineWait::Kind::NextFrame}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) { return {RoutineWait::Kind::EndOfFrame}; }
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    return {RoutineWait::Kind::GameSeconds, w.seconds};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return {RoutineWait::Kind::RealSeconds, w.seconds};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const WaitUntil& w) {
    return {RoutineWait::Kind::Condition, 0, w.id, false};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const WaitWhile& w) {
    return {RoutineWait::Kind::Condition, 0, w.id, true};
}
Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
    // The weak pointer keeps this wait from prolonging the other entry's life. Once that entry is
    // finished, stopped or gone, IsRunning turns false and the wait ends.
    std::weak_ptr<RoutineEntry> weak = h.entry;
    return {RoutineWait::Kind::Condition, 0,
            PendingConditions::Put([weak] { return !RoutineHandle{weak}.IsRunning(); }), false};
}

// ---- pending conditions ----

namespace {
std::unordered_map<std::uint64_t, std::function<bool()>>& Pending() {
    static std::unordered_map<std::uint64_t, std::function<bool()>> table;
    return table;
}
std::uint64_t gNextCondition = 0;
}  // namespace

std::uint64_t PendingConditions::Put(std::function<bool()> condition) {
    const std::uint64_t id = ++gNextCondition;
    Pending().emplace(id, std::move(condition));
    return id;
}

std::function<bool()> PendingConditions::Take(std::uint64_t id) {
    auto it = Pending().find(id);
    if (it == Pending().end()) return {};
    std::function<bool()> fn = std::move(it->second);
    Pending().erase(it);
    return fn;
}

std::size_t PendingConditions::Count() { return Pending().size(); }
void PendingConditions::Clear() { Pending().clear(); }

bool RoutineHandle::IsRunning() const {
    auto e = entry.lock();
    return e && !e->finished && !e->stopRequested;
}

// ---- scheduler ----

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->owner = owner;
    e->ownerLife = owner ? owner->Life() : nullptr;
    e->root = std::move(routine);
    // The promise holds a raw pointer. It stays valid because the entry owns the coroutine and
    // does not move when the list grows.
    e->root.handle().promise().entry = e.get();
    e->current = e->root.handle();
    Entries().push_back(e);
    Resume(e);
    RoutineHandle h{e};
    return h;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
    if (e->finished || e->stopRequested || !e->current) return;
    // While executing is set Sweep skips this entry, so a Reset called from inside the routine
    // does not destroy the frame it is running in.
    e->executing = true;
    e->current.resume();
    e->executing = false;
    if (e->root.done()) e->finished = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.entry.lock()) e->stopRequested = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : Entries())
        if (e->owner == owner) e->stopRequested = true;
}

void RoutineScheduler::ResumeFrame() {
    gInEndOfFrame = false;
    auto& entries = Entries();
    const std::size_t n = entries.size();
    // The fixed n leaves routines started during this pass for the next one; the second test
    // covers a list that shrinks when a routine calls Reset.
    for (std::size_t i = 0; i < n && i < entries.size(); ++i) {
        // Copied, not referenced, since a routine started by the resumed code can reallocate the
        // list.
        auto e = entries[i];
        if (e->finished || e->stopRequested) continue;
        // The entry shares ownership of the life record, so the flag can be read even after the
        // owner is freed.
        if (e->ownerLife && e->ownerLife->destroyed) {
            e->stopRequested = true;
            continue;
        }
        if (e->wait.kind == RoutineWait::Kind::EndOfFrame || !Ready(e->wait)) continue;
        Resume(e);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    gInEndOfFrame = true;
    auto& entries = Entries();
    const std::size_t n = entries.size();
    const long long frame = Time::frameCount();
    for (std::size_t i = 0; i < n && i < entries.size(); ++i) {
        auto e = entries[i];
        if (e->finished || e->stopRequested) continue;
        if (e->ownerLife && e->ownerLife->destroyed) {
            e->stopRequested = true;
            continue;
        }
        if (e->wait.kind != RoutineWait::Kind::EndOfFrame || e->wait.frame > frame) continue;
        Resume(e);
    }
    gInEndOfFrame = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto& entries = Entries();
    // Move the dead out first: destroying a coroutine frame can run code that
    // stops or starts other routines.
    std::vector<std::shared_ptr<RoutineEntry>> dead;
    auto it = std::remove_if(entries.begin(), entries.end(), [&](const std::shared_ptr<RoutineEntry>& e) {
        const bool gone = !e->executing && (e->finished || e->stopRequested);
        // The copies in dead keep each entry alive while its coroutine frame, which points back at
        // it, is destroyed below.
        if (gone) dead.push_back(e);
        return gone;
    });
    entries.erase(it, entries.end());
    for (auto& e : dead) {
        e->finished = true;
        e->current = nullptr;
        e->root = Routine();
    }
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& e : Entries())
        if (!e->finished && !e->stopRequested) ++n;
    return n;
}

void RoutineScheduler::Reset() {
    for (auto& e : Entries()) e->stopRequested = true;
    // An entry that is executing survives this Sweep but stays marked, so a later one removes it.
    Sweep();
    PendingConditions::Clear();  // waits made but never awaited
}

}  // namespace engine
