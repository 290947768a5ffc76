#include "core/Modes.h"

#include <algorithm>

#include "core/QzUtils.h"
#include "core/RemoteConfig.h"
#include "core/SerializableMapExtensions.h"
#include "engine/core/Log.h"

namespace {
bool Contains(const std::vector<HintMode>& list, HintMode kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}
}  // namespace

std::vector<std::vector<int>> Modes::ReadRequirements(const std::string& text) {
    auto table = QzUtils::JsonWrap2<int>::FromJson(text, kBuiltInRequirements);
    // A pair needs a kind and its levels; shorter entries are skipped.
    std::erase_if(table, [](const std::vector<int>& pair) { return pair.size() < 2; });
    const bool anyFromStart = std::any_of(table.begin(), table.end(), [](const std::vector<int>& pair) {
        return pair[1] == 0 && IsClueKind(static_cast<HintMode>(pair[0]));
    });
    if (!anyFromStart) {
        engine::Log::Warning("core", engine::Str("Remote game_mode_requirements ", text,
                                                 " unlocks no clue kind from the start; using the built-in table"));
        table = QzUtils::JsonWrap2<int>::FromJson(kBuiltInRequirements, "");
    }
    return table;
}

const std::vector<std::vector<int>>& Modes::Requirements() {
    if (requirements.empty()) requirements = ReadRequirements(RemoteConfig::Get().game_mode_requirements);
    return requirements;
}

int Modes::RequiredLevels(HintMode kind) {
    for (const auto& pair : Requirements())
        if (static_cast<HintMode>(pair[0]) == kind) return pair[1];
    return 0;
}

void Modes::InitModes() {
    const auto& table = Requirements();
    const HintMode saved = next_unlock;
    bool found = false;
    for (const auto& pair : table) {
        const auto kind = static_cast<HintMode>(pair[0]);
        const int levels = pair[1];
        if (levels != 0) {
            if (cooldown <= 0 && !IsUnlocked(kind)) {
                cooldown = levels;
                next_unlock = kind;
            }
        } else if (!IsUnlocked(kind)) {
            unlocked_modes.push_back(kind);
            if (next_unlock == kind) {
                cooldown = -1;
                next_unlock = HintMode::Invalid;
            }
        }
        found = found || saved == kind;
    }
    if (!table.empty() && found) return;
    PickNextUnlock();
}

void Modes::PickNextUnlock() {
    cooldown = -1;
    next_unlock = HintMode::Invalid;
    for (const auto& pair : Requirements()) {
        const auto kind = static_cast<HintMode>(pair[0]);
        if (!IsUnlocked(kind)) {
            cooldown = pair[1];
            next_unlock = kind;
            return;
        }
    }
}

void Modes::AddUnlocked(HintMode kind) {
    if (!IsUnlocked(kind)) unlocked_modes.push_back(kind);
}

void Modes::RecordCompletion(HintMode kind) {
    SerializableMapExtensions::AddToValue(map, kind, 1);
    completion_order.push_back(kind);
    if (!IsPlayed(kind)) played_modes.push_back(kind);
}

void Modes::UndoLastCompletion() {
    if (completion_order.empty()) return;
    const HintMode last = completion_order.back();
    auto it = map.find(last);
    if (it != map.end() && it->second > 0) SerializableMapExtensions::AddToValue(map, last, -1);
    completion_order.pop_back();
}

std::int32_t Modes::PlayCount(HintMode kind) const { return SerializableMapExtensions::GetValueOrZero(map, kind); }

bool Modes::IsUnlocked(HintMode kind) const { return Contains(unlocked_modes, kind); }
bool Modes::IsPlayed(HintMode kind) const { return Contains(played_modes, kind); }
