// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};    // game time; stops while time scale is 0
//       co_await WaitForSecondsRealtime{1};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Child();                 // runs the child routine to its end
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once until its first wait. Waits are tested once per frame
// after Update; EndOfFrame resumes after LateUpdate.
//
// g++ 12 mishandles temporaries that own something (a lambda capturing a
// shared_ptr or a string by value) written inside a co_await expression: it
// can copy them bit for bit and release them twice. Name such a lambda
// before awaiting it (auto ready = [p] {...}; co_await WaitUntil{ready};), or
// make the wait in a plain function, as WebRequest::WaitForDone does. Waits
// themselves own nothing (see PendingConditions), so they are safe to await.
#pragma once
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineEntry;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Conditions waited on. g++ 12 can duplicate a temporary of a co_await
// operand bit for bit and destroy both copies, so whatever is awaited must
// own nothing: a wait hands its callable at once to the scheduler's table of
// pending conditions and keeps only the number it got.
class PendingConditions {
public:
    static std::uint64_t Put(std::function<bool()> condition);
    // The condition, removed from the table (empty when unknown).
    static std::function<bool()> Take(std::uint64_t id);
    static std::size_t Count();
    static void Clear();
};

struct WaitUntil {
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F&>>>
    WaitUntil(F&& done) : id(PendingConditions::Put(std::function<bool()>(std::forward<F>(done)))) {}
    std::uint64_t id = 0;
};
struct WaitWhile {
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F&>>>
    WaitWhile(F&& busy) : id(PendingConditions::Put(std::function<bool()>(std::forward<F>(busy)))) {}
    std::uint64_t id = 0;
};

struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0;
    long long frame = 0;
    std::function<bool()> done;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    // Owns nothing (see PendingConditions): a condition travels by number.
    struct WaitAwaiter {
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        double seconds = 0;
        std::uint64_t condition = 0;
        bool negate = false;
        bool await_ready() { return false; }
        void await_suspend(Handle h);
        void await_resume() {}
    };

    struct ChildAwaiter {
        Routine* child;
        bool await_ready();
        std::coroutine_handle<> await_suspend(Handle h);
        void await_resume() {}
    };

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(const WaitUntil& w);
        WaitAwaiter await_transform(const WaitWhile& w);
        WaitAwaiter await_transform(const struct RoutineHandle& h);
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{&child}; }
        ChildAwaiter await_transform(Routine& child) { return ChildAwaiter{&child}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

// A started routine, as seen from outside: may be awaited by another routine.
struct RoutineHandle {
    std::weak_ptr<RoutineEntry> entry;
    bool IsRunning() const;
    explicit operator bool() const { return !entry.expired(); }
};

struct RoutineEntry {
    Component* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    Routine root;
    std::coroutine_handle<> current;
    RoutineWait wait;
    bool finished = false;
    bool stopRequested = false;
    bool executing = false;
};

// The frame loop's side of routines.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component* owner);
    // Resumes routines whose wait is over (after Update).
    static void ResumeFrame();
    // Resumes routines waiting for the end of the frame (after LateUpdate).
    static void ResumeEndOfFrame();
    static std::size_t Count();
    static void Reset();

private:
    static void Resume(const std::shared_ptr<RoutineEntry>& e);
    static void Sweep();
};

}  // namespace engine
