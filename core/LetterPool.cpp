/*
 * Builds the ring of objects up front, then hands them out by a moving index that wraps at the
 * end.
 */
#include "core/LetterPool.h"

#include "core/GameRefs.h"
#include "core/Utilities.h"
#include "engine/core/Log.h"

LetterPool::LetterPool(const engine::Template& t, const std::string& name, int count, engine::Transform* parent) {
    if (!parent) parent = GameRefs::levelTrashBin.get();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = Utilities::CreateObject(t, parent, false, "");
        if (!made) {
            engine::Log::Error("core", engine::Str("The ", name, " pool has no template to build from"));
            // One error is logged, not count of them; the pool may end shorter than asked.
            break;
        }
        made->SetActive(false);
        made->SetName(engine::Str(name, " #", i));
        objects_.emplace_back(made);
    }
}

engine::GameObject* LetterPool::TakeNext() {
    if (objects_.empty()) return nullptr;
    engine::GameObject* next = objects_[static_cast<std::size_t>(nextIndex_)].get();
    if (next) next->SetActive(false);
    // Wraps at the size actually built: with three objects, 0, 1, 2, 0.
    nextIndex_ = (nextIndex_ + 1) % static_cast<int>(objects_.size());
    return next;
}
