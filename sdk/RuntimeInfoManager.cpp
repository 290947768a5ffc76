/*
 * Collects the app and device identity into one shared SdkIdentity. initRoutine fills the fields
 * it can read at once, then asks the platform for the advertising id and polls until the callback
 * has stored it. ready() turns true only after that, or straight away when the request could not
 * be made, so read info() once it does.
 */
#include "sdk/RuntimeInfoManager.h"

#include "engine/core/Application.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/PlovikKitDevice.h"
#include "sdk/SdkLog.h"
#include "sdk/Storage.h"

namespace PlovikKitInternal {
namespace {
struct State {
    SdkIdentity info;
    bool ready = false;
    bool idfaInitialized = false;
    int generation = 0;  // a reset ends the wait of a routine from before it
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const SdkIdentity& RuntimeInfoManager::info() { return S().info; }
bool RuntimeInfoManager::ready() { return S().ready; }

engine::Routine RuntimeInfoManager::initRoutine() {
    PlovikKitAndroidBridge::EnsureBridgeLoaded();
    PlovikKitDevice& device = PlovikKitDevice::Current();
    SdkIdentity& info = S().info;
    info.appVersion = engine::Application::version();
    info.deviceModel = device.deviceModel();
    info.operatingSystem = device.operatingSystem();
    info.language = GetLanguageCode();
    Storage& storage = Storage::instance();
    info.vendorId = storage.idfv();
    // The device identifier is used only when storage has no id yet. It is saved at once, so later
    // starts reuse the stored value even if the device reports another.
    if (storage.idfv().empty()) {
        info.vendorId = device.deviceUniqueIdentifier();
        storage.setIdfv(info.vendorId);
        storage.save();
    }
    PlovikKitAndroidBridge::SetPromoVendorId(storage.idfv());

    // Cleared before the request, because a callback that runs inside the call would otherwise
    // have its result wiped.
    S().idfaInitialized = false;
    const int generation = S().generation;
    const bool asked = device.RequestAdvertisingIdentifier(
        [generation](std::optional<std::string> id, bool /*trackingEnabled*/, std::string error) {
            // An answer to a request made before a reset must not write into the new state.
            if (generation != S().generation) return;
            if (!error.empty()) SdkLog::Log("Advertising id request failed: " + error);
            // An empty id becomes the all-zero id, while no id at all becomes an empty text, so
            // the two stay distinguishable.
            if (id && id->empty()) id = kZeroAdvertisingId;
            S().info.advertisingId = id.value_or("");
            S().idfaInitialized = true;
        });
    if (!asked) {
        S().ready = true;
        co_return;
    }
    // No time limit, as the platform may take its time; the frame goes on meanwhile.
    while (!S().idfaInitialized) co_await engine::WaitForSecondsRealtime{0.1f};
    S().ready = true;
}

std::string RuntimeInfoManager::GetLanguageCode() {
    switch (PlovikKitDevice::Current().systemLanguage()) {
        case SdkLanguage::Arabic: return "ar";
        case SdkLanguage::Chinese:
        case SdkLanguage::ChineseSimplified:
        case SdkLanguage::ChineseTraditional: return "zh";
        case SdkLanguage::French: return "fr";
        case SdkLanguage::German: return "de";
        case SdkLanguage::Italian: return "it";
        case SdkLanguage::Japanese: return "ja";
        case SdkLanguage::Korean: return "ko";
        case SdkLanguage::Portuguese: return "pt";
        case SdkLanguage::Russian: return "ru";
        case SdkLanguage::Spanish: return "es";
        // Hindi has no case in this switch, so the bridge is asked for it; other languages become
        // "en".
        default: return PlovikKitAndroidBridge::GetDeviceLanguage() == "hi" ? "hi" : "en";
    }
}

void RuntimeInfoManager::LogPauseState(bool paused) {
    SdkLog::Log(paused ? "OnApplicationPause: pause" : "OnApplicationPause: resume");
}

void RuntimeInfoManager::ResetForTests() {
    // The counter is carried over the reset and raised. Back at 0, it could match the number
    // captured by an old callback.
    const int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

void RuntimeInfoManager::SetReadyForTests(const SdkIdentity& identity) {
    S().info = identity;
    S().ready = true;
}

}  // namespace PlovikKitInternal
