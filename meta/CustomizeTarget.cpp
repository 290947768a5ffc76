/*
 * Maps a dress-up target to its outfit catalogue, its accessories and its fields in the saved
 * progress, so callers need no switch of their own. Pointers come back null when the save or the
 * resources registry is absent; the outfit functions return references into the Progress they are
 * given.
 */
#include "meta/CustomizeTarget.h"

#include "core/ChestRoomRewardsData.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/Progress.h"
#include "core/SaveData.h"

namespace customize {

Progress* SavedProgress() { return GameCore::save ? &GameCore::save->progress : nullptr; }

ChestRoomRewardsData* Outfits(CustomizeTarget target) {
    GameResources* resources = GameRefs::resources.get();
    if (!resources) return nullptr;
    switch (target) {
        case CustomizeTarget::FemalePlayer: return resources->femaleRewards.get();
        case CustomizeTarget::Presenter: return resources->presenterRewards.get();
        // The male player, and any value outside the enum, takes the default here and in the two
        // switches below.
        default: return resources->maleRewards.get();
    }
}

AccessoryData* Accessories(bool male) {
    GameResources* resources = GameRefs::resources.get();
    if (!resources) return nullptr;
    return male ? resources->accessoryMale.get() : resources->accessoryFemale.get();
}

// The reference is mutable, so assigning to it changes the worn outfit in place.
std::int32_t& WornOutfit(Progress& progress, CustomizeTarget target) {
    switch (target) {
        case CustomizeTarget::FemalePlayer: return progress.player_f_outfit;
        case CustomizeTarget::Presenter: return progress.presenter_outfit;
        default: return progress.player_m_outfit;
    }
}

const std::vector<std::int32_t>& UnlockedOutfits(const Progress& progress, CustomizeTarget target) {
    switch (target) {
        case CustomizeTarget::FemalePlayer: return progress.unlocked_female_cloths;
        case CustomizeTarget::Presenter: return progress.unlocked_presenter_cloths;
        default: return progress.unlocked_male_cloths;
    }
}

}  // namespace customize
