// The bridge between JsonIn/JsonOut and the JSON library, for .cpp files that
// work on the library's values themselves. Include it from .cpp files only:
// it brings in the whole library.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/io/JsonValue.h"

namespace engine {

nlohmann::ordered_json ToLibraryJson(const JsonOut& value);
// A JsonIn that owns `value`.
JsonIn FromLibraryJson(nlohmann::json value);

}  // namespace engine
