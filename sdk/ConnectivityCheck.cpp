/*
 * Finds out once whether the configuration server answers and keeps the result for polling.
 * Callers should wait for checked before trusting reachability, which starts as not reachable.
 */
#include "sdk/ConnectivityCheck.h"

#include "engine/core/Log.h"
#include "sdk/SdkHttp.h"
#include "sdk/SdkLog.h"

namespace PlovikKitInternal {
namespace {
struct State {
    bool checked = false;
    int reachability = ConnectivityCheck::kNotReachable;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool ConnectivityCheck::checked() { return S().checked; }
int ConnectivityCheck::reachability() { return S().reachability; }

engine::Routine ConnectivityCheck::checkRoutine() {
    const std::string host = SdkHttp::ConfigHost();
    if (host.empty()) {
        SdkLog::Log("PlovikKit: no configuration server set; running offline");
        S().reachability = kNotReachable;
    } else {
        SdkHttpResponse response;
        co_await SdkHttp::Get(host + "/runtime", kTimeoutSeconds, response);
        // Only a network error counts as offline; any other response means the server was reached.
        if (response.networkError) {
            engine::Log::Info("PlovikKit", "PlovikKit: DownloadAvailableDatabaseList NetworkError: " + response.error);
            S().reachability = kNotReachable;
        } else {
            S().reachability = kReachableByLocalNetwork;
        }
    }
    // Set last on both paths, so whoever sees it true also sees the final reachability.
    S().checked = true;
}

void ConnectivityCheck::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
