/*
 * Looks the kind up without adding an entry and hands back a pointer into the map itself;
 * UITutorial::Init and UIUnlockedMode::Setup test it for null and leave their texts as they are.
 */
#include "ui/screens/HintInfo.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/Log.h"

const WordsData::HintData* HintInfo::Find(HintMode mode) {
    const GameResources* resources = GameRefs::resources.get();
    if (!resources || !resources->wordsData) {
        engine::Log::Error("ui", "No word data to describe the clue kind " + ToText(mode));
        return nullptr;
    }
    const auto& map = resources->wordsData->hintMap;
    auto it = map.find(mode);
    if (it == map.end()) {
        engine::Log::Warning("ui", "The clue-kind map has no entry for " + ToText(mode));
        return nullptr;
    }
    return &it->second;
}
