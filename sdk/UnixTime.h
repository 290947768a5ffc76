// UnixTime: the one clock of the SDK's analytics, advert and conversion code,
// whole UTC seconds since 1970 as a 32-bit number, from the engine's clock.
#pragma once
#include <cstdint>

namespace PlovikKitInternal {

class UnixTime {
public:
    static std::int32_t Now();
};

}  // namespace PlovikKitInternal
