// RemoteConfig: the SDK's remote configuration (advert places, groups and
// settings, the runtime block, the game's tunables and localized texts) with
// its look-ups and the message table built for the device language.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Record.h"
#include "sdk/PlovikKitGameConfig.h"
#include "sdk/RemoteConfigAdsGroup.h"
#include "sdk/RemoteConfigAdsPlace.h"
#include "sdk/RemoteConfigAdsSettings.h"
#include "sdk/RemoteConfigRuntime.h"
#include "sdk/RemoteLocalizedMessages.h"
#include "sdk/SdkLanguage.h"

namespace PlovikKitInternal {

class RemoteConfig {
public:
    std::optional<std::vector<RemoteConfigAdsPlace>> ads_places;
    std::optional<std::vector<RemoteConfigAdsGroup>> ads_groups;
    std::optional<RemoteConfigAdsSettings> ads_settings;
    RemoteConfigRuntime runtime;
    PlovikKitGameConfig game_settings;
    std::optional<std::vector<RemoteLocalizedMessages>> game_messages;
    std::map<std::string, LocalizedMessage> localizedMessages;  // built, never in JSON

    // The text parsed as a configuration; nothing (and the reason) when it is
    // not a JSON object. Game settings outside their ranges are brought inside,
    // each with a warning; `adjusted`, when given, says whether any was.
    static std::optional<RemoteConfig> Parse(const std::string& text, std::string* error = nullptr,
                                             bool* adjusted = nullptr);
    // Whether every field the SDK and the game read has its type (a number, a
    // text, an object...); the first that does not goes to why. A lenient
    // read keeps the defaults for such fields, so an answer made of them must
    // not be kept as the last good one.
    static bool HasFieldTypes(const std::string& text, std::string* why = nullptr);
    // Whether a downloaded text reads as a configuration: a JSON object with at
    // least one section the SDK reads, each present of its kind (an object or an
    // array). A portal's or proxy's own JSON answer does not; the reason goes to
    // why.
    static bool ReadsAsConfiguration(const std::string& text, std::string* why = nullptr);

    const RemoteConfigAdsPlace* findAdsPlace(const std::string& name) const;
    const RemoteConfigAdsGroup* findAdsGroup(const std::string& name) const;

    // Right after a parse: the message table for the device language.
    void afterLoad();
    void buildLocalizedMessages(SdkLanguage language);
    bool hasLocalizedMessage(const std::string& code) const;
    // A random variant with "{1}".."{5}" replaced by the given arguments, and
    // whether it fell back to English; (code, false) for an unknown code.
    std::pair<std::string, bool> getLocalizedTuple(const std::string& code,
                                                   const std::optional<std::string>& p1 = std::nullopt,
                                                   const std::optional<std::string>& p2 = std::nullopt,
                                                   const std::optional<std::string>& p3 = std::nullopt,
                                                   const std::optional<std::string>& p4 = std::nullopt,
                                                   const std::optional<std::string>& p5 = std::nullopt) const;
};
QS_RECORD(RemoteConfig, ads_places, ads_groups, ads_settings, runtime, game_settings, game_messages)

}  // namespace PlovikKitInternal
