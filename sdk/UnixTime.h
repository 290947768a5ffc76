// UnixTime: the one clock of the SDK's analytics, advert and conversion code,
// whole UTC seconds since 1970 as a 32-bit number, from the engine's clock,
// rounded to the nearest second (halves to even).
#pragma once
#include <cstdint>

namespace PlovikKitInternal {

class UnixTime {
public:
    static std::int32_t Now();
    static std::int32_t FromSeconds(double seconds);
};

}  // namespace PlovikKitInternal
