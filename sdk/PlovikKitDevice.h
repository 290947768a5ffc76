// PlovikKitDevice: what the SDK asks of the platform itself (device and OS
// texts, the system language, the device identifier, the advertising-id
// request and crash reports kept from earlier runs). The desktop build
// answers through PlovikKitDesktopDevice; tests install their own.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/SdkLanguage.h"

class PlovikKitDevice {
public:
    // (advertising id or nothing, tracking enabled, error text)
    using AdvertisingIdCallback = std::function<void(std::optional<std::string>, bool, std::string)>;
    struct CrashReport {
        std::string time;
        std::string text;
    };

    virtual ~PlovikKitDevice() = default;
    virtual std::string deviceModel() = 0;
    virtual std::string operatingSystem() = 0;
    virtual std::string deviceUniqueIdentifier() = 0;
    virtual SdkLanguage systemLanguage() = 0;
    // False when the platform cannot take the request (the callback never comes).
    virtual bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback) = 0;
    // Crash reports of earlier runs, oldest first; RemoveCrashReport forgets one.
    virtual std::vector<CrashReport> crashReports() { return {}; }
    virtual void RemoveCrashReport(const CrashReport&) {}

    static PlovikKitDevice& Current();
    static void SetCurrent(std::shared_ptr<PlovikKitDevice> device);
};
