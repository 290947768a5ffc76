#include "sdk/UnixTime.h"

#include <cmath>

#include "engine/core/Time.h"

namespace PlovikKitInternal {

std::int32_t UnixTime::Now() { return FromSeconds(engine::Time::UtcNowSecondsExact()); }

std::int32_t UnixTime::FromSeconds(double seconds) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return static_cast<std::int32_t>(std::nearbyint(seconds));
}

}  // namespace PlovikKitInternal
