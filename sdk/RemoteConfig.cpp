/*
 * Reads the remote configuration, judges whether a text is one, and answers lookups of advert
 * places, advert groups and localized messages. Parse yields the record with its game settings
 * brought into range. afterLoad then picks the language and fills localizedMessages, the map that
 * hasLocalizedMessage and getLocalizedTuple read, so it has to run before them.
 * ReadsAsConfiguration looks only at the outer shape, HasFieldTypes at the fields, and neither
 * keeps a record.
 */
#include "sdk/RemoteConfig.h"

#include <nlohmann/json.hpp>


#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/PlovikKitDevice.h"

namespace PlovikKitInternal {

// On failure the result is empty and adjusted is left untouched, so the caller should read that
// flag only after a success.
std::optional<RemoteConfig> RemoteConfig::Parse(const std::string& text, std::string* error, bool* adjusted) {
    RemoteConfig config;
    if (!engine::FromJson(text, config, engine::JsonStrictness::Lenient, error)) return std::nullopt;
    // The settings are read here as part of the larger record, not through
    // PlovikKitGameConfig::FromJson, so the range check is made here.
    const auto lines = config.game_settings.KeepInRange();
    for (const std::string& line : lines) engine::Log::Warning("PlovikKit", "game setting " + line);
    if (adjusted) *adjusted = !lines.empty();
    return config;
}

// Reads strictly into a record that is thrown away; number ranges are not looked at.
bool RemoteConfig::HasFieldTypes(const std::string& text, std::string* why) {
    RemoteConfig config;
    return engine::FromJson(text, config, engine::JsonStrictness::Strict, why);
}

// Accepts an object with at least one known section of the right kind: {"runtime":{}} passes,
// {"runtime":[]} fails as not an object, and {} fails for having no section.
bool RemoteConfig::ReadsAsConfiguration(const std::string& text, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    // Checked before parsing, so a text nested too deep is refused without building its tree.
    if (!engine::JsonNestingWithin(text)) return fail("nested too deep");
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    struct Section {
        const char* key;
        bool isObject;
    };
    static constexpr Section kSections[] = {{"runtime", true},     {"game_settings", true}, {"ads_settings", true},
                                            {"ads_places", false}, {"ads_groups", false},   {"game_messages", false}};
    int found = 0;
    for (const auto& section : kSections) {
        const auto it = json.find(section.key);
        // A missing section is fine, but one present as null fails the kind test below.
        if (it == json.end()) continue;
        if (section.isObject ? !it->is_object() : !it->is_array())
            return fail(std::string(section.key) + (section.isObject ? " is not an object" : " is not an array"));
        ++found;
    }
    if (found == 0) return fail("none of the configuration's sections");
    return true;
}

// Gives the first entry with that name, or null when the list or the name is absent. The pointer
// leads into ads_places and is valid only while that list is unchanged.
const RemoteConfigAdsPlace* RemoteConfig::findAdsPlace(const std::string& name) const {
    if (!ads_places) return nullptr;
    for (const auto& p : *ads_places)
        if (p.place == name) return &p;
    return nullptr;
}

// Same rules as findAdsPlace, over ads_groups.
const RemoteConfigAdsGroup* RemoteConfig::findAdsGroup(const std::string& name) const {
    if (!ads_groups) return nullptr;
    for (const auto& g : *ads_groups)
        if (g.group == name) return &g;
    return nullptr;
}

void RemoteConfig::afterLoad() {
    SdkLanguage language = PlovikKitDevice::Current().systemLanguage();
    // The bridge is asked only when the device reports Unknown. Any answer but "hi" leaves the
    // language Unknown, which later falls back to English texts.
    if (language == SdkLanguage::Unknown && PlovikKitAndroidBridge::GetDeviceLanguage() == "hi")
        language = SdkLanguage::Hindi;
    buildLocalizedMessages(language);
}

namespace {
// A null pointer means the language has no text field at all; a pointer to an empty optional means
// this entry lacks the translation.
const std::optional<std::string>* TextFor(const RemoteLocalizedMessages& m, SdkLanguage language) {
    switch (language) {
        case SdkLanguage::Chinese:
        case SdkLanguage::ChineseSimplified:
        case SdkLanguage::ChineseTraditional: return &m.text_zh;
        case SdkLanguage::French: return &m.text_fr;
        case SdkLanguage::German: return &m.text_de;
        case SdkLanguage::Italian: return &m.text_it;
        case SdkLanguage::Japanese: return &m.text_ja;
        case SdkLanguage::Korean: return &m.text_ko;
        case SdkLanguage::Portuguese: return &m.text_pt;
        case SdkLanguage::Russian: return &m.text_ru;
        case SdkLanguage::Spanish: return &m.text_es;
        case SdkLanguage::Arabic: return &m.text_ar;
        case SdkLanguage::Hindi: return &m.text_hi;
        // English lands here too; buildLocalizedMessages deals with it before calling.
        default: return nullptr;
    }
}
}  // namespace

void RemoteConfig::buildLocalizedMessages(SdkLanguage language) {
    // Starts afresh, so a second call does not add its variants to those of the first.
    localizedMessages.clear();
    if (!game_messages) return;
    for (const auto& entry : *game_messages) {
        const std::string code = entry.code.value_or("");
        // Entries sharing a code gather under one key: two entries with the same code give two
        // variants to draw from.
        LocalizedMessage& message = localizedMessages[code];
        const std::string english = entry.text_en.value_or("");
        // English texts are the wanted ones here, so they do not count as a fallback.
        if (language == SdkLanguage::English) {
            message.variants.push_back(english);
            continue;
        }
        const std::optional<std::string>* text = TextFor(entry, language);
        if (text && *text && !(*text)->empty()) {
            message.variants.push_back(**text);
        } else {
            // The mark belongs to the code, not to the variant: if one of two variants lacks a
            // translation, getLocalizedTuple reports a fallback for both.
            message.isFallback = true;
            message.variants.push_back(english);
        }
    }
}

bool RemoteConfig::hasLocalizedMessage(const std::string& code) const { return localizedMessages.count(code) > 0; }

std::pair<std::string, bool> RemoteConfig::getLocalizedTuple(const std::string& code,
                                                             const std::optional<std::string>& p1,
                                                             const std::optional<std::string>& p2,
                                                             const std::optional<std::string>& p3,
                                                             const std::optional<std::string>& p4,
                                                             const std::optional<std::string>& p5) const {
    auto it = localizedMessages.find(code);
    // An unknown code is returned as its own text, with false for the fallback mark.
    if (it == localizedMessages.end() || it->second.variants.empty()) return {code, false};
    const auto& variants = it->second.variants;
    // Relies on Range leaving out its upper end, since size is one past the last index.
    std::string text = variants[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
    const std::optional<std::string>* params[] = {&p1, &p2, &p3, &p4, &p5};
    for (int k = 0; k < 5; ++k) {
        // A parameter not given leaves its placeholder standing in the text.
        if (!*params[k]) continue;
        const std::string placeholder = "{" + std::to_string(k + 1) + "}";
        const std::string& value = **params[k];
        // The search resumes behind the inserted value, so a value that itself contains the
        // placeholder cannot loop forever. "{1} of {2}" with 3 and 10 becomes "3 of 10".
        for (std::size_t pos = text.find(placeholder); pos != std::string::npos;
             pos = text.find(placeholder, pos + value.size()))
            text.replace(pos, placeholder.size(), value);
    }
    return {text, it->second.isFallback};
}

}  // namespace PlovikKitInternal
