// ChestRoomRewardsData: an outfit catalogue (male, female or host): per
// outfit id a thumbnail and the character model that wears it.
#pragma once
#include <string>
#include <vector>

#include "core/CharacterData.h"
#include "engine/io/Record.h"
#include "engine/ui/Sprite.h"

class ChestRoomRewardsData {
public:
    struct Reward {
        std::string thumbnailPath;  // picture under assets/, loaded into thumbnail
        engine::SpritePtr thumbnail;
        CharacterData::ModelInfo model;
        QS_RECORD_IN(Reward, thumbnailPath, model)
    };

    std::vector<Reward> rewards;
    QS_RECORD_IN(ChestRoomRewardsData, rewards)

    // The model at PositiveMod(index, count). Every catalogue must hold an
    // outfit; an empty one is logged and gives an empty model.
    CharacterData::ModelInfo GetModel(int index) const;
};
