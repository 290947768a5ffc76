// A loopback HTTP/1.1 server for tests, on cpp-httplib, listening on
// 127.0.0.1 at a free port on threads of its own. Each path answers with a
// fixed status, body, headers and delay, or through a handler; every request
// is recorded. A path with no answer gets 404. It stops when destroyed, also
// while answers are still waiting out their delay.
//
//   testsupport::TestHttpServer server;
//   server.Set("/config/key", {200, R"({"runtime":{}})"});
//   server.Set("/slow", {.delay = testsupport::TestHttpServer::kForever});
//   auto url = server.Url("/config/key");
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class TestHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
        std::string path;
        std::multimap<std::string, std::string> headers;
        std::string body;
        std::string Header(const std::string& name) const;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::vector<std::pair<std::string, std::string>> headers;
        std::string contentType = "application/json";
        bool chunked = false;  // sent in chunks, with no length announced
    };
    using Handler = std::function<Answer(const Request&)>;
    static constexpr std::chrono::milliseconds kForever{std::chrono::hours(1)};

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Set(const std::string& path, Answer answer);
    void Handle(const std::string& path, Handler handler);

    int port() const { return port_; }
    // "http://127.0.0.1:<port>", and with a path after it.
    std::string host() const;
    std::string Url(const std::string& path) const { return host() + path; }
    std::vector<Request> requests() const;
    std::vector<std::string> targets() const;

    // A loopback port on which nothing listens.
    static int ClosedPort();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace testsupport
