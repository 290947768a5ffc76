// Multicast events: listeners are added and removed by identity (an id, or an
// object and member function), raising one without listeners does nothing, and
// a listener added or removed while the event is raised takes effect next time.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId Add(Fn fn) { return AddSlot(nullptr, {}, std::move(fn)); }

    template <class T>
    ListenerId Add(T* target, void (T::*method)(Args...)) {
        return AddSlot(target, KeyOf(method), [target, method](Args... a) { (target->*method)(a...); });
    }

    void Remove(ListenerId id) {
        Erase([id](const Slot& s) { return s.id == id; });
    }

    // Removes the most recently added matching listener, like removing a delegate.
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        auto key = KeyOf(method);
        Erase([target, key](const Slot& s) { return s.target == target && s.method == key; });
    }

    void Invoke(Args... args) const {
        if (!slots_ || slots_->empty()) return;
        auto snapshot = slots_;  // listeners changed during the call apply to the next one
        for (const Slot& s : *snapshot) s.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return slots_ ? slots_->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { slots_.reset(); }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Slot {
        ListenerId id;
        const void* target;
        MethodKey method;
        Fn fn;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key{};
        static_assert(sizeof(M) <= sizeof(MethodKey));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    ListenerId AddSlot(const void* target, MethodKey key, Fn fn) {
        auto next = slots_ ? std::make_shared<std::vector<Slot>>(*slots_) : std::make_shared<std::vector<Slot>>();
        ListenerId id = ++nextId_;
        next->push_back(Slot{id, target, key, std::move(fn)});
        slots_ = std::move(next);
        return id;
    }

    template <class Pred>
    void Erase(Pred pred) {
        if (!slots_) return;
        for (auto it = slots_->rbegin(); it != slots_->rend(); ++it) {
            if (pred(*it)) {
                auto next = std::make_shared<std::vector<Slot>>(*slots_);
                next->erase(next->begin() + (std::distance(it, slots_->rend()) - 1));
                slots_ = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Slot>> slots_;
    ListenerId nextId_ = 0;
};

// An event list bound by a scene builder (persistent listeners) that code can
// add runtime listeners to. RemoveAllListeners removes only the runtime ones.
template <class... Args>
class EventList {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return runtime_.Add(std::move(fn)); }
    void RemoveListener(ListenerId id) { runtime_.Remove(id); }
    void RemoveAllListeners() { runtime_.Clear(); }
    ListenerId AddPersistentListener(Fn fn) { return persistent_.Add(std::move(fn)); }
    std::size_t GetPersistentEventCount() const { return persistent_.Count(); }
    std::size_t ListenerCount() const { return persistent_.Count() + runtime_.Count(); }

    void Invoke(Args... args) const {
        persistent_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
