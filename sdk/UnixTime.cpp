#include "sdk/UnixTime.h"

#include "engine/core/Time.h"

namespace PlovikKitInternal {

std::int32_t UnixTime::Now() { return static_cast<std::int32_t>(engine::Time::UtcNowSeconds()); }

}  // namespace PlovikKitInternal
