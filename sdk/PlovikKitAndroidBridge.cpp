/*
 * Passes SDK requests on to the current PlovikKitNative, and guards the rate popups with a flag
 * kept in Storage.
 */
#include "sdk/PlovikKitAndroidBridge.h"

#include <exception>

#include "engine/core/Input.h"
#include "sdk/PlovikKitNative.h"
#include "sdk/SdkLog.h"
#include "sdk/Storage.h"

using PlovikKitInternal::SdkLog;
using PlovikKitInternal::Storage;

void PlovikKitAndroidBridge::NotifySdkReady() {
    PlovikKitNative& native = PlovikKitNative::Current();
    native.pingSocial();
    native.updatePartnerAds();
}

std::string PlovikKitAndroidBridge::GetDeviceLanguage() {
    try {
        // An exception from the native call is logged and becomes empty text, so callers test for
        // empty and need no catch.
        return PlovikKitNative::Current().localeLanguage();
    } catch (const std::exception& e) {
        SdkLog::Log(e.what());
        return "";
    }
}

void PlovikKitAndroidBridge::SetPromoVendorId(const std::string& vendorId) {
    PlovikKitNative::Current().SetIDFVToPlovikPromo(vendorId);
}

// The result is dropped; the call matters because Current() makes the native object when there is
// none yet.
void PlovikKitAndroidBridge::EnsureBridgeLoaded() { PlovikKitNative::Current(); }

namespace {
// True the first time on an install; records that a rate popup was shown.
bool TakeRatePopupTurn() {
    Storage& storage = Storage::instance();
    if (storage.rateAppPopupWasShowed()) return false;
    // The turn is saved before any popup opens, so a native call that fails afterwards has still
    // used it up.
    storage.setRateAppPopupWasShowed(true);
    storage.save();
    return true;
}
}  // namespace

bool PlovikKitAndroidBridge::ShowRateAppPopup() {
    if (!TakeRatePopupTurn()) return false;
    PlovikKitNative::Current().showRateAppPopup();
    return true;
}

// Opens nothing itself: true means only that the turn was free and is now taken.
bool PlovikKitAndroidBridge::ShowCustomRateAppPopup() { return TakeRatePopupTurn(); }

float PlovikKitAndroidBridge::GetDensityScale() {
    const float dpi = engine::Screen::dpi();
    // 320 dpi gives 2; a reading of zero or less gives 1, so banner sizes are not scaled to
    // nothing.
    return dpi > 0.f ? dpi / 160.f : 1.f;
}
