/*
 * Runs a small HTTP server inside the test process and answers from a table of handlers keyed by
 * path. The constructor binds a port, starts the listening thread and waits until the server runs,
 * so a test can connect at once. Each GET or POST is recorded, looked up, delayed if asked, and
 * then answered. The table and the record are shared between the test and the server's threads
 * under one mutex.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

// The mutex guards handlers and requests. The stopping flag is atomic instead, because waiting
// answers poll it without the lock.
struct TestHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request r;
        r.method = in.method;
        r.path = in.path;
        r.target = in.target;
        for (const auto& [name, value] : in.headers) r.headers.emplace(name, value);
        r.body = in.body;
        // The handler is copied under the lock but called after its release, so a slow handler
        // blocks nobody and may itself call Set or requests() without a deadlock.
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Recording comes before the answer, so a test can see a request whose answer is still
            // waiting, or one that ends in 404.
            requests.push_back(r);
            if (auto it = handlers.find(r.path); it != handlers.end()) handler = it->second;
        }
        Answer answer = handler ? handler(r) : Answer{404, "not found"};
        // A slow answer waits in small steps so that the server can still stop.
        const auto until = std::chrono::steady_clock::now() + answer.delay;
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        out.status = answer.status;
        for (const auto& [name, value] : answer.headers) out.set_header(name, value);
        if (!answer.chunked) {
            out.set_content(answer.body, answer.contentType.c_str());
            return;
        }
        // The provider runs after Serve has returned, so it owns a copy of the body. A body of
        // 10000 bytes goes out as 4096, 4096 and 1808, and the call at offset 10000 ends the
        // stream.
        out.set_chunked_content_provider(answer.contentType, [body = answer.body](std::size_t offset,
                                                                                  httplib::DataSink& sink) {
            if (offset < body.size()) {
                const std::size_t n = std::min<std::size_t>(4096, body.size() - offset);
                sink.write(body.data() + offset, n);
            } else {
                sink.done();
            }
            return true;
        });
    }
};

std::string TestHttpServer::Request::Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

TestHttpServer::TestHttpServer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    auto serve = [&impl](const httplib::Request& in, httplib::Response& out) { impl.Serve(in, out); };
    // Both patterns match every path, so unknown paths reach Serve too and are recorded.
    impl.server.Get(R"(/.*)", serve);
    impl.server.Post(R"(/.*)", serve);
    impl.server.set_keep_alive_max_count(1);  // one request per connection, as a test expects to count them
    // Binding happens here and not on the thread, so the port is known and a failure can throw
    // before any thread exists.
    port_ = impl.server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test HTTP server: cannot bind to 127.0.0.1");
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    // The flag must be set before the join: the server waits for running answers, and one with
    // kForever would otherwise hold the destructor for an hour.
    impl_->stopping = true;
    impl_->server.stop();
    impl_->thread.join();
}

// A fixed answer is stored as a handler that returns a copy each time, so Set and Handle share one
// table and the later call for a path wins.
void TestHttpServer::Set(const std::string& path, Answer answer) {
    Handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void TestHttpServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

std::string TestHttpServer::host() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

std::vector<std::string> TestHttpServer::targets() const {
    std::vector<std::string> out;
    for (const auto& r : requests()) out.push_back(r.target);
    return out;
}

// Binding to port 0 lets the system pick a free port; getsockname reads it back, and the socket is
// closed without ever listening.
int TestHttpServer::ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

}  // namespace testsupport
