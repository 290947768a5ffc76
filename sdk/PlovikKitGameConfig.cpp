#include "sdk/PlovikKitGameConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"

PlovikKitGameConfig PlovikKitGameConfig::FromJson(std::string_view text) {
    PlovikKitGameConfig record;
    std::string error;
    if (!engine::FromJson(text, record, engine::JsonStrictness::Lenient, &error))
        engine::Log::Warning("PlovikKit", engine::Str("game settings not read (", error, "); using the defaults"));
    return record;
}

std::string PlovikKitGameConfig::ToJson() const { return engine::ToJson(*this); }
