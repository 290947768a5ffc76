// AnimationEventReceiver: how a component takes the events that clips raise
// by method name. A component that has such methods derives from it and
// lists them once in a table:
//
//   bool OnAnimationEvent(const std::string& method, std::optional<int> arg) override {
//       static const AnimationMethods<Presenter> table{
//           {"RevealLetter", &Presenter::RevealLetter}, {"NextMove", &Presenter::NextMove}};
//       return table.Call(*this, method, arg);
//   }
//
// The animator offers every event to each receiver on its own object, as a
// clip names a method and not a component.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when this component has the method (and ran it).
    virtual bool OnAnimationEvent(const std::string& method, std::optional<int> arg) = 0;
};

// Named methods of T that events may call: without an argument, or with an
// int (an event without an int passes 0).
template <class T>
class AnimationMethods {
public:
    struct Entry {
        std::string name;
        std::function<void(T&, std::optional<int>)> call;
        Entry(std::string n, void (T::*m)()) : name(std::move(n)), call([m](T& t, std::optional<int>) { (t.*m)(); }) {}
        Entry(std::string n, void (T::*m)(int))
            : name(std::move(n)), call([m](T& t, std::optional<int> a) { (t.*m)(a.value_or(0)); }) {}
    };
    AnimationMethods(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool Call(T& target, const std::string& method, std::optional<int> arg) const {
        for (const Entry& e : entries_)
            if (e.name == method) {
                e.call(target, arg);
                return true;
            }
        return false;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
