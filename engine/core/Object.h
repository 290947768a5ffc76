// Base of scene objects and components, and Ref<T>: a weak handle that reads
// as empty as soon as its target is destroyed (even before the memory goes).
#pragma once
#include <memory>
#include <string>

#include "engine/core/Assert.h"

namespace engine {

struct ObjectLife {
    bool destroyed = false;  // counts as none from the moment Destroy is called
    bool freed = false;      // the memory is gone
};

class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        life_->destroyed = true;
        life_->freed = true;
    }

    // True until Destroy is called on this object (or its owner).
    bool IsAlive() const { return !life_->destroyed; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    void MarkDestroyed() { life_->destroyed = true; }

private:
    std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->Life() : nullptr) {}

    T* get() const { return (life_ && !life_->destroyed) ? ptr_ : nullptr; }
    // Reaching through a handle whose target is gone is a bug: test it first.
    T* operator->() const {
        T* target = get();
        QS_ASSERT(target, "Ref used after its target was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// "A destroyed object counts as none": true when the pointer is null or dead.
inline bool IsNone(const Object* o) { return o == nullptr || !o->IsAlive(); }

}  // namespace engine
