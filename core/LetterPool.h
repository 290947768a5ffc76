// LetterPool: a fixed ring of pre-made, inactive feedback objects ("Correct",
// "Incorrect") handed out in turn over a picked letter option. Nothing is
// given back: the fourth pick of a pool of three takes the first object again.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

class LetterPool {
public:
    LetterPool() = default;
    // `count` instances named "<name> #<i>" under the parent (or, without one,
    // the level's trash bin), each inactive.
    LetterPool(const engine::Template& t, const std::string& name, int count, engine::Transform* parent);

    // The next object of the ring, made inactive; null for an empty pool.
    engine::GameObject* TakeNext();

    const std::vector<engine::Ref<engine::GameObject>>& objects() const { return objects_; }
    int nextIndex() const { return nextIndex_; }

private:
    std::vector<engine::Ref<engine::GameObject>> objects_;
    int nextIndex_ = 0;
};
