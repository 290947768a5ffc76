/*
 * Sends conversion pings and acts on their answers through one shared manager. Ping and the timer
 * loop both run RequestConversionData, whose parsed answer goes to AnalyzeConversionData; that
 * updates data_, passes new conversion values to the bridge and may start or wake the loop.
 * Settings reach the loop through ApplyConfig, gated by configApplied_. InitConversionData has to
 * fill data_ first: while it is empty, answers are dropped and StartStoredTimer does nothing.
 */
#include "sdk/ConversionManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/TextFile.h"
#include "engine/core/Settings.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitBridje.h"
#include "sdk/SdkHttp.h"
#include "sdk/SdkLog.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {

namespace {
std::unique_ptr<ConversionManager>& Single() {
    static std::unique_ptr<ConversionManager> single;
    return single;
}
}  // namespace

ConversionManager& ConversionManager::Instance() {
    if (!Single()) Single() = std::make_unique<ConversionManager>();
    return *Single();
}

void ConversionManager::ResetForTests() { Single().reset(); }

// Trailing slashes are dropped because kPingPath starts with one; a setting that ends in "//"
// still gives a single slash before "live". An empty result means that no service is set.
std::string ConversionManager::Host() {
    std::string host = engine::Settings::Get("conversion-host", "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string ConversionManager::Path() const { return engine::DataFolder::PathOf(kLogFileName); }

std::string ConversionManager::PingUrl(const std::string& kind) const {
    const SdkIdentity& id = PlovikKit::runtimeInfo();
    // Every value is escaped: a raw "&" in one would add parameters to the request.
    return SdkHttp::BuildUrl(Host(), kPingPath,
                             {{"idfa", id.advertisingId},
                              {"idfv", id.vendorId},
                              {"appKey", PlovikKit::config().appKey},
                              {"version", id.appVersion},
                              {"ts", std::to_string(UnixTime::Now())},
                              {"installTs",
                               std::to_string(ImpressionRevenueStore::Instance().data().FirstStartTimestamp)},
                              {"plovikkit", std::to_string(PlovikKit::GetVersion())},
                              {"kind", kind}});
}

void ConversionManager::Ping(const std::string& kind) {
    if (Host().empty()) return;  // no live service configured: nothing is sent
    PlovikKit* host = PlovikKit::GetInstance();
    if (!host) return SdkLog::Log("RequestConversionData: the SDK is not running");
    host->StartCoroutine(RequestConversionData(kind));
}

// The kind is taken by value so that the coroutine owns its copy: it is resumed after the request,
// when the caller's string may be gone.
engine::Routine ConversionManager::RequestConversionData(std::string kind) {
    SdkHttpResponse response;
    co_await SdkHttp::Get(PingUrl(kind), kRequestTimeout, response);
    if (response.networkError) {
        SdkLog::Log("RequestConversionData: " + response.error);
        co_return;
    }
    // An HTTP error status is not treated apart: its body is read like any other.
    ConversionResponseData answer;
    std::string error;
    if (!engine::FromJson(response.body, answer, engine::JsonStrictness::Strict, &error)) {
        SdkLog::Log("RequestConversionData error: " + (error.empty() ? std::string("unreadable answer") : error));
        co_return;
    }
    AnalyzeConversionData(answer);
}

void ConversionManager::AnalyzeConversionData(const std::optional<ConversionResponseData>& answer) {
    if (!answer) return;
    if (!data_) {
        SdkLog::Log("RequestConversionData error: no conversion record");
        return;
    }
    bool turnedOn = false;
    if (answer->config) {
        // Compared before data_ is overwritten, since only a change from off to on counts: with 1
        // stored and 1 answered, StartTimer is not called.
        turnedOn = answer->config->enabled == 1 && data_->config.enabled != 1;
        data_->config = *answer->config;
        // Lets the next ApplyConfig take the new settings; otherwise the loop would go on with its
        // old enabled_ and timer_.
        configApplied_ = false;
    }
    if (answer->skadValues && !answer->skadValues->empty()) {
        for (const auto& v : *answer->skadValues) {
            auto& stored = data_->skadValues;
            // The id alone decides whether a value is new. A known id with a different value is
            // skipped, and an id listed twice in one answer reaches the bridge once, because the
            // first entry is already stored when the second is checked.
            if (std::any_of(stored.begin(), stored.end(), [&](const auto& s) { return s.id == v.id; })) continue;
            stored.push_back(v);
            PlovikKitBridje::updateConversionValue(v.value, v.kind, v.id);
        }
        SaveConversionData();
    }
    if (turnedOn) StartTimer();
}

void ConversionManager::StartTimer() {
    PlovikKit* host = PlovikKit::GetInstance();
    if (!host) return;
    if (timerRunning_) {
        // One periodic ping at a time: the running one wakes and reads the new "on".
        timerWake_ = true;
        return;
    }
    host->StartCoroutine(TimerRoutine());
}

engine::Routine ConversionManager::TimerRoutine() {
    timerRunning_ = true;
    ApplyConfig();
    while (enabled_) {
        co_await RequestConversionData("timer");
        ApplyConfig();
        // Cleared after ApplyConfig: an "on" that came during the request has been taken in by
        // then, and a leftover wake would end the coming wait at once.
        timerWake_ = false;
        // A period of 0 or less waits 1 s, so the loop keeps a pause between pings.
        const double until = engine::Time::realtimeSinceStartup() + std::max(timer_, 1);
        auto due = [this, until] { return timerWake_ || engine::Time::realtimeSinceStartup() >= until; };
        co_await engine::WaitUntil{due};
        // The service may have switched the ping off and on again during the wait:
        // the check goes by its latest answer, not by the one before the wait.
        ApplyConfig();
    }
    timerRunning_ = false;
}

// Copies the settings once per change; further calls return at once until a new answer clears
// configApplied_.
void ConversionManager::ApplyConfig() {
    if (configApplied_ || !data_) return;
    configApplied_ = true;
    enabled_ = data_->config.enabled == 1;
    timer_ = data_->config.timer;
}

void ConversionManager::InitConversionData() {
    if (!engine::TextFile::Exists(Path())) {
        // A first run takes the struct defaults, enabled = 1 and timer = 15, so the periodic ping
        // is on before the service has answered.
        data_ = ConversionData{};
        SaveConversionData();
    } else {
        LoadConversionData();
    }
}

void ConversionManager::StartStoredTimer() {
    if (data_ && data_->config.enabled == 1 && !Host().empty()) StartTimer();
}

void ConversionManager::LoadConversionData() {
    auto text = engine::TextFile::Read(Path());
    // data_ stays empty here, which also makes SaveConversionData do nothing: a file that can't be
    // read is not overwritten.
    if (!text) {
        SdkLog::Log("ReadAllImpressions error: " + std::string(kLogFileName) + " can't be read");
        return;
    }
    SdkLog::Log("ConversionManager: " + *text);
    ConversionData read;
    if (!engine::FromJson(*text, read)) {
        read = ConversionData{};
        read.config.enabled = 0;  // an unreadable record keeps the periodic ping off
    }
    data_ = read;
}

void ConversionManager::SaveConversionData() {
    if (!data_) return;
    if (!engine::TextFile::Write(Path(), engine::ToJson(*data_)))
        SdkLog::Log("ConversionManager: " + std::string(kLogFileName) + " can't be written");
}

}  // namespace PlovikKitInternal
