// A small HTTP/1.1 server on 127.0.0.1 and a free port, for the SDK's tests.
// Each path answers with a fixed status, body and delay; every request's
// target (path and query) is recorded. It stops by itself when destroyed.
#pragma once
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk_test {

class TestHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    TestHttpServer();
    ~TestHttpServer();

    void Set(const std::string& path, Answer answer);
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    std::vector<std::string> targets() const;

private:
    void Accept();
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> targets_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace sdk_test
