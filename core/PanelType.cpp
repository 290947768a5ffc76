/*
 * Gives panel and header kinds their names and text, with one name table for each enum.
 */
#include "core/PanelType.h"

#include "core/EnumNames.h"

namespace {
// A name's position equals its enumerator's value: 3 is UnlockedMode, 11 is SlotMachine. A new
// kind needs its name at the matching place.
constexpr std::array<std::string_view, 12> kPanelNames = {
    "Invalid",   "LevelCompleted", "LevelFailed", "UnlockedMode",    "Pause",       "Settings", "CharacterSelection",
    "ChestRoom", "Rate",           "Customize",   "AccessoryUnlock", "SlotMachine",
};
constexpr std::array<std::string_view, 1> kHeaderNames = {"Currency"};
}  // namespace

std::optional<std::string_view> EnumName(PanelType type) { return enum_names::FromTable(kPanelNames, type); }
std::string ToText(PanelType type) { return enum_names::Text(EnumName(type), type); }
std::optional<std::string_view> EnumName(HeaderType type) { return enum_names::FromTable(kHeaderNames, type); }
std::string ToText(HeaderType type) { return enum_names::Text(EnumName(type), type); }
