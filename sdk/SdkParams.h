// SdkParams: the parameter dictionaries that analytics calls carry, in
// insertion order. A value is a text, a boolean, an integer, a float, any
// other JSON value, or absent.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/io/JsonValue.h"

namespace PlovikKitInternal {

struct SdkJsonValue {
    engine::JsonOut json;
};
using SdkValue =
    std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double, SdkJsonValue>;
using SdkParams = std::vector<std::pair<std::string, SdkValue>>;

}  // namespace PlovikKitInternal
