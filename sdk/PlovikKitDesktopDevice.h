// PlovikKitDesktopDevice: the desktop's answers. There is no advertising id
// on the desktop, so that request is refused and no id is ever sent.
#pragma once
#include "sdk/PlovikKitDevice.h"

class PlovikKitDesktopDevice : public PlovikKitDevice {
public:
    std::string deviceModel() override;
    std::string operatingSystem() override;
    // A fresh random identifier; the SDK stores it once per install.
    std::string deviceUniqueIdentifier() override;
    SdkLanguage systemLanguage() override;
    bool RequestAdvertisingIdentifier(AdvertisingIdCallback) override { return false; }

    // "de" -> German; Unknown for codes the engine's languages do not name.
    static SdkLanguage LanguageFromCode(const std::string& code);
};
