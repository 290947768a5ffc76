// ListExtensions: a for-each over an array, first to last.
#pragma once
#include <functional>

class ListExtensions {
public:
    template <class Seq, class Action>
    static void ForEach(Seq& sequence, Action&& action) {
        for (auto& e : sequence) std::invoke(action, e);
    }
};
