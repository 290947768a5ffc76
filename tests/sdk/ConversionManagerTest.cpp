// The conversion ping against a real HTTP server on loopback: its query, the
// answer applied and written to the conversion log, and the periodic ping.
#include "sdk/ConversionManager.h"

#include <gtest/gtest.h>


#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/io/TextFile.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitBridje.h"
#include "sdk/UnixTime.h"
#include "tests/sdk/SdkFakes.h"
#include "tests/support/TestHttpServer.h"

namespace {
using PlovikKitInternal::ConversionManager;
using testsupport::TestHttpServer;

class ConversionManagerTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        PlovikKitBridje::conversionValueSinkForTests() = [this](int value, int kind, const std::string& id) {
            values.push_back(id + "=" + std::to_string(value) + "/" + std::to_string(kind));
        };
        // The SDK's own log lines print only with its debug switch on.
        WriteData("plovikkit_zentrka_1.0.0", R"({"runtime":{"debug":1,"status":0}})");
    }
    void TearDown() override {
        PlovikKitBridje::conversionValueSinkForTests() = nullptr;
        engine::Settings::Set("conversion-host", "");
        SdkTest::TearDown();
    }
    void StartWith(const TestHttpServer& server) {
        engine::Settings::Set("conversion-host", server.host() + "/");
        InitAndRun();
    }
    // Pings, and runs until the server saw the request and its answer was handled.
    void PingAndSettle(const TestHttpServer& server, const std::string& kind) {
        const auto before = server.targets().size();
        manager().Ping(kind);
        ASSERT_TRUE(RunRealtimeUntil([&] { return server.targets().size() > before; }));
        for (int i = 0; i < 20; ++i) {  // the answer lands a few frames after the server sent it
            runner->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Log() const { return engine::TextFile::Read(DataPath(ConversionManager::kLogFileName)).value_or(""); }
    static ConversionManager& manager() { return ConversionManager::Instance(); }
    std::vector<std::string> values;
};

TEST_F(ConversionManagerTest, ThePingCarriesEightEscapedKeysInOrder) {
    WriteData(ConversionManager::kLogFileName, R"({"config":{"enabled":0,"timer":15},"skadValues":[]})");
    TestHttpServer server;
    server.Set("/live/ping", {200, "{}"});
    StartWith(server);
    const auto now = PlovikKitInternal::UnixTime::Now();
    PingAndSettle(server, "imp&admin=1");
    ASSERT_EQ(server.targets().size(), 1u);
    const std::string installTs =
        std::to_string(PlovikKitInternal::ImpressionRevenueStore::Instance().data().FirstStartTimestamp);
    const std::string expected =
        "/live/ping?idfa=&idfv=device-1&appKey=zentrka&version=1.0.0&ts=TS&installTs=" + installTs +
        "&plovikkit=2021051200&kind=imp%26admin%3D1";
    std::string target = server.targets()[0];
    const auto at = target.find("&ts=") + 4, end = target.find('&', at);
    const long ts = std::stol(target.substr(at, end - at));
    EXPECT_NEAR(ts, now, 1);  // the clock's own second, give or take the frame the request went out in
    target.replace(at, end - at, "TS");
    EXPECT_EQ(target, expected);
}

TEST_F(ConversionManagerTest, WithoutAHostNothingIsSent) {
    InitAndRun();
    ASSERT_TRUE(manager().data().has_value());  // set up at start all the same
    EXPECT_EQ(Log(), R"({"config":{"enabled":1,"timer":15},"skadValues":[]})");
    manager().Ping("imp");
    runner->RunFrames(10);
    EXPECT_FALSE(manager().timerRunning());
}

TEST_F(ConversionManagerTest, NewValuesAreKeptOnceAndHandedToTheBridge) {
    WriteData(ConversionManager::kLogFileName,
              R"({"config":{"enabled":0,"timer":15},"skadValues":[{"id":"a","value":1,"kind":0}]})");
    TestHttpServer server;
    server.Set("/live/ping", {200, R"({"skadValues":[{"id":"a","value":9,"kind":0},{"id":"b","value":4,"kind":2},)"
                                   R"({"id":"b","value":5,"kind":2}]})"});
    StartWith(server);
    PingAndSettle(server, "imp");
    EXPECT_EQ(values, std::vector<std::string>{"b=4/2"});
    EXPECT_EQ(Log(), R"({"config":{"enabled":0,"timer":15},"skadValues":[{"id":"a","value":1,"kind":0},)"
                     R"({"id":"b","value":4,"kind":2}]})");
    EXPECT_FALSE(manager().timerRunning());
}

TEST_F(ConversionManagerTest, AnAnswerSwitchingThePingOnStartsTheTimerAndOffStopsIt) {
    WriteData(ConversionManager::kLogFileName, R"({"config":{"enabled":0,"timer":15},"skadValues":[]})");
    TestHttpServer server;
    server.Set("/live/ping", {200, R"({"config":{"enabled":1,"timer":3}})"});
    StartWith(server);
    EXPECT_FALSE(manager().timerRunning());  // stored off: no timer at start
    PingAndSettle(server, "imp");
    ASSERT_TRUE(RunRealtimeUntil([&] { return server.targets().size() >= 2; }));
    EXPECT_TRUE(manager().timerRunning());
    EXPECT_NE(server.targets()[1].find("&kind=timer"), std::string::npos);  // at once
    runner->RunSeconds(2.f);
    runner->RunFrames(5);
    EXPECT_EQ(server.targets().size(), 2u);  // the next one waits the period
    runner->RunSeconds(1.5f);
    ASSERT_TRUE(RunRealtimeUntil([&] { return server.targets().size() >= 3; }));
    // Switched off: at most one more timer ping, then the routine ends.
    server.Set("/live/ping", {200, R"({"config":{"enabled":0,"timer":3}})"});
    for (int i = 0; i < 3; ++i) {
        runner->RunSeconds(3.5f);
        RunRealtimeUntil([&] { return !manager().timerRunning(); }, 0.5);
    }
    EXPECT_FALSE(manager().timerRunning());
    EXPECT_LE(server.targets().size(), 5u);
    EXPECT_EQ(Log(), R"({"config":{"enabled":0,"timer":15},"skadValues":[]})");  // a config alone is not written
}

// Off in the answer to a periodic ping, then on again before the period is
// over: the periodic ping goes on at once, and keeps its period after.
TEST_F(ConversionManagerTest, SwitchedOffAndOnWithinOnePeriodThePeriodicPingGoesOn) {
    WriteData(ConversionManager::kLogFileName, R"({"config":{"enabled":1,"timer":3},"skadValues":[]})");
    TestHttpServer server;
    server.Set("/live/ping", {200, R"({"config":{"enabled":0,"timer":3}})"});
    StartWith(server);
    ASSERT_TRUE(RunRealtimeUntil([&] { return !server.targets().empty(); }));
    ASSERT_TRUE(RunRealtimeUntil([&] { return manager().data()->config.enabled == 0; }));
    runner->RunFrames(5);  // the routine has read the "off" and waits out its period
    server.Set("/live/ping", {200, "{}"});
    PlovikKitInternal::ConversionResponseData on;
    on.config = PlovikKitInternal::ConversionConfig{1, 3};
    manager().AnalyzeConversionData(on);  // as an advert's ping could bring it
    const float switchedOn = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunRealtimeUntil([&] { return server.targets().size() >= 2; })) << "the periodic ping stayed off";
    EXPECT_LT(engine::Time::realtimeSinceStartup() - switchedOn, 1.f) << "not at once";
    EXPECT_NE(server.targets()[1].find("&kind=timer"), std::string::npos);
    EXPECT_TRUE(manager().timerRunning());
    const float second = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunRealtimeUntil([&] { return server.targets().size() >= 3; }));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - second, 2.9f) << "one routine, on its period";
}

TEST_F(ConversionManagerTest, AStoredSwitchedOnRecordStartsThePeriodicPingAtStart) {
    TestHttpServer server;
    server.Set("/live/ping", {200, "{}"});
    StartWith(server);  // a new record is switched on
    ASSERT_TRUE(RunRealtimeUntil([&] { return !server.targets().empty(); }));
    EXPECT_NE(server.targets()[0].find("&kind=timer"), std::string::npos);
    EXPECT_TRUE(manager().timerRunning());
}

TEST_F(ConversionManagerTest, BadAnswersAndNetworkErrorsAreLoggedAndChangeNothing) {
    WriteData(ConversionManager::kLogFileName, R"({"config":{"enabled":0,"timer":15},"skadValues":[]})");
    TestHttpServer server;
    server.Set("/live/ping", {500, "<html>Internal error</html>"});
    StartWith(server);
    PingAndSettle(server, "imp");
    EXPECT_TRUE(Logged("RequestConversionData error: "));
    EXPECT_EQ(Log(), R"({"config":{"enabled":0,"timer":15},"skadValues":[]})");

    const int port = TestHttpServer::ClosedPort();
    engine::Settings::Set("conversion-host", "http://127.0.0.1:" + std::to_string(port));
    manager().Ping("imp");
    ASSERT_TRUE(RunRealtimeUntil([&] { return Logged("RequestConversionData: "); }));
    EXPECT_TRUE(values.empty());
}

TEST_F(ConversionManagerTest, AnUnreadableLogKeepsThePeriodicPingOff) {
    WriteData(ConversionManager::kLogFileName, "{broken");
    InitAndRun();
    ASSERT_TRUE(manager().data().has_value());
    EXPECT_EQ(manager().data()->config.enabled, 0);
    EXPECT_EQ(manager().data()->config.timer, 15);
}

}  // namespace
