// GameCore: the static game facade. It holds the one saved game for the whole
// process, loads it once when the game scene is first created and sets the game
// up from it, writes it back on request, and offers the small shared services:
// JSON save/load helpers, level restart, time scale, random seeding, match
// length, advert gating and a few settings queries.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CorePlatform.h"

// Declared only: the saved game's users include core/SaveData.h themselves.
struct SaveData;
struct Settings;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameCore {
public:
    static constexpr const char* kSaveKey = "save_game";
    // An unreadable saved game is kept here before a fresh one replaces it.
    static constexpr const char* kUnreadableSaveKey = "save_game_unreadable";

    // Empty until LoadGame has run; then never replaced for the rest of the process.
    static std::unique_ptr<SaveData> save;
    // Some accessory of the unlock orders is still locked (cached).
    static bool accessoriesLocked;

    // [SECTION] Saved game
    // Loads the saved game once per process and sets the game up.
    static void LoadGame();
    static void SaveGame();

    // JSON save/load of a record under a preference key (core/GameCoreJson.h
    // defines them, so that the game's other users skip the JSON templates).
    template <class T>
    static void SaveObject(const T& value, const std::string& key);
    template <class T>
    static void LoadObject(const std::string& key, const std::function<void(bool, T)>& done);
    // done(true, value) for text that reads as T; done(false, a fresh T)
    // otherwise. Called exactly once.
    template <class T>
    static void ParseJson(std::string_view text, const std::function<void(bool, T)>& done);

    static void RefreshProgressFlags();
    // Why a saved game that reads is still not usable as it stands (a field of
    // the wrong type, a level below 1, a negative stage), bringing `record`
    // into shape; empty when it is used as it stands.
    static std::string UnusableParts(std::string_view text, SaveData& record);

    // [SECTION] Scene, time and randomness
    // Kills every tween, saves, and loads the active scene again.
    static void RestartLevel();
    static void SetTimeScale(float scale);
    static void SeedRandomFromClock();
    // 2 x win_requirement - 1: the most stages a match can take.
    static int MaxRounds();

    // [SECTION] Settings, platform and remote switches
    static bool IsMusicEnabled();
    static bool IsSoundEnabled();
    static bool IsAndroid();
    static bool IsChestRoomEnabled();
    static std::vector<int> ChestRoomOutfitOrder(bool male);

    // [SECTION] Adverts
    // Asks for an interstitial when `level` has reached interstitial_min_level.
    static void ShowInterstitial(const std::string& placement, int level);
    static bool IsRewardedAvailable(const std::string& placement);
    // Shows the rewarded advert when one is ready; otherwise nothing happens
    // and `done` is not called.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> done);

    // [SECTION] 3D object in a UI box
    // Scales `scaled` so the target's active meshes fit half-extents of
    // (halfWidth, halfHeight) and centres the target at `depth`. A target
    // without active meshes is left as it is.
    static void ResizeObjectForUI(engine::GameObject* target, engine::Transform* scaled, float depth, float baseScale,
                                  float halfWidth, float halfHeight);

    // [SECTION] Quality
    static int PickQualityLevel(const DeviceInfo& device, int levelCount);

    // Forgets the loaded game (process start; tests through Engine::ResetForTests).
    static void Reset();

private:
    static void OnGameLoaded();
    static void ApplyQuality(Settings& settings);
};
