// Recording stand-ins for the SDK's native side and the device, and a
// fixture that gives every test a fresh data folder, fresh preferences and
// an empty scene. Restart() is a new process on the same data folder.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/PlovikKitDevice.h"
#include "sdk/PlovikKitNative.h"
#include "tests/support/EngineFixture.h"

namespace sdk_test {

struct NativeCall {
    std::string method;
    std::vector<std::string> args;
};

class FakeNative : public PlovikKitNative {
public:
    std::vector<NativeCall> calls;
    std::vector<PlovikKitInternal::EventRecord> events;
    std::int32_t startTimestamp = 0;
    std::string language = "en";
    bool localeFails = false;

    void pingSocial() override { Record("pingSocial"); }
    void updatePartnerAds() override { Record("updatePartnerAds"); }
    void SetIDFVToPlovikPromo(const std::string& v) override { Record("SetIDFVToPlovikPromo", {v}); }
    void showRateAppPopup() override { Record("showRateAppPopup"); }
    void init(const std::string& a, const std::string& b, const std::string& c, std::int32_t d) override {
        Record("init", {a, b, c, std::to_string(d)});
    }
    void trackFull(const PlovikKitInternal::EventRecord& e) override {
        events.push_back(e);
        Record("trackFull", {e.eventName});
    }
    void trackServiceId() override { Record("trackServiceId"); }
    void trackSDKVersions() override { Record("trackSDKVersions"); }
    void trackAvailableMemory() override { Record("trackAvailableMemory"); }
    void trackServiceEvent(const std::string& n, const std::string& p) override { Record("trackServiceEvent", {n, p}); }
    void trackSocialEvent(const std::string& n, const std::string& p) override { Record("trackSocialEvent", {n, p}); }
    void trackServiceEventWithValue(const std::string& n, float v) override {
        Record("trackServiceEventWithValue", {n, std::to_string(v)});
    }
    void trackFullServiceEvent(const std::string& n, float v, const std::string& p) override {
        Record("trackFullServiceEvent", {n, std::to_string(v), p});
    }
    void trackFullSocialEvent(const std::string& n, float v, const std::string& p) override {
        Record("trackFullSocialEvent", {n, std::to_string(v), p});
    }
    void setCrashReporterParam(const std::string& k, const std::string& v) override {
        Record("setCrashReporterParam", {k, v});
    }
    std::int32_t getApplicationStartTimestamp() override { return startTimestamp; }
    void SetDebugFlag(std::int32_t f) override { Record("SetDebugFlag", {std::to_string(f)}); }
    std::string localeLanguage() override;
    bool socialSdkInitialized() override { return false; }

    std::vector<std::string> EventNames() const;
    std::vector<std::string> Methods() const;
    // The last event of that name, or nothing.
    std::optional<PlovikKitInternal::EventRecord> Last(const std::string& name) const;
    int Count(const std::string& eventName) const;
    int CountCalls(const std::string& method) const;

private:
    void Record(std::string method, std::vector<std::string> args = {}) {
        calls.push_back({std::move(method), std::move(args)});
    }
};

class FakeDevice : public PlovikKitDevice {
public:
    SdkLanguage language = SdkLanguage::English;
    bool acceptsAdvertisingRequest = false;
    AdvertisingIdCallback pending;
    std::vector<CrashReport> reports;
    int identifiersMade = 0;

    std::string deviceModel() override { return "Test Phone"; }
    std::string operatingSystem() override { return "TestOS 1"; }
    std::string deviceUniqueIdentifier() override { return "device-" + std::to_string(++identifiersMade); }
    SdkLanguage systemLanguage() override { return language; }
    bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback) override {
        if (!acceptsAdvertisingRequest) return false;
        pending = std::move(callback);
        return true;
    }
    std::vector<CrashReport> crashReports() override { return reports; }
    void RemoveCrashReport(const CrashReport& r) override;
};

class SdkTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new process on the same data folder and preferences.
    void Restart();
    // init with the game's app key; runs frames until the SDK is Done (or a limit).
    void InitAndRun(int maxFrames = 600);
    // Marks the runtime information ready without starting the SDK.
    void MakeRuntimeReady();
    std::string DataPath(const std::string& name) const { return dataDir_ + "/" + name; }
    void WriteData(const std::string& name, const std::string& text) const;
    // Frames until done, on the wall clock (for answers from a real server).
    bool RunRealtimeUntil(const std::function<bool()>& done, double seconds = 10);

    std::shared_ptr<FakeNative> native;
    std::shared_ptr<FakeDevice> device;

private:
    void Install();
    std::string dataDir_;
};

}  // namespace sdk_test
