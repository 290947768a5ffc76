// Whom the dress-up screen dresses, and which kind of item its grid shows.
#pragma once
#include <cstdint>
#include <vector>

enum class CustomizeTarget : std::int32_t { MalePlayer = 0, FemalePlayer = 1, Presenter = 2 };

enum class CustomizeTab : std::int32_t { Cloths = 0, Hats = 1, Glasses = 2, Masks = 3 };

class ChestRoomRewardsData;
class AccessoryData;
struct Progress;

namespace customize {

// The gender whose items a player target wears (the host counts as male, as
// the catalogues have it).
inline bool IsMale(CustomizeTarget target) { return target != CustomizeTarget::FemalePlayer; }

// The loaded saved game's progress; none before a game is loaded.
Progress* SavedProgress();
// The outfit catalogue of a target (male, female or host); none without the
// resources registry.
ChestRoomRewardsData* Outfits(CustomizeTarget target);
// The hats, glasses and masks of a gender; none without the registry.
AccessoryData* Accessories(bool male);

// The worn outfit of a target and the unlocked outfits, in the saved game.
std::int32_t& WornOutfit(Progress& progress, CustomizeTarget target);
const std::vector<std::int32_t>& UnlockedOutfits(const Progress& progress, CustomizeTarget target);

}  // namespace customize
