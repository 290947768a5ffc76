// PlovikKitNative: the SDK's native side, the three classes that the phone
// build calls by class and method name ("by.plovikgames.PlovikKit",
// "by.plovikgames.PlovikKitEvents", "by.plovikgames.PlovikKitLog") and the two
// platform classes the SDK asks (the default locale, the social SDK).
// The desktop build has no phone: PlovikKitDesktopNative stands in; tests
// install a recording fake with SetCurrent.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/EventRecord.h"

class PlovikKitNative {
public:
    virtual ~PlovikKitNative() = default;

    // by.plovikgames.PlovikKit
    virtual void pingSocial() = 0;
    virtual void updatePartnerAds() = 0;
    virtual void SetIDFVToPlovikPromo(const std::string& vendorId) = 0;
    virtual void showRateAppPopup() = 0;

    // by.plovikgames.PlovikKitEvents
    virtual void init(const std::string& appKey, const std::string& sdkVersion, const std::string& appVersion,
                      std::int32_t trackWaterfall) = 0;
    virtual void trackFull(const PlovikKitInternal::EventRecord& event) = 0;
    virtual void trackServiceId() = 0;
    virtual void trackSDKVersions() = 0;
    virtual void trackAvailableMemory() = 0;
    virtual void trackServiceEvent(const std::string& name, const std::string& parameters) = 0;
    virtual void trackSocialEvent(const std::string& name, const std::string& parameters) = 0;
    virtual void trackServiceEventWithValue(const std::string& name, float value) = 0;
    virtual void trackFullServiceEvent(const std::string& name, float value, const std::string& packed) = 0;
    virtual void trackFullSocialEvent(const std::string& name, float value, const std::string& packed) = 0;
    virtual void setCrashReporterParam(const std::string& key, const std::string& value) = 0;
    // Unix second at which the app process started.
    virtual std::int32_t getApplicationStartTimestamp() = 0;

    // by.plovikgames.PlovikKitLog
    virtual void SetDebugFlag(std::int32_t flag) = 0;

    // java.util.Locale getDefault().getLanguage(); throws when the platform call fails.
    virtual std::string localeLanguage() = 0;
    // The social-network SDK's isInitialized; throws when it cannot be reached.
    virtual bool socialSdkInitialized() = 0;

    // The native side in use: the desktop stand-in unless one was set.
    static PlovikKitNative& Current();
    static void SetCurrent(std::shared_ptr<PlovikKitNative> native);
};
