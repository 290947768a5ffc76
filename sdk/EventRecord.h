// EventRecord: the 18 values of one analytics event as they cross to the
// native side, in the order the native trackFull takes them.
#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct EventRecord {
    std::string appKey;
    std::string advertisingId;
    std::string vendorId;
    std::string operatingSystem;
    std::string deviceModel;
    std::string appVersion;
    std::int32_t segment = 0;
    std::string eventName;
    std::int32_t param1 = 0;
    std::int32_t param2 = 0;
    std::string extra;
    std::int32_t param3 = 0;
    std::int32_t param4 = 0;
    std::string extra2;
    std::string tag;
    std::int32_t level = 0;
    std::int32_t softBalance = 0;
    std::int32_t hardBalance = 0;
};
QS_RECORD(EventRecord, appKey, advertisingId, vendorId, operatingSystem, deviceModel, appVersion, segment, eventName,
          param1, param2, extra, param3, param4, extra2, tag, level, softBalance, hardBalance)

}  // namespace PlovikKitInternal
