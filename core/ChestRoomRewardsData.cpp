/*
 * Maps any outfit id to the character model that wears it, copied out of the catalogue without its
 * thumbnail.
 */
#include "core/ChestRoomRewardsData.h"

#include "core/MathUtils.h"
#include "engine/core/Log.h"

CharacterData::ModelInfo ChestRoomRewardsData::GetModel(int index) const {
    if (rewards.empty()) {
        engine::Log::Error("core", "An outfit catalogue without outfits");
        return {};
    }
    return rewards[static_cast<std::size_t>(MathUtils::PositiveMod(index, static_cast<int>(rewards.size())))].model;
}
