// PanelType: the kind under which a panel registers with the panel switcher
// and is opened; HeaderType: the same for screen headers.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class PanelType : std::int32_t {
    Invalid = 0,
    LevelCompleted = 1,
    LevelFailed = 2,
    UnlockedMode = 3,
    Pause = 4,
    Settings = 5,
    CharacterSelection = 6,
    ChestRoom = 7,
    Rate = 8,
    Customize = 9,
    AccessoryUnlock = 10,
    SlotMachine = 11,
};

enum class HeaderType : std::int32_t {
    Currency = 0,
};

std::optional<std::string_view> EnumName(PanelType type);
std::string ToText(PanelType type);
std::optional<std::string_view> EnumName(HeaderType type);
std::string ToText(HeaderType type);
