/*
 * Stores advert impressions and turns their running totals into milestone events. AddImpression
 * appends to data_, saves the file and then runs CheckImpressionStates, which reloads the file,
 * builds the names reached so far and sends those that the server lists and AnalyzedEvents lacks.
 * InitStore should run first, to load the earlier record or to set the first start time.
 */
#include "sdk/ImpressionRevenueStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

#include "engine/core/Saturating.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/TextFile.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkLog.h"
#include "sdk/Singleton.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {
ImpressionRevenueStore& ImpressionRevenueStore::Instance() {
    return Singleton<ImpressionRevenueStore>::Get([] { return std::make_unique<ImpressionRevenueStore>(); });
}

void ImpressionRevenueStore::ResetForTests() { Singleton<ImpressionRevenueStore>::Reset(); }

std::string ImpressionRevenueStore::path() const { return engine::DataFolder::PathOf(kFileName); }

void ImpressionRevenueStore::InitStore() {
    if (engine::TextFile::Exists(path())) {
        ReadAllImpressions();
        return;
    }
    data_.FirstStartTimestamp = UnixTime::Now();
    SaveImpressions();
}

void ImpressionRevenueStore::ReadAllImpressions() {
    // lock_ is a plain std::mutex, so neither this method nor SaveImpressions may be called by
    // code that already holds it.
    std::lock_guard<std::mutex> guard(lock_);
    auto text = engine::TextFile::Read(path());
    if (!text) {
        SdkLog::Log("ReadAllImpressions error: cannot read " + path());
        return;
    }
    SdkLog::Log(*text);
    // Parsed into a local first: when the text is damaged, data_ keeps what it had.
    ImpressionData read;
    std::string error;
    if (!engine::FromJson(*text, read, engine::JsonStrictness::Lenient, &error)) {
        SdkLog::Log("ReadAllImpressions error: " + error);
        return;
    }
    data_ = std::move(read);
}

void ImpressionRevenueStore::SaveImpressions() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!engine::TextFile::Write(path(), engine::ToJson(data_))) SdkLog::Log("cannot write " + path());
}

void ImpressionRevenueStore::AddImpression(ImpressionObject impression, float revenue) {
    try {
        // Zero, negative and NaN revenue all fail this test: the impression is stored with CPM 0
        // and no earnings are reported.
        if (revenue > 0) {
            impression.CPM = revenue;
            AnalyticsEventBridge::TrackServiceEventWithValue("ads_earnings", revenue);
            AnalyticsEventBridge::TrackFullSocialEvent("Donate", revenue,
                                                       SdkParams{{"extra", std::string("ads_earnings")},
                                                                 {"ads_earnings", revenue}});
        } else {
            impression.CPM = 0;
        }
        data_.Data.push_back(std::move(impression));
        // Must come before CheckImpressionStates, which replaces data_ with the file's content; an
        // unsaved impression would be lost there.
        SaveImpressions();
        CheckImpressionStates();
    } catch (const std::exception& e) {
        SdkLog::Log(e.what());
    }
}

std::vector<std::string> ImpressionRevenueStore::BuildImpressionStates() {
    std::int64_t count = 0;
    std::int32_t last = 0;
    std::int32_t first = std::numeric_limits<std::int32_t>::max();
    float revenue = 0;
    for (const auto& imp : data_.Data) {
        // A rewarded impression counts twice: one "i" and one "r" make 3.
        count += imp.Type == "r" ? 2 : 1;
        last = std::max(last, imp.Timestamp);
        first = std::min(first, imp.Timestamp);
        revenue += imp.CPM;
    }
    if (data_.Data.empty()) first = 0;
    // Starting one second before the oldest impression makes a lone impression fall on day 1 (1 s
    // rounds up to one day), not on day 0.
    if (data_.FirstStartTimestamp == 0) data_.FirstStartTimestamp = engine::SaturatingSub(first, std::int32_t{1});
    // Days are rounded up from the first start to the latest impression: 86400 s is day 1, 90000 s
    // is day 2. The subtraction is done in 64 bits so that distant timestamps can't overflow.
    const double day = std::ceil(static_cast<double>(std::int64_t{last} - data_.FirstStartTimestamp) / 3600.0 / 24.0);
    const std::string dayText = std::to_string(static_cast<long long>(day));
    const double cents = std::isfinite(revenue) ? std::trunc(static_cast<double>(revenue * 100.0f)) : 0.0;
    // Whole cents only: a total of 0.025 gives 2.5 and so k = 2. The cap comes before the cast,
    // because converting a double too large for the integer type is undefined.
    std::int64_t k = cents > 0 ? static_cast<std::int64_t>(std::min(cents, 1e12)) : 0;
    // A damaged file could claim billions; the milestones stop at a sane count.
    if (count > kMaxMilestones || k > kMaxMilestones) {
        SdkLog::Log("ImpressionLogManager. Milestones cut at " + std::to_string(kMaxMilestones));
        count = std::min<std::int64_t>(count, kMaxMilestones);
        k = std::min<std::int64_t>(k, kMaxMilestones);
    }
    std::vector<std::string> states;
    // Numbering starts at 1 on each call, so a count that jumps by 2 skips no name;
    // CheckImpressionStates drops those already sent.
    for (std::int64_t n = 1; n <= count; ++n) states.push_back("imp_d" + dayText + "_" + std::to_string(n));
    for (std::int64_t n = 1; n <= k; ++n) states.push_back("ltv_d" + dayText + "_" + std::to_string(n));
    return states;
}

void ImpressionRevenueStore::CheckImpressionStates() {
    ReadAllImpressions();
    const auto& settings = RemoteConfigManager::config()->ads_settings;
    if (!settings || !settings->ping_events) {
        SdkLog::Log("ImpressionLogManager. Server events not found");
        return;
    }
    std::vector<std::string> events;
    const std::string& text = *settings->ping_events;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma, the count is so large that substr runs to the end of the text.
        // Entries are not trimmed, so a name with a space beside it matches no state.
        events.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    auto& analyzed = data_.AnalyzedEvents;
    for (const std::string& state : BuildImpressionStates()) {
        if (std::find(events.begin(), events.end(), state) == events.end()) continue;
        if (std::find(analyzed.begin(), analyzed.end(), state) != analyzed.end()) continue;
        AnalyticsEventBridge::TrackServiceEvent(state, "");
        AnalyticsEventBridge::TrackSocialEvent(state, "");
        AnalyticsEventBridge::TrackEvent(state);
        // Recorded at once and written after the loop; this list is what keeps a milestone from
        // being sent again after a restart.
        analyzed.push_back(state);
    }
    SaveImpressions();
}

}  // namespace PlovikKitInternal
