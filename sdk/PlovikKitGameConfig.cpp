#include "sdk/PlovikKitGameConfig.h"

#include "engine/core/Log.h"
#include "sdk/JsonFields.h"

using PlovikKitInternal::JsonFields;

PlovikKitGameConfig PlovikKitGameConfig::FromJson(std::string_view text) {
    std::string error;
    if (auto parsed = JsonFields::Parse<PlovikKitGameConfig>(text, &error)) return *parsed;
    engine::Log::Warning("PlovikKit", engine::Str("game settings not read (", error, "); using the defaults"));
    return {};
}

std::string PlovikKitGameConfig::ToJson() const { return JsonFields::ToText(*this); }
