// SdkJson: parameter dictionaries as JSON object text (absent values as null),
// and the packed text form that the native full events take:
//   key%|%value%|%type}&%&{ for each entry, type one of string, bool, int,
//   float, json. Nothing is escaped: a marker inside a value passes as it is.
#pragma once
#include <optional>
#include <string>

#include "sdk/SdkParams.h"

namespace PlovikKitInternal {

class SdkJson {
public:
    // The empty text for an absent dictionary.
    static std::string ToJson(const std::optional<SdkParams>& params);
    // Packs entry by entry; an absent value stops the packing (logged through
    // the SDK log) and the text packed so far is returned.
    static std::string ConvertDictionaryToJSPN(const std::optional<SdkParams>& params);
};

}  // namespace PlovikKitInternal
