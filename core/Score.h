// Score: the stages each side has won in the current level.
#pragma once
#include <cstdint>

#include "engine/io/Record.h"

struct Score {
    std::int32_t player_score = 0;
    std::int32_t opponent_score = 0;

    void Reset() {
        player_score = 0;
        opponent_score = 0;
    }
};
QS_RECORD(Score, player_score, opponent_score)
