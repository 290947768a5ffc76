/*
 * One acceptor thread starts a worker thread for each connection, and the worker reads a request
 * head, records its target, looks up the answer and sends it before closing. The answers, the
 * targets and the worker list share one mutex. The waits are short steps that look at the stop
 * flag, so that the destructor can join the threads soon.
 */
#include "tests/sdk/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace sdk_test {

TestHttpServer::TestHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads the choice back below.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket already listens and port_ is set, so a client can connect as
    // soon as the constructor returns.
    acceptor_ = std::thread([this] { Accept(); });
}

TestHttpServer::~TestHttpServer() {
    stop_ = true;
    // The acceptor goes first: it is the thread that adds to workers_, so after this join the list
    // no longer changes and can be walked without the lock.
    acceptor_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

void TestHttpServer::Set(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> g(mutex_);
    answers_[path] = std::move(answer);
}

std::vector<std::string> TestHttpServer::targets() const {
    std::lock_guard<std::mutex> g(mutex_);
    return targets_;
}

void TestHttpServer::Accept() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> g(mutex_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void TestHttpServer::Serve(int fd) {
    std::string request;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Only the head, up to the blank line, is waited for. A client that sends nothing more is
    // given up after five seconds.
    while (request.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
    }
    const std::size_t sp1 = request.find(' ');
    const std::size_t sp2 = request.find(' ', sp1 + 1);
    // "GET /a?b=1 HTTP/1.1" has its spaces at 3 and 10, so the target is the 6 characters "/a?b=1"
    // and the path "/a". A request without a space gives an empty target.
    const std::string target = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string path = target.substr(0, target.find('?'));
    Answer answer{404, "not found", {}};
    {
        // The answer is copied and the lock released before the delay, so a slow answer does not
        // hold up other requests or Set().
        std::lock_guard<std::mutex> g(mutex_);
        targets_.push_back(target);
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
    }
    // A slow answer waits in small steps so that the server can still stop.
    const auto until = std::chrono::steady_clock::now() + answer.delay;
    while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string response = "HTTP/1.1 " + std::to_string(answer.status) +
                                 " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(answer.body.size()) + "\r\n\r\n" + answer.body;
    // MSG_NOSIGNAL matters when the client has already hung up: the default SIGPIPE would end the
    // whole test process.
    if (!stop_) ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(fd);
}

}  // namespace sdk_test
