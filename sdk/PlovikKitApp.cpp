/*
 * Hands PlovikKit its settings first, then hides the banner.
 */
#include "sdk/PlovikKitApp.h"

#include "sdk/PlovikKit.h"

void PlovikKitApp::Init() {
    SdkAppSettings settings;
    settings.appKey = kAppKey;
    PlovikKit::init(settings);
    PlovikKit::hideBanner();
}
