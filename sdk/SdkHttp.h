// SdkHttp: the SDK's one way to the publisher's server. The server's address
// is the setting `config-host` (--config-host URL or QUIZSTAGE_CONFIG_HOST);
// with none set no request is ever made.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace PlovikKitInternal {

struct SdkHttpResponse {
    bool networkError = false;  // no answer at all: no connection, time-out
    std::string error;
    long status = 0;
    std::string body;
    bool ok() const { return !networkError && status >= 200 && status < 300; }
};

class SdkHttp {
public:
    static std::string ConfigHost();
    // path + "?" + key=value pairs joined by "&", every key and value URL-escaped.
    static std::string BuildUrl(const std::string& host, const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& query);
    // GET without blocking the frame; the time-out counts wall-clock seconds. An
    // answer longer than maxBytes (0: the engine's default) is a network error.
    static engine::Routine Get(std::string url, float timeoutSeconds, SdkHttpResponse& out, std::size_t maxBytes = 0);
};

}  // namespace PlovikKitInternal
