// Singleton<T, Holder>: the SDK's one way to keep a process-wide instance.
// The slot is a Holder<T>: std::unique_ptr (the default) for plain objects,
// std::shared_ptr for installable services, engine::Ref for components, which
// read as empty once their object is destroyed.
//
//   Storage& Storage::instance() { return Singleton<Storage>::Get([] { return std::unique_ptr<Storage>(new Storage()); }); }
//   void Storage::ResetForTests() { Singleton<Storage>::Reset(); }
#pragma once
#include <memory>
#include <utility>

namespace PlovikKitInternal {

template <class T, template <class...> class Holder = std::unique_ptr>
class Singleton {
public:
    using Slot = Holder<T>;

    static Slot& slot() {
        static Slot instance;
        return instance;
    }
    // The instance, made by `make` on first use (or after a reset).
    template <class Make>
    static T& Get(Make&& make) {
        Slot& s = slot();
        if (!s) s = std::forward<Make>(make)();
        return *s;
    }
    static void Reset() { slot() = Slot(); }
};

}  // namespace PlovikKitInternal
