// ImpressionRevenueStore: every advert impression with its revenue, kept in
// "plovikkit_impression_log.txt" in the data folder. Positive revenue is
// reported; the cumulative impression count and revenue become one-time
// milestone events ("imp_d<day>_<n>", "ltv_d<day>_<n>"), sent only for the
// names the server lists in ads_settings.ping_events.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "sdk/ImpressionData.h"

namespace PlovikKitInternal {

class ImpressionRevenueStore {
public:
    static constexpr const char* kFileName = "plovikkit_impression_log.txt";
    static constexpr long long kMaxMilestones = 100000;

    static ImpressionRevenueStore& Instance();
    static void ResetForTests();

    void InitStore();
    void AddImpression(ImpressionObject impression, float revenue);
    const ImpressionData& data() const { return data_; }
    std::string path() const;

    // The milestone names for the impressions so far (sets FirstStartTimestamp when 0).
    std::vector<std::string> BuildImpressionStates();

private:
    void ReadAllImpressions();
    void SaveImpressions();
    void CheckImpressionStates();

    std::mutex lock_;
    ImpressionData data_;
};

}  // namespace PlovikKitInternal
