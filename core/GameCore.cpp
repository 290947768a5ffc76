/*
 * Keeps the process-wide saved game and sets the running game up from it. LoadGame reads the
 * stored text, repairs or replaces what can't be used, fills `save`, and only then lets
 * OnGameLoaded pass the quality, mode, cooldown and word settings on. SaveGame writes the same
 * record back, so a change made to `save` outlives the process only once that has run. The remote
 * switches and the interstitial gate ask GameTunables at each call, so they follow a newer
 * configuration. GameRefs::resources has to be registered before LoadGame, or the remote word
 * changes are not applied.
 */
#include "core/GameCore.h"

#include <algorithm>

#include "core/GameCoreJson.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/GameTunables.h"
#include "core/Progress.h"
#include "core/SaveData.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

// Defined here because destroying the unique_ptr's target needs the complete SaveData, which the
// header only declares.
std::unique_ptr<SaveData> GameCore::save;
bool GameCore::accessoriesLocked = false;

namespace {
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { GameCore::Reset(); });
}  // namespace

void GameCore::Reset() {
    save.reset();
    accessoriesLocked = false;
}

// [SECTION] Saved game

void GameCore::LoadGame() {
    if (save) return;  // read once per process; a level restart finds it loaded
    const bool stored = engine::PlayerPrefs::HasKey(kSaveKey);
    const std::string raw = stored ? engine::PlayerPrefs::JsonText(kSaveKey) : std::string();
    // A preference that holds text shows as a quoted JSON string; any other first character means
    // a value of another type, which GetString is not asked for.
    const bool isText = !raw.empty() && raw.front() == '"';
    const std::string text = isText ? engine::PlayerPrefs::GetString(kSaveKey) : std::string();
    // Never lose the player's progress silently: whatever is not used as it
    // stands is kept under kUnreadableSaveKey before anything replaces it.
    auto keepAside = [](const std::string& kept, const std::string& why, const std::string& instead) {
        engine::PlayerPrefs::SetString(kUnreadableSaveKey, kept);
        engine::Log::Warning("core", engine::Str("The saved game ", why, "; it is kept under \"", kUnreadableSaveKey,
                                                 "\" and ", instead));
    };
    if (stored && !isText) {
        keepAside(raw, "is not a text", "a new game starts");
        SaveData fresh;
        fresh.ResetSave();
        save = std::make_unique<SaveData>(std::move(fresh));
        return OnGameLoaded();
    }
    // ParseJson calls back before it returns, so `save` is set by the time OnGameLoaded
    // dereferences it. With no stored game the text is empty and success is false: a new game
    // starts and nothing is kept aside.
    ParseJson<SaveData>(text, [&](bool success, SaveData record) {
        if (!success) {
            if (!text.empty()) keepAside(text, "could not be read", "a new game starts");
            record = SaveData{};
            record.ResetSave();
        } else if (std::string why = UnusableParts(text, record); !why.empty()) {
            keepAside(text, "is not used as it stands (" + why + ")",
                      engine::Str("it goes on from level ", record.level, " with the values named above"));
        }
        save = std::make_unique<SaveData>(std::move(record));
    });
    OnGameLoaded();
}

std::string GameCore::UnusableParts(std::string_view text, SaveData& record) {
    // A field of the wrong type: the lenient read has logged it with the value used instead.
    std::string why;
    // The strict read serves only for its error text. `strict` is then dropped, and the leniently
    // read record stays in use.
    SaveData strict;
    if (engine::FromJson(text, strict, engine::JsonStrictness::Strict, &why)) why.clear();
    // Raises a field to its lowest allowed value and adds the reason to `why`. A record with level
    // 0 and stage -1 becomes level 1, stage 0, and `why` ends with "'level' 0 is below 1, 'stage'
    // -1 is below 0".
    auto atLeast = [&](std::int32_t& field, const char* name, std::int32_t low) {
        if (field >= low) return;
        engine::Log::Warning("core",
                             engine::Str("'", name, "' ", field, " is below ", low, "; using ", low, " instead"));
        if (!why.empty()) why += ", ";
        why += engine::Str("'", name, "' ", field, " is below ", low);
        field = low;
    };
    atLeast(record.level, "level", 1);
    atLeast(record.stage, "stage", 0);
    return why;
}

void GameCore::OnGameLoaded() {
    ApplyQuality(save->settings);
    CorePlatform::SetTweenCapacity(1000, 200);
    save->modes.InitModes();
    save->cooldowns.InitCooldowns();
    if (GameRefs::resources && GameRefs::resources->wordsData) {
        const GameTunables& tunables = GameTunables::Get();
        GameRefs::resources->wordsData->ApplyOverrides(tunables.level_overrides);
        GameRefs::resources->wordsData->ApplyExtraLevels(tunables.level_extras);
    } else {
        engine::Log::Error("core", "The resources registry must be registered before the game loads");
    }
    accessoriesLocked = save->AnyAccessoriesLocked();
}

void GameCore::ApplyQuality(Settings& settings) {
    // Once the check has been made, the player's own setting decides. Before that the device is
    // measured once and the result stored in quality_enabled, so later loads repeat it without
    // measuring again.
    if (settings.quality_setting_checked) {
        CorePlatform::SetQualityLevel(settings.quality_enabled ? 1 : 0, true);
        return;
    }
    settings.quality_setting_checked = true;
    if (CorePlatform::isEditor()) return;
    const int level = PickQualityLevel(CorePlatform::ReadDevice(), CorePlatform::QualityLevelCount());
    engine::Log::Info("core", engine::Str("Setting quality level: ", level));
    CorePlatform::SetQualityLevel(level, true);
    settings.quality_enabled = level == 1;
}

// Every threshold must be met for level 1: 2048 MB, 768 MB, 1600 MHz and 4 processors pass, while
// 3 processors give 0. The outer limits keep the result a valid index: with one level the answer
// is 0, and a count of 0 would give -1 but for the max.
int GameCore::PickQualityLevel(const DeviceInfo& d, int levelCount) {
    const bool good = d.systemMemoryMB >= 2048 && d.graphicsMemoryMB >= 768 && d.processorFrequencyMHz >= 1600 &&
                      d.processorCount > 3;
    return std::max(0, std::min(good ? 1 : 0, levelCount - 1));
}

void GameCore::SaveGame() {
    if (!save) return;  // nothing loaded yet: nothing to write over the stored game
    SaveObject(*save, kSaveKey);
}

void GameCore::RefreshProgressFlags() { accessoriesLocked = save && save->AnyAccessoriesLocked(); }

// [SECTION] Scene, time and randomness

void GameCore::RestartLevel() {
    CorePlatform::KillAllTweens();
    // LoadGame returns early once `save` is set, so the reloaded scene goes on with the record in
    // memory; this write only brings the stored copy up to date.
    SaveGame();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex());
}

void GameCore::SetTimeScale(float scale) {
    const float clamped = std::clamp(scale, 0.f, 1.f);
    engine::Time::SetTimeScale(clamped);
    // A paused game keeps the normal 0.02 step, as the product would give a step of zero.
    engine::Time::SetFixedDeltaTime(clamped > 0 ? 0.02f * scale : 0.02f);
}

void GameCore::SeedRandomFromClock() {
    // Keeps the low 32 bits of the tick count, the part that changes fastest, so that runs started
    // close together still get different seeds.
    engine::Random::InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::Time::LocalNowTicks())));
}

int GameCore::MaxRounds() {
    // A remote value: a huge one gives the most rounds there can be, not an overflow.
    return engine::SaturatingSub(engine::SaturatingMul(2, GameTunables::Get().win_requirement), 1);
}

// [SECTION] Settings, platform and remote switches

bool GameCore::IsMusicEnabled() { return save && save->settings.music_enabled; }
bool GameCore::IsSoundEnabled() { return save && save->settings.sounds_enabled; }
bool GameCore::IsAndroid() { return engine::Application::isAndroid(); }
bool GameCore::IsChestRoomEnabled() { return GameTunables::Get().chestroom_enabled == 1; }
std::vector<int> GameCore::ChestRoomOutfitOrder(bool male) { return Progress::ChestRoomOrder(male); }

// [SECTION] Adverts

void GameCore::ShowInterstitial(const std::string& placement, int level) {
    if (level >= GameTunables::Get().interstitial_min_level) CorePlatform::ShowInterstitial(placement);
}

bool GameCore::IsRewardedAvailable(const std::string& placement) {
    return CorePlatform::IsRewardedAvailable(placement);
}

void GameCore::ShowRewarded(const std::string& placement, std::function<void(bool)> done) {
    // Not ready: the caller asked IsRewardedAvailable first and does not wait.
    if (!IsRewardedAvailable(placement)) return;
    CorePlatform::ShowRewarded(placement, std::move(done));
}

// [SECTION] 3D object in a UI box

void GameCore::ResizeObjectForUI(engine::GameObject* target, engine::Transform* scaled, float depth, float baseScale,
                                 float halfWidth, float halfHeight) {
    if (!target || !scaled) return;
    // The box starts as a point at the origin, so the origin stays inside it: a mesh spanning x 1
    // to 3 gives a box from 0 to 3, with centre 1.5 and extent 1.5.
    engine::Bounds box({0, 0, 0}, {0, 0, 0});
    for (auto* filter : target->GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->gameObject()->activeSelf() || !filter->sharedMesh()) continue;
        engine::Bounds b = filter->sharedMesh()->bounds();
        // Only the filter's own local position is added; its rotation, its scale and the offsets
        // of parents in between do not enter the measure.
        b.center += filter->transform()->localPosition();
        box.Encapsulate(b);
    }
    if (box.extents.x <= 0 || box.extents.y <= 0) {
        // Nothing to measure: an unbounded scale would blow the object up.
        engine::Log::Warning("core", engine::Str("ResizeObjectForUI: ", target->name(), " has no active mesh"));
        return;
    }
    // The smaller ratio makes both sides fit: extents of 2 x 2 in half-sizes of 100 x 50 give
    // min(50, 25) = 25. baseScale then multiplies that, so 1 fills the box exactly and 0.5 half of
    // it.
    const float factor = std::min(halfWidth / box.extents.x, halfHeight / box.extents.y);
    scaled->SetLocalScale(engine::Vec3(1, 1, 1) * baseScale * factor);
    target->transform()->SetLocalPosition({-box.center.x, -box.center.y, depth});
}
