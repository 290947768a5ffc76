// A tiny HTTP/1.1 server on 127.0.0.1 for the web request tests, on a thread
// of its own with plain sockets. Paths:
//   /ok     200 "hello"
//   /fail   500 "boom"
//   /echo   200, the request's method, target and body
//   /slow   never answers (until the server stops)
#pragma once
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace iotest {

// Serves one connection at a time. The constructor returns with the socket already listening, so
// Url() can be used at once, and the destructor waits for the thread to end.
class TestHttpServer {
public:
    TestHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port, which getsockname reads back below. Servers
        // running side by side therefore do not collide.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because Run() uses the listening socket, and in the body, where the mutex
        // and the list declared after thread_ already exist.
        thread_ = std::thread([this] { Run(); });
    }
    ~TestHttpServer() {
        // The order matters: the flag ends the loop, join waits for it, and only then is the
        // socket closed that the loop polls.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    // The thread holds this object's address, so the object must not be copied.
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

    // A port on which nothing listens.
    static int ClosedPort() {
        // Bound to get a port number from the kernel but never put into listening, then closed.
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

    // Returns a copy made under the lock, so a test can inspect it while the server goes on adding
    // requests.
    std::vector<std::string> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Run() {
        std::vector<int> held;  // connections of /slow, kept open unanswered
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms limit lets an idle loop notice stop_ soon.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            const std::string request = ReadRequest(client);
            {
                // Recorded before the answer is sent: a client that has its response will find its
                // request in requests().
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request);
            }
            // For "POST /echo?x=1 HTTP/1.1" the spaces are at 4 and 14, so the target is the 9
            // characters from 5 on. An empty request gives an empty target and ends in the 404
            // branch.
            const std::string line = request.substr(0, request.find("\r\n"));
            const auto sp1 = line.find(' ');
            const auto sp2 = line.find(' ', sp1 + 1);
            const std::string method = line.substr(0, sp1);
            const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
            const auto bodyAt = request.find("\r\n\r\n");
            const std::string body = bodyAt == std::string::npos ? "" : request.substr(bodyAt + 4);
            // Paths are matched by prefix, so a query string may follow. The continue skips the
            // close at the end of the loop.
            if (target.rfind("/slow", 0) == 0) {
                held.push_back(client);
                continue;
            }
            if (target.rfind("/ok", 0) == 0) Respond(client, "200 OK", "hello");
            else if (target.rfind("/fail", 0) == 0) Respond(client, "500 Internal Server Error", "boom");
            else if (target.rfind("/echo", 0) == 0) Respond(client, "200 OK", method + " " + target + "\n" + body);
            else Respond(client, "404 Not Found", "");
            ::close(client);
        }
        for (int c : held) ::close(c);
    }

    static std::string ReadRequest(int client) {
        std::string data;
        char buf[4096];
        std::size_t need = std::string::npos;
        while (true) {
            pollfd p{client, POLLIN, 0};
            // Half a second of silence ends the reading, so an incomplete request cannot hold up
            // the thread for ever.
            if (::poll(&p, 1, 500) <= 0) break;
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<std::size_t>(n));
            const auto end = data.find("\r\n\r\n");
            if (end == std::string::npos) continue;
            // Worked out once, when the headers are complete. If they end at 60 and Content-Length
            // is 5, need is 60 + 4 + 5 = 69 bytes. The test cl < end ignores the same words inside
            // a body.
            if (need == std::string::npos) {
                need = end + 4;
                const auto cl = data.find("Content-Length: ");
                if (cl != std::string::npos && cl < end) need += std::stoul(data.substr(cl + 16));
            }
            if (data.size() >= need) break;
        }
        return data;
    }

    // MSG_NOSIGNAL matters when the client has already hung up: send then fails instead of raising
    // SIGPIPE, which would end the test process.
    static void Respond(int client, const std::string& status, const std::string& body) {
        const std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the server thread reads it without the lock.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace iotest
