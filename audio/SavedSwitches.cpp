#include "audio/SavedSwitches.h"

#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"

namespace {
// Only the settings of the saved game; its other members are ignored.
struct SavedSettingsOnly {
    Settings settings;
};
QS_RECORD(SavedSettingsOnly, settings)
}  // namespace

Settings SavedSwitches::Read() {
    if (GameCore::save) return GameCore::save->settings;
    SavedSettingsOnly saved;
    if (engine::PlayerPrefs::HasKey(GameCore::kSaveKey) &&
        !engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), saved))
        saved = SavedSettingsOnly{};
    return saved.settings;
}
