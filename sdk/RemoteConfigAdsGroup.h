// RemoteConfigAdsGroup: show limits shared by the placements of one group.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct RemoteConfigAdsGroup {
    std::optional<std::string> group;
    std::int32_t skip_after_start = 0;
    std::int32_t skip_after_interstitial = 0;
    std::int32_t skip_after_rewarded = 0;
    std::int32_t skip_period_duration = 0;    // seconds
    std::int32_t skip_period_limit = 0;       // impressions
    std::int32_t force_impression_every = 0;  // checks
};
QS_RECORD(RemoteConfigAdsGroup, group, skip_after_start, skip_after_interstitial, skip_after_rewarded,
          skip_period_duration, skip_period_limit, force_impression_every)

}  // namespace PlovikKitInternal
