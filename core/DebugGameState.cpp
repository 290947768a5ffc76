/*
 * Lets the scene's current source choose a stage's debug entry; nullopt leaves the normal choice
 * standing.
 */
#include "core/DebugGameState.h"

#include "core/CollectionExtensions.h"

engine::Ref<DebugLevelSource> DebugLevelSource::current;

std::optional<DebugGameState> DebugLevelSource::StageEntry(int stage) const {
    // Checking for an empty list here keeps ElementAtWrapped from logging an error.
    if (!levelDebugging || debugLevels.empty()) return std::nullopt;
    return CollectionExtensions::ElementAtWrapped(debugLevels, stage);
}

std::optional<DebugGameState> DebugLevelSource::ForStage(int stage) {
    const DebugLevelSource* source = current.get();
    return source ? source->StageEntry(stage) : std::nullopt;
}
