/*
 * Decides whether a placement may show an advert, asks the mediation network for it and answers
 * the caller when the network reports back. One State object is shared by the public methods, the
 * network callbacks and the two routines. initRoutine settles consent, registers the callbacks and
 * initialises the network; until it sets adsInitialized, the show methods refuse. The Reset
 * helpers only raise needs-fetch flags, and fetchRoutine turns these into load requests at a pace
 * set by the retry delay. Impressions feed back into the placement rules through group counters,
 * some of them kept in Storage.
 */
#include "sdk/AdsManager.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/AdMediation.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/ConnectivityCheck.h"
#include "sdk/ConversionManager.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/PlovikKitBanner.h"
#include "sdk/PlovikKitUI.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkLog.h"
#include "sdk/Storage.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {
namespace {

// Lives in memory only. The group period counts are in Storage and the consent time is in
// PlayerPrefs, so those outlast a run while everything here starts afresh.
struct State {
    std::string bannerUnitId, interstitialUnitId, rewardedUnitId;
    bool isSdkInitialized = false;
    bool adsInitialized = false;
    bool bannerPending = false, bannerVisible = false, bannerCreated = false;
    bool interstitialReady = false, rewardedReady = false;
    // Requests to fetchRoutine, not signs that a load is running. It clears them once it has
    // handled them.
    bool interstitialNeedsFetch = false, rewardedNeedsFetch = false;
    bool rewardEarned = false;
    std::int32_t startTime = 0;
    std::int32_t interstitialRequestTime = 0, rewardedRequestTime = 0;
    // Zero means no impression yet. Now() minus zero is then the whole Unix time, so the
    // skip_after_interstitial and skip_after_rewarded gaps count as long past.
    std::int32_t interstitialImpressionTime = 0, rewardedImpressionTime = 0;
    std::string interstitialPlace, rewardedPlace;
    std::function<void()> interstitialCallback;
    std::function<void(bool)> rewardedCallback;
    float retryDelay = 0.5f;
    std::int32_t delayDoubler = 2;
    bool maxDelayReached = false;
    // The first two are keyed by group name, the third by placement and event joined with an
    // underscore.
    std::map<std::string, std::int32_t> forceCounters, forceCountTimes, placeEventTimes;
};
State& S() {
    static State s;
    return s;
}

AdMediation& Net() { return AdMediation::Current(); }
std::int32_t Now() { return UnixTime::Now(); }

void Track(const std::string& name) { AnalyticsEventBridge::TrackEvent(name); }
void Track(const std::string& name, const std::string& extra) { AnalyticsEventBridge::TrackEvent(name, 0, 0, extra); }
void Track(const std::string& name, const std::string& extra, const std::string& extra2) {
    AnalyticsEventBridge::TrackEvent(name, extra, extra2);
}
void Track(const std::string& name, std::int32_t p1, std::int32_t p2, const std::string& extra) {
    AnalyticsEventBridge::TrackEvent(name, p1, p2, extra);
}

std::string AdInfoText(const std::string& unit) {
    auto info = Net().GetAdInfo(unit);
    return info ? info->json : std::string();
}
// Returns -1 when the network has no advert info, which keeps that case apart from an advert worth
// 0.
double Revenue(const std::string& unit) {
    auto info = Net().GetAdInfo(unit);
    return info ? info->revenue : -1.0;
}

const RemoteConfig& Config() { return PlovikKit::remoteConfig(); }

// Returns a copy of the first match, so callers may alter it or keep it without touching the
// config. Entries without a name never match.
std::optional<RemoteConfigAdsPlace> FindPlace(const std::string& name) {
    if (const auto& places = Config().ads_places)
        for (const auto& p : *places)
            if (p.place && *p.place == name) return p;
    return std::nullopt;
}
std::optional<RemoteConfigAdsGroup> FindGroup(const std::string& name) {
    if (const auto& groups = Config().ads_groups)
        for (const auto& g : *groups)
            if (g.group && *g.group == name) return g;
    return std::nullopt;
}

std::string Normalise(const std::string& placement, bool rewarded) {
    if (placement.empty()) return rewarded ? "ad_rewarded_empty" : "ad_interstitial_empty";
    return placement;
}

// Sends one event per name at most once in 15 seconds, because availability queries may run often.
// The time is that of the last event sent, not of the last one dropped: sent at 100, dropped at
// 114, sent again at 115.
void ReportPlaceEvent(const std::string& name, const std::string& event) {
    const std::string who = name.empty() ? "null" : name;
    const std::string key = who + "_" + event;
    const std::int32_t now = Now();
    auto& times = S().placeEventTimes;
    if (auto it = times.find(key); it != times.end() && now - it->second < 15) return;
    times[key] = now;
    Track(event, who);
}

// Runs when an advert is displayed, for both kinds, so interstitials and rewarded adverts of one
// group share its counters. A place that is not in the config, or names no known group, counts
// nowhere.
void CountGroupImpression(const std::string& placement) {
    auto place = FindPlace(placement);
    if (!place || !place->group) return;
    auto group = FindGroup(*place->group);
    if (!group) return;
    const std::string& name = *place->group;
    S().forceCounters[name] = 0;
    Storage& storage = Storage::instance();
    const std::int32_t now = Now();
    std::int32_t impressions = storage.adsGroupPeriodImpressions()[name];
    // The first impression after a period has ended opens the next one and counts as 1. With a
    // duration of 60 and an impression at 1000 the end is 1060; one at 1060 still counts in that
    // period, one at 1061 starts another.
    if (storage.adsGroupPeriodEnds()[name] < now) {
        storage.adsGroupPeriodEnds()[name] = now + group->skip_period_duration;
        impressions = 1;
    } else {
        impressions = std::max(impressions + 1, 1);
    }
    storage.adsGroupPeriodImpressions()[name] = impressions;
    storage.save();
}

void RecordImpression(const std::string& kind, std::int32_t time, double revenue) {
    ImpressionRevenueStore::Instance().AddImpression(ImpressionObject(kind, time), static_cast<float>(revenue));
    ConversionManager::Instance().Ping("imp");
}

// The network may already hold an advert when the load call returns, so readiness is read here as
// well as set by the loaded callback. This only raises the flag; clearing it is left to the resets
// and the show methods.
void LoadInterstitial() {
    Net().LoadInterstitial(S().interstitialUnitId);
    if (Net().IsInterstitialReady(S().interstitialUnitId)) S().interstitialReady = true;
}
void LoadRewarded() {
    Net().LoadRewarded(S().rewardedUnitId);
    if (Net().IsRewardedReady(S().rewardedUnitId)) S().rewardedReady = true;
}
// Asks for a fetch even if the network still has an advert. In that case fetchRoutine drops the
// request without loading.
void ResetInterstitial() {
    S().interstitialReady = false;
    S().interstitialNeedsFetch = true;
    S().interstitialReady = Net().IsInterstitialReady(S().interstitialUnitId);
}
void ResetRewarded() {
    S().rewardedReady = false;
    S().rewardedNeedsFetch = true;
    S().rewardedReady = Net().IsRewardedReady(S().rewardedUnitId);
}

// Hands the pending rewarded callback its answer, once.
void AnswerRewarded(bool granted) {
    // The slot is emptied before the call, so a callback that starts another rewarded show can
    // store its own callback there without losing it when this one returns. A moved-from
    // std::function has no specified content, hence the explicit null.
    auto callback = std::move(S().rewardedCallback);
    S().rewardedCallback = nullptr;
    if (callback) callback(granted);
}
// Passes no result: the caller learns that the interstitial is over, not whether it was seen or
// failed to display.
void AnswerInterstitial() {
    auto callback = std::move(S().interstitialCallback);
    S().interstitialCallback = nullptr;
    if (callback) callback();
}

// Compares the consent time with gdpr_applicable: consent from 500 is outdated when that is 600,
// consent from 600 is not. A stored consent without a time is given the default one, which is
// written back. Without consent the time stays 0.
bool IsConsentOutdated() {
    std::int32_t stored = engine::PlayerPrefs::GetInt(AdsManager::kGdprTimestampKey, 0);
    if (stored == 0 && Storage::instance().consetWasGranted()) {
        stored = AdsManager::kDefaultConsentTimestamp;
        engine::PlayerPrefs::SetInt(AdsManager::kGdprTimestampKey, stored);
    }
    return stored < Config().runtime.gdpr_applicable;
}

// The lambdas capture nothing and work on S(), so they follow the state through ResetForTests.
// They belong to the network that is current at this moment; one installed later has none of them.
void RegisterCallbacks() {
    AdMediationCallbacks& c = Net().callbacks;
    c.interstitialLoaded = [](const std::string& unit) {
        S().interstitialReady = true;
        Track("interstitial_loaded", Now() - S().interstitialRequestTime, 0, AdInfoText(unit));
        SdkLog::Log("AdsManager.onInterstitialLoadedEvent");
        AdsManager::CleanDelayValue();
    };
    c.interstitialLoadFailed = [](const std::string& unit, int code) {
        Track("interstitial_error", std::to_string(code), AdInfoText(unit));
        ResetInterstitial();
        SdkLog::Log("AdsManager.onInterstitialFailedEvent");
        // Both kinds share one delay: a failed interstitial load also slows the rewarded fetches,
        // and a successful load of either kind resets it.
        AdsManager::IncrementDelayValue();
    };
    c.interstitialDisplayFailed = [](const std::string& unit, int code) {
        Track("interstitial_error", std::to_string(code), AdInfoText(unit));
        ResetInterstitial();
        SdkLog::Log("AdsManager.OnInterstitialShowFailed");
        // The hidden event is not relied on after a failed display, so the caller is answered
        // here. If hidden does follow, the slot is already empty and nothing runs twice.
        AnswerInterstitial();
    };
    c.interstitialHidden = [](const std::string& unit) {
        SdkLog::Log("AdsManager.OnInterstitialDismissed");
        // Reset comes before the answer, so a callback that asks for availability sees readiness
        // as the network reports it now.
        ResetInterstitial();
        AnswerInterstitial();
        Track("interstitial_close", unit);
    };
    c.interstitialClicked = [](const std::string& unit) { Track("interstitial_click", unit); };
    c.interstitialDisplayed = [](const std::string& unit) {
        // Revenue and description belong to the unit's current advert, so they are read first,
        // before ResetInterstitial sets the next load going.
        const double revenue = Revenue(unit);
        const std::string info = AdInfoText(unit);
        SdkLog::Log("AdsManager.onInterstitialShownEvent");
        Track("interstitial_imp", 0, 0, info);
        S().interstitialImpressionTime = Now();
        RecordImpression("i", S().interstitialImpressionTime, revenue);
        // The event carries only the unit id, so the placement is the one showInterstitial stored.
        CountGroupImpression(S().interstitialPlace);
        // The next interstitial is requested while this one is still on screen. Rewarded adverts
        // wait for their close instead.
        ResetInterstitial();
        SdkLog::Log("Impression: Interstitial " + info);
    };
    c.rewardedLoaded = [](const std::string& unit) {
        S().rewardedReady = true;
        Track("rewarded_loaded", Now() - S().rewardedRequestTime, 0, AdInfoText(unit));
        SdkLog::Log("AdsManager.OnRewardedLoadedEvent");
        AdsManager::CleanDelayValue();
    };
    c.rewardedLoadFailed = [](const std::string& unit, int code) {
        Track("rewarded_error", std::to_string(code), AdInfoText(unit));
        ResetRewarded();
        SdkLog::Log("AdsManager.OnRewardedFailedEvent");
        AdsManager::IncrementDelayValue();
    };
    c.rewardedDisplayFailed = [](const std::string&, int code) {
        Track("rewarded_error", std::to_string(code));
        SdkLog::Log("AdsManager.OnRewardedShowFailed");
        AnswerRewarded(false);
        ResetRewarded();
    };
    c.rewardedDisplayed = [](const std::string& unit) {
        const std::string info = AdInfoText(unit);
        Track("rewarded_imp", 0, 0, info);
        const double revenue = Revenue(unit);
        S().rewardedImpressionTime = Now();
        RecordImpression("r", S().rewardedImpressionTime, revenue);
        CountGroupImpression(S().rewardedPlace);
        SdkLog::Log("Impression: Rewarded " + info);
    };
    c.rewardedClicked = [](const std::string& unit) { Track("rewarded_click", unit); };
    c.rewardedHidden = [](const std::string& unit) {
        SdkLog::Log("AdsManager.OnRewardedClosedEvent");
        // Unlike for interstitials, the answer goes out before the reset, so a callback that asks
        // isRewardedAvailable reads the flag as it stood before the network was asked again.
        AnswerRewarded(S().rewardEarned);
        ResetRewarded();
        Track("rewarded_close", unit);
    };
    // Only notes the reward; the caller hears of it when the advert is hidden. The network
    // therefore has to raise this event before the hidden one for the reward to count.
    c.rewardReceived = [](const std::string&) { S().rewardEarned = true; };
    c.bannerLoaded = [](const std::string&) {
        // A banner that finishes loading after hideBanner must not bring its backing view up
        // again.
        if (S().bannerVisible) PlovikKitBanner::Show(0.f / PlovikKitAndroidBridge::GetDensityScale());
    };
}

engine::Routine WaitForConsent() {
    if (engine::Settings::Flag("headless")) {
        // Nobody can answer a popup that is not drawn: it is not shown, and the
        // adverts wait for a consent given in a windowed run.
        engine::Log::Info("PlovikKit", "Headless: consent is not asked; adverts stay off until it is given");
    } else {
        PlovikKitUI::ShowPopup();
    }
    // GrantConsent sets this flag, and there is no time limit: initRoutine goes no further until
    // it is set. The consent time is written here, not in GrantConsent, so consent granted without
    // asking carries no time.
    co_await engine::WaitUntil{[] { return Storage::instance().consetWasGranted(); }};
    engine::PlayerPrefs::SetInt(AdsManager::kGdprTimestampKey, Now());
}

engine::Routine initAfterGdprRoutine() {
    // From here the show methods accept calls. The two resets then raise the flags that lead
    // fetchRoutine to the first loads.
    S().adsInitialized = true;
    ResetInterstitial();
    ResetRewarded();
    if (!S().bannerPending) co_return;
    co_await engine::WaitUntil{[] { return engine::Time::time() >= AdsManager::kBannerDelay; }};
    co_await engine::WaitUntil{[] { return Storage::instance().rateAppPopupWasShowed(); }};
    // Checked again because hideBanner may have withdrawn the request during the waits.
    if (S().bannerPending) AdsManager::showBanner();
}

}  // namespace

// [SECTION] Placement rules

bool AdsManager::ShouldSkipPlace(const std::string& placement, bool rewarded) {
    // Returns true when the placement must not show. The rules run in order: place status, time
    // since start, forced impression, gap since the last adverts, period limit. The call has side
    // effects, as it reports events and advances the group's force counter, so availability
    // queries count too. Before the remote config is ready nothing is held back.
    if (!RemoteConfigManager::isReady()) return false;
    RemoteConfigAdsPlace place;
    if (auto found = FindPlace(placement)) {
        place = *found;
    } else {
        ReportPlaceEvent(placement, "ads_place_not_found");
        // A place missing from the config gets a default: rewarded adverts always pass,
        // interstitials follow the rules of the group named "default".
        place.type = rewarded ? "rewarded" : "interstitial";
        place.place = placement;
        place.status = rewarded ? "always" : "skip";
        place.group = "default";
    }
    const std::string status = place.status.value_or("");
    if (status == "off") {
        ReportPlaceEvent(placement, "ads_off");
        return true;
    }
    if (status == "always") return false;
    // A missing or unknown status blocks the advert, without an event.
    if (status != "skip") return true;

    const std::string groupName = place.group.value_or("");
    auto group = FindGroup(groupName);
    if (!group) {
        ReportPlaceEvent(groupName, "ads_group_not_found");
        return true;
    }
    const std::int32_t now = Now();
    // The comparison is strict: with skip_after_start at 30, an advert is still held back after 30
    // seconds and passes after 31.
    if (!(group->skip_after_start < now - S().startTime)) {
        ReportPlaceEvent(placement, "ads_skip_start");
        return true;
    }
    // Zero or less turns forcing off, which also keeps the modulo below from dividing by zero.
    if (group->force_impression_every > 0) {
        std::int32_t count = S().forceCounters[groupName];
        const std::int32_t last = S().forceCountTimes[groupName];
        // Checks less than 2 seconds apart reuse the count, so an availability query and the show
        // right after it reach the same decision instead of counting twice.
        if (now - last >= 2) {
            count += 1;
            S().forceCounters[groupName] = count;
            S().forceCountTimes[groupName] = now;
        }
        // With a value of 3, counts 1 and 2 fall through to the rules below and count 3 passes at
        // once. Forcing overrides the gap and period rules, but not the start rule above.
        if (count % group->force_impression_every == 0) {
            ReportPlaceEvent(placement, "ads_force_impression");
            return false;
        }
    }
    // Both gaps must have passed, whichever kind is asked for, so a recent rewarded advert can
    // also hold back an interstitial.
    if (group->skip_after_interstitial < now - S().interstitialImpressionTime &&
        group->skip_after_rewarded < now - S().rewardedImpressionTime) {
        // A duration below 1 means the group has no period limit.
        if (group->skip_period_duration < 1) return false;
        Storage& storage = Storage::instance();
        const std::int32_t end = storage.adsGroupPeriodEnds()[groupName];
        const std::int32_t impressions = storage.adsGroupPeriodImpressions()[groupName];
        // An ended period no longer limits anything. It is not renewed here but by
        // CountGroupImpression, once an advert is really displayed.
        if (end < now) return false;
        if (impressions < group->skip_period_limit) return false;
        ReportPlaceEvent(placement, "ads_skip_period");
        return true;
    }
    ReportPlaceEvent(placement, "ads_skip");
    return true;
}

// [SECTION] Retry delay

void AdsManager::IncrementDelayValue() {
    State& s = S();
    // Once the maximum is reached the doubler stops growing, so a long run of failures cannot
    // overflow it.
    if (s.maxDelayReached) {
        s.retryDelay = kMaxRetryDelay;
    } else {
        s.delayDoubler *= 2;
        // The delay is a quarter of the doubler less one. From a doubler of 1, failures raise it
        // to 2, 4 and 8 and give 0.25, 0.75 and 1.75, until kMaxRetryDelay caps the result.
        const float x = static_cast<float>(s.delayDoubler - 1) * 0.5f * 0.5f;
        if (kMaxRetryDelay <= x) {
            s.maxDelayReached = true;
            s.retryDelay = kMaxRetryDelay;
        } else {
            s.retryDelay = x;
        }
    }
    SdkLog::Log("AdsManager IncrementDelayValue " + std::to_string(s.retryDelay));
}

void AdsManager::CleanDelayValue() {
    S().retryDelay = 0.5f;
    S().maxDelayReached = false;
    S().delayDoubler = 1;
    SdkLog::Log("AdsManager CleanDelayValue 0.5");
}

float AdsManager::retryDelay() { return S().retryDelay; }

// [SECTION] Showing

bool AdsManager::showInterstitial(const std::string& rawPlacement, std::function<void()> onClosed) {
    // Returns true only when the network was asked to show; onClosed then runs after the close or
    // a failed display. On false onClosed is dropped without a call, except for premium users, for
    // whom it runs at once so that the game carries on.
    if (!S().adsInitialized) return false;
    const std::string placement = Normalise(rawPlacement, false);
    SdkLog::Log("Showing Interstitial");
    if (PlovikKit::isPremium()) {
        if (onClosed) onClosed();
        return false;
    }
    if (ShouldSkipPlace(placement, false)) return false;
    if (Net().IsInterstitialReady(S().interstitialUnitId)) {
        ReportPlaceEvent(placement, "interstitial_tag");
        // Callback and placement are stored before the show call, because the network's events
        // read them and may come before it returns.
        S().interstitialCallback = std::move(onClosed);
        S().interstitialPlace = placement;
        S().interstitialReady = false;
        Net().ShowInterstitial(S().interstitialUnitId);
        return true;
    }
    ReportPlaceEvent(placement, "interstitial_not_loaded");
    return false;
}

void AdsManager::showRewarded(const std::string& rawPlacement, std::function<void(bool)> onResult) {
    // Holds onResult by reference, so it may be used only until the callback is moved into the
    // state below. Each refusal answers false before the method returns.
    auto answer = [&onResult](bool granted) {
        if (onResult) onResult(granted);
    };
    if (!S().adsInitialized) {
        Track("rewarded_error", "showRewarded: Not initialized.");
        return answer(false);
    }
    const std::string placement = Normalise(rawPlacement, true);
    // There is no premium check here, unlike for interstitials: premium users can still earn
    // rewards.
    if (ShouldSkipPlace(placement, true)) return answer(false);
    if (Net().IsRewardedReady(S().rewardedUnitId)) {
        ReportPlaceEvent(placement, "rewarded_tag");
        // One callback slot: an earlier show still waiting is answered now, not dropped.
        AnswerRewarded(false);
        S().rewardedCallback = std::move(onResult);
        S().rewardedPlace = placement;
        // Clears the mark left by an earlier show, which would otherwise grant this one even if it
        // is closed early.
        S().rewardEarned = false;
        S().rewardedReady = false;
        Net().ShowRewarded(S().rewardedUnitId);
        return;
    }
    Track("rewarded_error", "showRewarded: NotLoaded.");
    // Raises a fetch request, so that a later try may find an advert.
    ResetRewarded();
    answer(false);
}

bool AdsManager::isInterstitialAvailable(const std::string& rawPlacement) {
    if (!S().adsInitialized || PlovikKit::isPremium()) return false;
    const std::string placement = Normalise(rawPlacement, false);
    // Reads the cached flag, while showInterstitial asks the network itself, so the two can differ
    // for a moment. The placement rules run first and have their side effects even when no advert
    // is loaded.
    return !ShouldSkipPlace(placement, false) && S().interstitialReady;
}

bool AdsManager::isRewardedAvailable(const std::string& rawPlacement) {
    if (!S().adsInitialized) return false;
    const std::string placement = Normalise(rawPlacement, true);
    if (ShouldSkipPlace(placement, true)) return false;
    if (S().rewardedReady) return true;
    ReportPlaceEvent(placement, "rewarded_not_loaded");
    return false;
}

// [SECTION] Banner

void AdsManager::showBanner() {
    State& s = S();
    // Too early a call is only noted. One made before initialisation ends is picked up by
    // initAfterGdprRoutine.
    if (!s.adsInitialized || engine::Time::time() < kBannerDelay) {
        s.bannerPending = true;
        return;
    }
    const auto& ads = Config().ads_settings;
    if ((ads && ads->banner_disabled == 1) || PlovikKit::isPremium() || s.bannerUnitId.empty()) return;
    // The banner is created once and then only shown and hidden, so a later show reuses it.
    if (!s.bannerCreated) {
        Net().CreateBanner(s.bannerUnitId);
        s.bannerCreated = true;
    }
    if (!s.bannerVisible) {
        s.bannerVisible = true;
        SdkLog::Log("Showing banner for unit " + s.bannerUnitId);
        Net().ShowBanner(s.bannerUnitId);
    }
}

void AdsManager::hideBanner() {
    State& s = S();
    // Cleared even when no banner is up, since this cancels one that initAfterGdprRoutine is still
    // waiting to show.
    s.bannerPending = false;
    if (s.bannerCreated && s.bannerVisible) {
        s.bannerVisible = false;
        Net().HideBanner(s.bannerUnitId);
        PlovikKitBanner::Hide();
    }
}

// [SECTION] Consent

void AdsManager::GrantConsent() {
    Storage& storage = Storage::instance();
    // Setting this lets WaitForConsent go on. The network is told at once, and again by
    // initRoutine after its initialisation.
    storage.setConsetWasGranted(true);
    storage.save();
    Net().SetUserConsent(true);
}

void AdsManager::RevokeConsent() {
    if (Config().runtime.status == 0) return;
    Storage& storage = Storage::instance();
    storage.setConsetWasGranted(false);
    storage.save();
    // With the consent gone and the time at 0, IsConsentOutdated does not fill in the default
    // time.
    engine::PlayerPrefs::SetInt(kGdprTimestampKey, 0);
    Net().SetUserConsent(false);
    PlovikKitUI::ShowPopup();
}

bool AdsManager::IsGdprApplicable() {
    const auto& runtime = Config().runtime;
    // gdpr_applicable serves two ends: non-zero says that consent is required, and its value is
    // the time stored consent must not be older than.
    return runtime.status != 0 && runtime.gdpr_applicable != 0;
}

bool AdsManager::IsInterstitialReady(bool cached) {
    return cached ? S().interstitialReady : Net().IsInterstitialReady(S().interstitialUnitId);
}
bool AdsManager::IsRewardedReady(bool cached) {
    return cached ? S().rewardedReady : Net().IsRewardedReady(S().rewardedUnitId);
}
bool AdsManager::adsInitialized() { return S().adsInitialized; }
bool AdsManager::bannerPending() { return S().bannerPending; }
bool AdsManager::bannerVisible() { return S().bannerVisible; }

// [SECTION] Routines

engine::Routine AdsManager::initRoutine() {
    engine::Log::Info("PlovikKit", "Vantor selected!");
    State& s = S();
    // This reference and runtime below are held across the waits, so the config object has to stay
    // in place until the routine ends.
    const auto& ads = Config().ads_settings;
    const SdkAppSettings& settings = PlovikKit::config();
    // An override from the app settings wins over the remote config. With neither, the id stays
    // empty, and showBanner then does nothing.
    s.bannerUnitId =
        settings.bannerUnitOverride.empty() ? (ads ? ads->vantor_banner_id : "") : settings.bannerUnitOverride;
    s.interstitialUnitId = settings.interstitialUnitOverride.empty() ? (ads ? ads->vantor_interstitial_id : "")
                                                                     : settings.interstitialUnitOverride;
    s.rewardedUnitId =
        settings.rewardedUnitOverride.empty() ? (ads ? ads->vantor_rewarded_id : "") : settings.rewardedUnitOverride;

    co_await engine::WaitUntil{[] { return ConnectivityCheck::checked(); }};
    const auto& runtime = Config().runtime;
    Storage& storage = Storage::instance();
    // When online, status 1 with a non-zero gdpr_applicable asks for missing or outdated consent,
    // and any other combination grants it without asking. When offline, the age of the consent is
    // not looked at: status 1 asks only if none is stored.
    if (ConnectivityCheck::reachability() != ConnectivityCheck::kNotReachable) {
        SdkLog::Log("GDPR timestamp: " + std::to_string(runtime.gdpr_applicable));
        if (runtime.status == 1 && IsGdprApplicable()) {
            SdkLog::Log("GDPR status is clear");
            if (IsConsentOutdated() || !storage.consetWasGranted()) co_await WaitForConsent();
        } else {
            GrantConsent();
        }
    } else if (runtime.status == 1 && !storage.consetWasGranted()) {
        co_await WaitForConsent();
    }

    AdMediation& net = Net();
    // Callbacks, key and user id are all in place before Initialize, so that no early event is
    // lost.
    net.callbacks = {};
    RegisterCallbacks();
    PlovikKit::setCrashReporterParam("mediation", "vantor");
    PlovikKit::setCrashReporterParam("vantor_version", net.Version());
    net.SetSdkKey(ads ? ads->vantor_key : "");
    net.SetUserId(PlovikKit::runtimeInfo().vendorId);
    net.Initialize([] {
        S().isSdkInitialized = true;
        if (Storage::instance().consetWasGranted()) Net().SetUserConsent(true);
        if (Config().runtime.debug_mediation == 1) Net().ShowDebugger();
    });
    // The initialised callback may come during the call or later. Polling a flag covers both.
    co_await engine::WaitUntil{[] { return S().isSdkInitialized; }};
    // Taken after the consent popup and the initialisation, so time spent there does not count
    // towards skip_after_start.
    S().startTime = Now();
    co_await initAfterGdprRoutine();
}

engine::Routine AdsManager::fetchRoutine() {
    for (;;) {
        State& s = S();
        const std::int32_t now = Now();
        const auto& ads = Config().ads_settings;
        const std::int32_t watchInterstitial = ads ? ads->watchdog_interstitial : 0;
        const std::int32_t watchRewarded = ads ? ads->watchdog_rewarded : 0;
        // Covers a load that never reported success or failure. With a watchdog of 30 and a
        // request at 100, it asks again from 131 on; zero turns it off.
        if (watchInterstitial > 0 && !s.interstitialReady && now - s.interstitialRequestTime > watchInterstitial) {
            Track("interstitial_watchdog");
            s.interstitialNeedsFetch = true;
        }
        if (watchRewarded > 0 && !s.rewardedReady && now - s.rewardedRequestTime > watchRewarded) {
            Track("rewarded_watchdog");
            s.rewardedNeedsFetch = true;
        }
        // Each kind is requested at most once a second, however short the delay. For premium users
        // the request stays raised and no interstitial is loaded.
        if (s.interstitialNeedsFetch && now - s.interstitialRequestTime >= 1 && !PlovikKit::isPremium()) {
            Track("interstitial_fetch");
            if (!s.interstitialReady) LoadInterstitial();
            // Also restarts the watchdog's count.
            s.interstitialRequestTime = now;
            s.interstitialNeedsFetch = false;
        }
        if (s.rewardedNeedsFetch && now - s.rewardedRequestTime >= 1) {
            Track("rewarded_fetch");
            if (!s.rewardedReady) LoadRewarded();
            s.rewardedRequestTime = now;
            s.rewardedNeedsFetch = false;
        }
        // The delay is read on each pass, so a load result that arrives during a wait changes the
        // next wait, not the current one.
        co_await engine::WaitForSecondsRealtime{S().retryDelay};
    }
}

// Assigns over the same object, so references to the state stay valid. Storage and PlayerPrefs
// keep their values.
void AdsManager::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
