// PlovikKitAndroidBridge: the SDK's calls into its native main class, the
// once-per-install gate of the two rate popups, and the display sizes that
// the banner frame needs.
#pragma once
#include <string>

class PlovikKitAndroidBridge {
public:
    static void NotifySdkReady();
    // The platform locale's language code; the empty text when the call fails.
    static std::string GetDeviceLanguage();
    static void SetPromoVendorId(const std::string& vendorId);
    static void EnsureBridgeLoaded();
    // Both share one stored flag: whichever runs first on an install says true.
    static bool ShowRateAppPopup();
    static bool ShowCustomRateAppPopup();
    // Screen dots per inch / 160 (1 when the display reports none).
    static float GetDensityScale();
    static float GetBannerInset() { return 0.f; }
};
