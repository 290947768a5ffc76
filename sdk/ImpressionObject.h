// ImpressionObject: one advert impression ("i" interstitial, "r" rewarded)
// with its time and revenue.
#pragma once
#include <cstdint>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct ImpressionObject {
    std::string Type;
    std::int32_t Timestamp = 0;
    float CPM = 0;

    ImpressionObject() = default;
    ImpressionObject(std::string type, std::int32_t timestamp) : Type(std::move(type)), Timestamp(timestamp) {}
};
QS_RECORD(ImpressionObject, Type, Timestamp, CPM)

}  // namespace PlovikKitInternal
