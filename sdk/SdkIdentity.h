// SdkIdentity: the device and app identity that goes into every analytics
// event (PlovikKit::runtimeInfo()). Filled by the runtime-information manager.
#pragma once
#include <string>

class SdkIdentity {
public:
    std::string appVersion;
    std::string advertisingId;  // empty when the platform gives none
    std::string vendorId;
    std::string operatingSystem;
    std::string deviceModel;
    std::string language;  // two-letter code
};
