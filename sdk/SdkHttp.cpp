/*
 * Builds request URLs on the configured host and fetches them in a coroutine that fills the
 * caller's response.
 */
#include "sdk/SdkHttp.h"

#include "engine/core/Settings.h"
#include "engine/io/WebRequest.h"

namespace PlovikKitInternal {

std::string SdkHttp::ConfigHost() {
    std::string host = engine::Settings::Get("config-host", "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string SdkHttp::BuildUrl(const std::string& host, const std::string& path,
                              const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url = host + path;
    // The first pair gets '?' and later ones '&', so an empty query adds nothing; "/c" with a=1
    // and b=2 gives "/c?a=1&b=2".
    char sep = '?';
    for (const auto& [key, value] : query) {
        url += sep + engine::WebRequest::EscapeQuery(key) + "=" + engine::WebRequest::EscapeQuery(value);
        sep = '&';
    }
    return url;
}

// out is written again after the wait, so it must outlive the routine; url is held by value.
engine::Routine SdkHttp::Get(std::string url, float timeoutSeconds, SdkHttpResponse& out, std::size_t maxBytes) {
    out = SdkHttpResponse{};
    auto request = engine::WebRequest::Get(url, timeoutSeconds, {}, maxBytes);
    co_await request->WaitForDone();
    out.networkError = request->isNetworkError();
    out.error = request->error();
    out.status = request->status();
    out.body = request->text();
}

}  // namespace PlovikKitInternal
