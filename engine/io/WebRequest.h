// WebRequest: asynchronous HTTP and HTTPS requests (GET, and POST with a
// body) on libcurl's multi interface. Requests advance once per frame, from
// the Input phase, on the main thread: no threads of ours. Time-outs count
// wall-clock time inside the HTTP layer, so a headless run that steps frames
// faster than real time still gives a server its full time. HTTPS verifies
// the server's certificate; only http and https addresses are spoken.
// Redirects are followed (up to five) only to the same host and never from
// https to plain http; an answer longer than its limit is cut off and fails,
// so a lying server cannot fill the memory.
//
//   const std::string url = base + "/config/" + key + "?device_id=" + WebRequest::EscapeQuery(id);
//   auto request = WebRequest::Get(url, 5.f);
//   co_await request->WaitForDone();                  // inside a routine
//   if (request->isNetworkError()) Log::Warning("sdk", request->error());
//   else Use(request->status(), request->text());      // any HTTP status
//
// The request lives until it is done even when the caller lets go of it.
// Engine::ResetForTests aborts every request in flight.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, Aborted };
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // timeoutSeconds 0: no time limit. maxBytes 0: DefaultMaxBytes().
    static std::shared_ptr<WebRequest> Get(const std::string& url, float timeoutSeconds = 0, Headers headers = {},
                                           std::size_t maxBytes = 0);
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                            const std::string& contentType = "application/x-www-form-urlencoded",
                                            float timeoutSeconds = 0, Headers headers = {}, std::size_t maxBytes = 0);
    // The longest answer body accepted when a request names no limit: the
    // setting `download-max-bytes`, 16 MB by default.
    static std::size_t DefaultMaxBytes();
    // Whether a redirect from one address to another is followed: same host,
    // http or https, and never from https down to http.
    static bool RedirectAllowed(const std::string& from, const std::string& to);

    bool done() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // No answer at all: refused, unreachable, time-out, bad certificate, aborted.
    bool isNetworkError() const { return result_ == Result::ConnectionError || result_ == Result::Aborted; }
    // An answer with an HTTP status of 400 or more.
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    // The HTTP status, 0 until an answer came.
    long status() const { return status_; }
    // The body of the answer, whatever its status.
    const std::string& text() const { return body_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }  // after redirects, the address last asked

    // For routines: co_await request->WaitForDone();
    WaitUntil WaitForDone();
    void Abort();

    // Percent-encodes everything but letters, digits and -_.~ for a query value.
    static std::string EscapeQuery(std::string_view value);

    // Advances every request; the frame loop calls it, tests may too.
    static void PollAll();
    static std::size_t ActiveCount();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

private:
    struct Private;
    WebRequest() = default;
    static std::shared_ptr<WebRequest> Start(const std::string& method, const std::string& url, std::string body,
                                             float timeoutSeconds, Headers headers, std::size_t maxBytes);
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user);
    bool FollowRedirect();
    void Finish(Result result, std::string error);

    std::string url_;
    std::string requestBody_;
    std::string body_;
    std::string error_;
    std::string method_;
    long status_ = 0;
    std::size_t maxBytes_ = 0;
    bool tooLarge_ = false;
    int redirects_ = 0;
    Result result_ = Result::InProgress;
    void* easy_ = nullptr;        // CURL*
    void* headerList_ = nullptr;  // curl_slist*
    char errorBuffer_[256] = {};
};

}  // namespace engine
