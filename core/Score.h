// Score: the stages each side has won in the current level.
#pragma once
#include <cstdint>

#include "engine/core/Saturating.h"
#include "engine/io/Record.h"

struct Score {
    std::int32_t player_score = 0;
    std::int32_t opponent_score = 0;

    // One more stage won; a stored score at the limit stays there.
    void AddStage(bool player) {
        std::int32_t& score = player ? player_score : opponent_score;
        score = engine::SaturatingAdd(score, std::int32_t{1});
    }
    void Reset() {
        player_score = 0;
        opponent_score = 0;
    }
};
QS_RECORD(Score, player_score, opponent_score)
