// ConversionManager: the conversion ping, a short GET of "/live/ping" on the
// publisher's live service (the setting `conversion-host`, --conversion-host
// URL or QUIZSTAGE_CONVERSION_HOST; none set: no ping is sent), after every
// advert impression ("imp") and, while the service has switched it on, every
// `timer` seconds ("timer"). The answer can switch the periodic ping, set its
// period and deliver conversion values; each value new to the device is kept
// in "plovikkit_conversion_log.txt" and handed once to the platform bridge.
// Every query value is URL-escaped. The record is read at the SDK's start,
// and the periodic ping starts once the SDK is ready when the stored record
// has it on.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct ConversionConfig {
    std::int32_t enabled = 1;
    std::int32_t timer = 15;
};
QS_RECORD(ConversionConfig, enabled, timer)

struct ConversionSKADValues {
    std::string id;
    std::int32_t value = 0;
    std::int32_t kind = 0;
};
QS_RECORD(ConversionSKADValues, id, value, kind)

struct ConversionData {
    ConversionConfig config;
    std::vector<ConversionSKADValues> skadValues;
};
QS_RECORD(ConversionData, config, skadValues)

struct ConversionResponseData {
    std::optional<ConversionConfig> config;
    std::optional<std::vector<ConversionSKADValues>> skadValues;
};
QS_RECORD(ConversionResponseData, config, skadValues)

class ConversionManager {
public:
    static constexpr const char* kLogFileName = "plovikkit_conversion_log.txt";
    static constexpr const char* kPingPath = "/live/ping";
    static constexpr float kRequestTimeout = 5.f;

    static ConversionManager& Instance();
    static void ResetForTests();
    static std::string Host();

    // Reads the record (or writes a new one); at the SDK's start.
    void InitConversionData();
    // Once the SDK is ready: starts the periodic ping when the stored record
    // has it on and a host is set.
    void StartStoredTimer();
    void Ping(const std::string& kind);
    std::string PingUrl(const std::string& kind) const;
    void AnalyzeConversionData(const std::optional<ConversionResponseData>& answer);

    const std::optional<ConversionData>& data() const { return data_; }
    bool timerRunning() const { return timerRunning_; }

private:
    engine::Routine RequestConversionData(std::string kind);
    engine::Routine TimerRoutine();
    void StartTimer();
    void ApplyConfig();
    void LoadConversionData();
    void SaveConversionData();
    std::string Path() const;

    bool enabled_ = true;
    std::int32_t timer_ = 15;
    bool configApplied_ = false;
    bool timerRunning_ = false;
    bool timerWake_ = false;  // an "on" came while the periodic ping was running
    std::optional<ConversionData> data_;
};

}  // namespace PlovikKitInternal
