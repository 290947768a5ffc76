// SlotView: one answer tile as the letter-guessing stage hands it to the host:
// the tile's scene object and an optional callback run when the tile starts
// turning face up. The tiles belong to the stage; others only refer to them.
#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct SlotView {
    engine::Ref<engine::GameObject> tile;
    std::function<void()> onReveal;
};
