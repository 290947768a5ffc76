// PlatformIOS: the bridge to the iPhone's native side. This build runs as the
// Android and desktop game, where every operation does nothing.
#pragma once

class PlatformIOS {
public:
    static bool isIphoneX() { return false; }
    static void OpenDeveloperFacebook() {}
    static void OpenDeveloperTwitter() {}
    static void OpenPublisherFacebook() {}
    static void OpenPublisherTwitter() {}
};
