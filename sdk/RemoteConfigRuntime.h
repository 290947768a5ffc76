// RemoteConfigRuntime: the runtime block (segment, debug switch, consent).
#pragma once
#include <cstdint>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct RemoteConfigRuntime {
    std::int32_t timestamp = 0;
    std::int32_t segment = 0;
    std::int32_t debug = 0;
    std::int32_t debug_mediation = 0;
    std::int32_t status = 1;
    std::int32_t gdpr_applicable = 0;  // consents older than this Unix second are asked again
};
QS_RECORD(RemoteConfigRuntime, timestamp, segment, debug, debug_mediation, status, gdpr_applicable)

}  // namespace PlovikKitInternal
