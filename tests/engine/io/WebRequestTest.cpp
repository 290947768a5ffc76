/*
 * Runs WebRequest against a small HTTP server on this machine and checks results, escaping,
 * time-outs, redirects and size limits. Requests advance while the headless runner steps frames,
 * so the tests start one, step until it is done and then read its outcome. Network time is real
 * while game time is simulated, which is why the waiting loops sleep between frames. The engine is
 * reset before and after each test, so no request carries over into the next.
 */
#include "engine/io/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestHttpServer.h"

namespace {
using engine::WebRequest;
using Clock = std::chrono::steady_clock;

// The server and the runner are members, so they exist before SetUp runs and outlive TearDown. The
// reset in TearDown therefore happens while the server is still there.
class WebRequestTest : public ::testing::Test {
protected:
    // The proxy exception has to be in the environment before the first request, or a proxy set on
    // the machine could take the calls meant for the local server.
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);  // the server is ours, on this machine
        engine::Engine::ResetForTests();
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    // Steps frames, giving the network real time, until the request is done.
    bool RunUntilDone(const std::shared_ptr<WebRequest>& r, double seconds = 10) {
        // The deadline is real time. Counting frames would not do, because a frame takes almost no
        // time here and the server would get no chance to answer.
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!r->done() && Clock::now() < end) {
            runner.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Returns false on running out of time instead of failing by itself, so the caller can
        // assert and name the path.
        return r->done();
    }

    // /ok 200 "hello", /fail 500 "boom", /echo the method, target and body, /slow no answer.
    static std::unique_ptr<testsupport::TestHttpServer> MakeServer() {
        using Server = testsupport::TestHttpServer;
        auto s = std::make_unique<Server>();
        s->Set("/ok", {200, "hello"});
        s->Set("/fail", {500, "boom"});
        s->Handle("/echo", [](const Server::Request& r) {
            return Server::Answer{200, r.method + " " + r.target + "\n" + r.body};
        });
        s->Set("/slow", {.delay = Server::kForever});
        s->Set("/nothing", {404, ""});
        return s;
    }
    std::unique_ptr<testsupport::TestHttpServer> serverPtr = MakeServer();
    // Refers to what serverPtr owns, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    testsupport::TestHttpServer& server = *serverPtr;
    engine::HeadlessRunner runner;
};

TEST_F(WebRequestTest, AnswersComeWithTheirStatusAndBody) {
    struct Case {
        const char* path;
        WebRequest::Result result;
        long status;
        const char* body;
    };
    // An answer with an error status is still an answer: 500 and 404 keep their status and body
    // and count as HTTP errors, not as network errors.
    for (Case c : {Case{"/ok", WebRequest::Result::Success, 200, "hello"},
                   Case{"/fail", WebRequest::Result::ProtocolError, 500, "boom"},
                   Case{"/nothing", WebRequest::Result::ProtocolError, 404, ""}}) {
        auto r = WebRequest::Get(server.Url(c.path), 5.f);
        // No frame has run yet, so the request cannot have finished.
        EXPECT_FALSE(r->done());
        ASSERT_TRUE(RunUntilDone(r)) << c.path;
        EXPECT_EQ(r->result(), c.result) << c.path;
        EXPECT_EQ(r->status(), c.status);
        EXPECT_EQ(r->text(), c.body);
        EXPECT_FALSE(r->isNetworkError());
        EXPECT_EQ(r->isHttpError(), c.status >= 400);
        EXPECT_EQ(r->error().empty(), c.status < 400);
    }
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, PostSendsItsBodyAndEscapedQueryValuesArriveWhole) {
    const std::string value = "a b&c=d/é?#+%";
    // Escaping works on UTF-8 bytes, so é becomes two groups, %C3%A9. A space becomes %20 and a
    // real plus sign %2B, which keeps the two apart.
    EXPECT_EQ(WebRequest::EscapeQuery(value), "a%20b%26c%3Dd%2F%C3%A9%3F%23%2B%25");
    EXPECT_EQ(WebRequest::EscapeQuery("Az09-_.~"), "Az09-_.~");
    auto r = WebRequest::Post(server.Url("/echo?id=" + WebRequest::EscapeQuery(value)), "x=1&y=2", "text/plain", 5.f);
    ASSERT_TRUE(RunUntilDone(r));
    // The echo joins method, target and body, so this shows that the target travels in its escaped
    // form and the body unchanged, with its & and = as they were.
    EXPECT_EQ(r->text(), "POST /echo?id=a%20b%26c%3Dd%2F%C3%A9%3F%23%2B%25\nx=1&y=2");
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].Header("Content-Type"), "text/plain");
}

TEST_F(WebRequestTest, ARefusedConnectionIsANetworkError) {
    auto r =
        WebRequest::Get("http://127.0.0.1:" + std::to_string(testsupport::TestHttpServer::ClosedPort()) + "/", 5.f);
    ASSERT_TRUE(RunUntilDone(r));
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(r->isNetworkError());
    // With no answer there is no HTTP status, and 0 stands for that.
    EXPECT_EQ(r->status(), 0);
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, TimeOutsCountWallClockTimeNotGameTime) {
    auto r = WebRequest::Get(server.Url("/slow"), 1.5f);
    const auto start = Clock::now();
    runner.RunFrames(600);  // ten seconds of game time in a few milliseconds
    // On a slow machine the 600 frames could themselves take a second or more. The check is then
    // skipped, as the 1.5 s limit might really have passed.
    if (Clock::now() - start < std::chrono::milliseconds(1000)) {
        EXPECT_FALSE(r->done()) << "the server still has its time";
    }
    ASSERT_TRUE(RunUntilDone(r));
    // The clock was read after the request was made, so slightly less than 1.5 s may be measured.
    // The bound leaves 100 ms for that.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(1400));
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    // Leaves out the first letter to match both "Timed out" and "timed out".
    EXPECT_NE(r->error().find("imed out"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreSpokenAndHeadersCannotBeSmuggled) {
    auto file = WebRequest::Get("file:///etc/hostname");
    ASSERT_TRUE(RunUntilDone(file));
    EXPECT_TRUE(file->isNetworkError());
    EXPECT_TRUE(file->text().empty());

    // https to a plain server fails the handshake: never a success.
    auto tls = WebRequest::Get("https://127.0.0.1:" + std::to_string(server.port()) + "/ok", 5.f);
    ASSERT_TRUE(RunUntilDone(tls));
    EXPECT_TRUE(tls->isNetworkError());

    // The line break inside the value would begin a second header line. Such a request is finished
    // as a network error within Get, before any frame has run.
    auto smuggled = WebRequest::Get(server.Url("/ok"), 5.f, {{"X-Id", "1\r\nX-Admin: yes"}});
    EXPECT_TRUE(smuggled->done());
    EXPECT_TRUE(smuggled->isNetworkError());
}

TEST_F(WebRequestTest, ARoutineWaitsForTheRequestAndAResetAbortsWhatIsLeft) {
    struct Fetcher : engine::Component {
        std::shared_ptr<WebRequest> request;
        std::string got;
        // The address is taken by value because a coroutine outlives the call that starts it. A
        // reference would dangle once the caller's temporary string is gone.
        engine::Routine Fetch(std::string url) {
            request = WebRequest::Get(url, 5.f);
            co_await request->WaitForDone();
            got = request->text();
        }
    };
    auto* fetcher = engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->StartCoroutine(fetcher->Fetch(server.Url("/ok")));
    const auto end = Clock::now() + std::chrono::seconds(10);
    // Waits for the text rather than for the request, since the routine still has to be resumed
    // after the request is done.
    while (fetcher->got.empty() && Clock::now() < end) {
        runner.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(fetcher->got, "hello");

    auto pending = WebRequest::Get(server.Url("/slow"));
    runner.Step();
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    engine::Engine::ResetForTests();
    // The shared pointer held here keeps the request readable after the reset has dropped it from
    // the active ones.
    EXPECT_EQ(pending->result(), WebRequest::Result::Aborted);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

}  // namespace

namespace {

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWithinTheSameSchemeHostAndPortOrUpToHttps) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // A host matches whatever its letter case, and a written :80 equals the default port of http.
    // The step up to https passes between default ports, but not to 8443 and not from 8080 to
    // 8080. A longer host name that merely starts with the same text is another host.
    for (Case c : {Case{"http://a.example/x", "http://a.example/y", true},
                   Case{"http://a.example/x", "https://A.example/y", true},
                   Case{"http://a.example/x", "http://a.example:80/y", true},
                   Case{"http://a.example/x", "https://a.example:8443/y", false},
                   Case{"http://a.example/x", "http://a.example:8080/y", false},
                   Case{"http://a.example:8080/x", "http://a.example:8081/y", false},
                   Case{"http://a.example:8080/x", "https://a.example:8080/y", false},
                   Case{"https://a.example/x", "https://a.example:444/y", false},
                   Case{"https://a.example/x", "https://a.example/y?z=1", true},
                   Case{"https://a.example/x", "http://a.example/y", false},
                   Case{"http://a.example/x", "http://b.example/y", false},
                   Case{"http://a.example/x", "http://a.example.evil/y", false},
                   Case{"http://a.example/x", "ftp://a.example/y", false},
                   Case{"http://a.example/x", "file:///etc/passwd", false}})
        EXPECT_EQ(WebRequest::RedirectAllowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;

    server.Set("/hop", {302, "", {}, {{"Location", "/ok"}}});
    server.Set("/away", {302, "", {}, {{"Location", "http://localhost:" + std::to_string(server.port()) + "/ok"}}});
    // Each hop is allowed by itself, so this ends only if the number of hops is limited.
    server.Set("/loop", {302, "", {}, {{"Location", "/loop"}}});
    testsupport::TestHttpServer otherPort;  // the same host on another port is another server
    otherPort.Set("/ok", {200, "elsewhere"});
    server.Set("/port", {302, "", {}, {{"Location", otherPort.Url("/ok")}}});
    auto same = WebRequest::Get(server.Url("/hop"), 5.f);
    ASSERT_TRUE(RunUntilDone(same));
    EXPECT_EQ(same->result(), WebRequest::Result::Success);
    EXPECT_EQ(same->text(), "hello");

    for (const char* path : {"/away", "/loop", "/port"}) {
        auto r = WebRequest::Get(server.Url(path), 5.f);
        ASSERT_TRUE(RunUntilDone(r)) << path;
        EXPECT_TRUE(r->isNetworkError()) << path;
        EXPECT_TRUE(r->text().empty()) << path;
    }
    // rfind from position 0 gives 0 only when the header starts with the text, so this proves that
    // the redirect to localhost was refused before a request went out.
    for (const auto& request : server.requests()) EXPECT_NE(request.Header("Host").rfind("localhost", 0), 0u);
    EXPECT_TRUE(otherPort.requests().empty());
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST_F(WebRequestTest, AnAnswerLongerThanItsLimitIsCutOffAndFails) {
    const std::string big(100000, 'x');
    server.Set("/big", {200, big});
    server.Set("/big-chunked", {200, big, {}, {}, "text/plain", true});
    for (const char* path : {"/big", "/big-chunked"}) {
        // The last argument is the limit in bytes, half of the 100000 that are sent. What had
        // arrived by then is dropped, so the text is empty and not cut short.
        auto r = WebRequest::Get(server.Url(path), 5.f, {}, 50000);
        ASSERT_TRUE(RunUntilDone(r)) << path;
        EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError) << path;
        EXPECT_TRUE(r->text().empty()) << path;
        EXPECT_NE(r->error().find("limit"), std::string::npos) << r->error();

        // A body exactly as long as the limit still passes.
        auto fits = WebRequest::Get(server.Url(path), 5.f, {}, big.size());
        ASSERT_TRUE(RunUntilDone(fits)) << path;
        EXPECT_EQ(fits->text().size(), big.size()) << path;
    }
}

}  // namespace
