// RemoteConfigAdsPlace: one advert placement of the remote configuration.
#pragma once
#include <optional>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct RemoteConfigAdsPlace {
    std::optional<std::string> place;
    std::optional<std::string> group;
    std::optional<std::string> status;  // "off", "always" or "skip"
    std::optional<std::string> type;    // "interstitial" or "rewarded"
};
QS_RECORD(RemoteConfigAdsPlace, place, group, status, type)

}  // namespace PlovikKitInternal
