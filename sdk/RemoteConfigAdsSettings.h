// RemoteConfigAdsSettings: advert settings of the remote configuration. It
// holds the mediation key and unit ids, so its text is never logged.
// Fields this platform does not read are carried as they come.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

// A field missing from the JSON keeps the value given here, so a present block always yields a
// complete object. The block itself is optional in RemoteConfig: without it there is no object and
// none of these defaults, so a reader has to test for it first.
struct RemoteConfigAdsSettings {
    // Optional, so an absent value stays distinct from an empty text. The plain strings below
    // start empty, and for them the two cases look the same.
    std::optional<std::string> banner_placement;
    std::optional<std::string> interstitial_placement;
    std::optional<std::string> rewarded_placement;
    std::string bidding_interstitial_placement;
    std::string bidding_rewarded_placement;
    std::int32_t watchdog_interstitial = 0;
    std::int32_t watchdog_rewarded = 0;
    // A number and not a bool, like the other switches here: nothing in this struct limits it to 0
    // or 1, so the reader decides what another value means.
    std::int32_t banner_disabled = 0;
    std::string banner_bg_color;
    std::int32_t banner_bg_padding = 0;
    std::optional<std::string> ping_events;  // absent: no milestones are reported
    std::int32_t bidding_enabled = 0;
    std::int32_t bidding_partner1_enabled = 0;
    std::string bidding_partner1_app_id;
    std::string bidding_partner1_interstitial_id;
    std::string bidding_partner1_rewarded_id;
    std::int32_t bidding_partner2_enabled = 0;
    std::int32_t bidding_partner3_enabled = 0;
    std::int32_t track_waterfall = 0;
    std::int32_t plovikmed_enabled = 0;
    std::string plovikmed_banner_id;
    std::string plovikmed_interstitial_id;
    std::string plovikmed_rewarded_id;
    std::int32_t vantor_enabled = 0;
    std::string vantor_key;
    std::string vantor_banner_id;
    std::string vantor_interstitial_id;
    std::string vantor_rewarded_id;
    std::int32_t skad_imitation = 0;
    std::int32_t skad_dnt_behaviour = 0;
    std::int32_t skad_popup_behaviour = 0;
    std::int32_t skad_popup_behaviour_second = 0;
    // Starts at 3 while the second layout starts at 0, so an absent field and a sent 0 give
    // different results here.
    std::int32_t skad_popup_layout = 3;
    std::int32_t skad_popup_layout_second = 0;
    std::string skad_popup_first = "start";
    std::int32_t skad_popup_first_count = 0;
    std::string skad_popup_next = "never";
    std::int32_t skad_popup_next_count = 0;
    std::int32_t skad_popup_next_max = 0;
    std::string skad_popup_next_timeouts;
    std::int32_t skad_optout_policy = 0;
    std::int32_t skad_nd_first_popup_only = 0;
    // The three skips start at 10, 10 and 15, unlike the similar limits of RemoteConfigAdsGroup,
    // which start at 0. To get 0 here the configuration has to send it.
    std::int32_t skad_skip_after_start = 10;
    std::int32_t skad_skip_after_interstitial = 10;
    std::int32_t skad_skip_after_rewarded = 15;
};
// A new field has to be added to this list as well as to the struct. One left out is not part of
// the record, which is how RemoteConfig keeps its built message table out of the JSON.
QS_RECORD(RemoteConfigAdsSettings, banner_placement, interstitial_placement, rewarded_placement,
          bidding_interstitial_placement, bidding_rewarded_placement, watchdog_interstitial, watchdog_rewarded,
          banner_disabled, banner_bg_color, banner_bg_padding, ping_events, bidding_enabled, bidding_partner1_enabled,
          bidding_partner1_app_id, bidding_partner1_interstitial_id, bidding_partner1_rewarded_id,
          bidding_partner2_enabled, bidding_partner3_enabled, track_waterfall, plovikmed_enabled, plovikmed_banner_id,
          plovikmed_interstitial_id, plovikmed_rewarded_id, vantor_enabled, vantor_key, vantor_banner_id,
          vantor_interstitial_id, vantor_rewarded_id, skad_imitation, skad_dnt_behaviour, skad_popup_behaviour,
          skad_popup_behaviour_second, skad_popup_layout, skad_popup_layout_second, skad_popup_first,
          skad_popup_first_count, skad_popup_next, skad_popup_next_count, skad_popup_next_max, skad_popup_next_timeouts,
          skad_optout_policy, skad_nd_first_popup_only, skad_skip_after_start, skad_skip_after_interstitial,
          skad_skip_after_rewarded)

}  // namespace PlovikKitInternal
