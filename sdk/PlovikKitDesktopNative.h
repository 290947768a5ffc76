// PlovikKitDesktopNative: stands in for the phone's native SDK side. Each
// call becomes one JSON line in "plovikkit_native.log" in the data folder:
//   {"class":"by.plovikgames.PlovikKitEvents","method":"trackFull","args":[{...18 values...}]}
// The file stays open and is capped at kLogCapBytes (one older file kept as
// "plovikkit_native.log.1"), so a long session cannot fill the disk.
#pragma once
#include <cstddef>
#include <string>

#include "engine/io/CappedLog.h"

#include "sdk/PlovikKitNative.h"

class PlovikKitDesktopNative : public PlovikKitNative {
public:
    static constexpr const char* kLogFileName = "plovikkit_native.log";
    static constexpr std::size_t kLogCapBytes = std::size_t{1} << 20;

    PlovikKitDesktopNative();

    void pingSocial() override;
    void updatePartnerAds() override;
    void SetIDFVToPlovikPromo(const std::string& vendorId) override;
    void showRateAppPopup() override;
    void init(const std::string& appKey, const std::string& sdkVersion, const std::string& appVersion,
              std::int32_t trackWaterfall) override;
    void trackFull(const PlovikKitInternal::EventRecord& event) override;
    void trackServiceId() override;
    void trackSDKVersions() override;
    void trackAvailableMemory() override;
    void trackServiceEvent(const std::string& name, const std::string& parameters) override;
    void trackSocialEvent(const std::string& name, const std::string& parameters) override;
    void trackServiceEventWithValue(const std::string& name, float value) override;
    void trackFullServiceEvent(const std::string& name, float value, const std::string& packed) override;
    void trackFullSocialEvent(const std::string& name, float value, const std::string& packed) override;
    void setCrashReporterParam(const std::string& key, const std::string& value) override;
    std::int32_t getApplicationStartTimestamp() override;
    void SetDebugFlag(std::int32_t flag) override;
    std::string localeLanguage() override;
    bool socialSdkInitialized() override { return false; }

private:
    template <class... Args>
    void Write(const char* cls, const char* method, const Args&... args);
    std::int32_t startTimestamp_;
    engine::CappedLog log_{kLogCapBytes};
};
