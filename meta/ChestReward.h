// ChestReward: what one chest-room suitcase holds, computed (and credited)
// by the chest room before the suitcase opens, and shown by the suitcase.
#pragma once
#include <cstdint>

#include "engine/core/Templates.h"
#include "engine/ui/Sprite.h"

// Whom the room's grand prize dresses, or whether it is cash.
enum class ChestRoomKind : std::int32_t { Player = 0, Presenter = 1, Cash = 2 };
enum class RewardKind : std::int32_t { Cash = 0, Clothing = 1 };

const char* ToText(ChestRoomKind kind);

struct ChestReward {
    RewardKind kind = RewardKind::Cash;
    engine::Template template_;  // shown inside the opened suitcase
    std::int32_t amount = 0;     // cash, or the outfit id
    engine::SpritePtr sprite;    // the outfit's picture; none for cash
};
