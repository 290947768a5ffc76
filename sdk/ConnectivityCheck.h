// ConnectivityCheck: asks the publisher's server for "/runtime" once per
// process (3 s time-out) and keeps whether it answered.
#pragma once
#include "engine/core/Routine.h"

namespace PlovikKitInternal {

class ConnectivityCheck {
public:
    static constexpr int kNotReachable = 0;
    static constexpr int kReachableByLocalNetwork = 2;
    static constexpr float kTimeoutSeconds = 3.f;

    static engine::Routine checkRoutine();
    static bool checked();
    static int reachability();
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
