// RemoteLocalizedMessages: one localized text of the remote configuration;
// entries that share a code are variants of one message.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct RemoteLocalizedMessages {
    std::optional<std::string> code, text_en, text_ru, text_de, text_fr, text_es, text_it, text_pt, text_ja, text_zh,
        text_ko, text_ar, text_hi;
};
QS_RECORD(RemoteLocalizedMessages, code, text_en, text_ru, text_de, text_fr, text_es, text_it, text_pt, text_ja,
          text_zh, text_ko, text_ar, text_hi)

// The variants of one code for the chosen language.
struct LocalizedMessage {
    std::vector<std::string> variants;
    bool isFallback = false;  // some variant fell back to English
};

}  // namespace PlovikKitInternal
