/*
 * Looks up a character's look for any integer index, handing out a copy so callers can't alter the
 * list.
 */
#include "core/CharacterData.h"

#include "core/MathUtils.h"
#include "engine/core/Log.h"

CharacterData::ModelInfo CharacterData::GetModel(int index) const {
    if (models.empty()) {
        engine::Log::Error("core", "No elements in the list!");
        return {};
    }
    return models[static_cast<std::size_t>(MathUtils::PositiveMod(index, static_cast<int>(models.size())))];
}
