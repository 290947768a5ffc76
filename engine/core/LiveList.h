// LiveList: the components of one kind that are live now, in the order they
// came, for a registry or a world that walks them. Walk a snapshot when a step may make
// items leave.
#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class LiveList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    void Clear() { items_.clear(); }
    const std::vector<T*>& items() const { return items_; }
    // Weak handles to the items as they are now.
    std::vector<Ref<T>> Snapshot() const { return std::vector<Ref<T>>(items_.begin(), items_.end()); }

private:
    std::vector<T*> items_;
};

}  // namespace engine
