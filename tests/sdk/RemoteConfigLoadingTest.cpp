/*
 * Checks which configuration the SDK puts in force, and what it leaves in its cache file, when the
 * local copy and the server's answer are good, bad, late or absent. A test prepares the cache and
 * a local HTTP server, starts the SDK, steps frames in real time until it is initialised, then
 * compares the values, the cache text and the log. The number in win_requirement tells where a
 * configuration came from: 5 is built in, 4 is the embedded test copy, 2 is usually the cache and
 * 3 a good download. Restart() stands between cases, because the data folder outlives it while the
 * SDK's state must not.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>

#include "engine/core/Core.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "sdk/ConnectivityCheck.h"
#include "sdk/PlovikKit.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkLog.h"
#include "tests/sdk/SdkFakes.h"
#include "tests/support/TestHttpServer.h"
#include "BuildPaths.h"

namespace {
using PlovikKitInternal::ConnectivityCheck;
using PlovikKitInternal::RemoteConfigManager;
using testsupport::TestHttpServer;

// Name of the cache file in the data folder. It holds the app key and version that the tests pass
// to initLocal, so a change to either has to be made here too.
constexpr const char* kName = "plovikkit_zentrka_1.0.0";
const std::string kTestAssets = std::string(QS_TEST_DATA_DIR) + "/sdk/assets";
// A complete, acceptable download. Its win_requirement of 3 differs from the embedded 4, its debug
// flag shows when a download's flag takes effect, and its key is a marker that the log test
// searches for.
const std::string kGood = R"({"game_settings":{"win_requirement":3},"runtime":{"debug":1},)"
                          R"("ads_settings":{"vantor_key":"NETWORK-SECRET"}})";

class RemoteConfigLoadingTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        engine::Settings::Set("assets-dir", kTestAssets);  // embedded copy with win_requirement 4
    }
    void TearDown() override {
        engine::Settings::Set("assets-dir", "");
        engine::Settings::Clear();
        SdkTest::TearDown();
    }
    // Frames with real time between them, for a server on another thread.
    bool RunRealtimeUntil(const std::function<bool()>& done, double seconds = 10) {
        // The deadline uses the steady clock because the server thread answers in real time,
        // whatever time the frames simulate. The condition is tested before the deadline, so one
        // that already holds returns true without stepping a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            runner->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Sets the host before init, so the address is there when start-up asks for it, and returns
    // once the SDK is initialised. Tests that must act between init and the first frame set the
    // host and call PlovikKitApp_Init themselves.
    void StartWithServer(const TestHttpServer& server) {
        engine::Settings::Set("config-host", server.host());
        PlovikKitApp_Init();
        ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    }
    // Only begins start-up; no frame runs here, so the caller has to step the runner.
    static void PlovikKitApp_Init() {
        SdkAppSettings s;
        s.appKey = "zentrka";
        PlovikKit::init(s);
    }
    bool CacheExists() const { return engine::TextFile::Exists(DataPath(kName)); }
    bool AnyLogContains(const std::string& text) const {
        for (const auto& l : logLines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// One starting situation for the local load. An empty cache optional means that no file is
// written, and embedded set to false points the assets at a folder used for the case without a
// copy.
struct LocalCase {
    const char* label;
    std::optional<std::string> cache;
    bool embedded;
    int expectedWin;
};

TEST_F(RemoteConfigLoadingTest, LocalCopyComesFromCacheThenEmbeddedThenDefaults) {
    // The damaged cache lacks its closing braces although the 2 is readable in it; expecting 4
    // shows that a broken text is dropped whole and not used in part.
    const LocalCase cases[] = {
        {"cache wins", std::string(R"({"game_settings":{"win_requirement":2}})"), true, 2},
        {"no cache", std::nullopt, true, 4},
        {"cache not json", std::string("garbage"), true, 4},
        {"cache damaged", std::string(R"({"game_settings":{"win_requirement":2)"), true, 4},
        {"nothing at all", std::nullopt, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        // The data folder survives Restart(), so the previous case's cache would otherwise be
        // found by a case that wants none.
        std::remove(DataPath(kName).c_str());
        if (c.cache) WriteData(kName, *c.cache);
        engine::Settings::Set("assets-dir",
                              c.embedded ? kTestAssets : std::string(QS_TEST_DATA_DIR) + "/sdk/no_assets");
        RemoteConfigManager::initLocal("zentrka", "1.0.0");
        EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, c.expectedWin);
        // Falling back to the defaults also counts as loaded, so this holds even when neither a
        // cache nor an embedded copy was found.
        EXPECT_FALSE(RemoteConfigManager::needsLocal());
        if (!c.embedded) {
            // Restart() cleared the recorded events, so this one belongs to the present case.
            ASSERT_TRUE(native->Last("rcm_initLocal_exception"));
            EXPECT_EQ(native->Last("rcm_initLocal_exception")->extra, "no data");
        }
    }
}

TEST_F(RemoteConfigLoadingTest, ACacheThatIsAFifoIsPassedOverAtOnceForTheEmbeddedCopy) {
    // mkfifo fails when the path already exists, so the name is freed first.
    std::remove(DataPath(kName).c_str());
    ASSERT_EQ(::mkfifo(DataPath(kName).c_str(), 0600), 0);
    RemoteConfigManager::initLocal("zentrka", "1.0.0");  // a blocking open would wait here for ever
    EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, 4);
    EXPECT_TRUE(Logged("cache is not a configuration"));
    std::remove(DataPath(kName).c_str());
}

TEST_F(RemoteConfigLoadingTest, LocalLoadCopiesTheRuntimeDebugFlagIntoThePreference) {
    WriteData(kName, R"({"runtime":{"debug":1}})");
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("plovikKitDebugFlag"), 1);
    EXPECT_TRUE(PlovikKitInternal::SdkLog::debugSwitch());
}

// The fixture leaves config-host empty, which means no server. The connectivity check still
// finishes, with reachability 0, and the embedded copy is used without being written to the cache.
TEST_F(RemoteConfigLoadingTest, WithoutServerStartUpCompletesOnTheLocalCopyAndMakesNoRequest) {
    InitAndRun();
    ASSERT_TRUE(PlovikKit::isInitialized());
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 4);
    EXPECT_FALSE(CacheExists());
    EXPECT_TRUE(ConnectivityCheck::checked());
    EXPECT_EQ(ConnectivityCheck::reachability(), 0);
}

TEST_F(RemoteConfigLoadingTest, GoodAnswerIsPutInForceCachedAndLoadedAtTheNextStart) {
    TestHttpServer server;
    server.Set("/config/zentrka", {200, kGood});
    // Answers the separate connectivity request, which lets reachability end at 2 below; without a
    // server it stays 0.
    server.Set("/runtime", {200, "{}"});
    StartWithServer(server);
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 3);
    // The cache is the downloaded text byte for byte, not the parsed values written out again.
    EXPECT_EQ(engine::TextFile::Read(DataPath(kName)).value_or(""), kGood);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("plovikKitDebugFlag"), 0);  // a download's debug waits for the next start
    EXPECT_EQ(ConnectivityCheck::reachability(), 2);
    EXPECT_FALSE(engine::TextFile::Exists(DataPath(std::string(kName) + ".tmp")));

    Restart();
    // With no server left, a 3 after the restart can only have been read from the cache; the
    // embedded copy would give 4.
    engine::Settings::Set("config-host", "");
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, 3);
}

TEST_F(RemoteConfigLoadingTest, ADownloadReplacesTheGameSettingsShippedWithTheGameWhole) {
    engine::Settings::Set("assets-dir", QS_ASSETS_DIR);  // the game's own shipped copy
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    const PlovikKitGameConfig builtIn;
    // Guards the test itself: if the shipped requirements equalled the built-in ones, the
    // comparisons after the download could not tell replacing from merging.
    ASSERT_NE(RemoteConfigManager::config()->game_settings.game_mode_requirements, builtIn.game_mode_requirements);
    TestHttpServer server;
    server.Set("/config/zentrka", {200, kGood});
    server.Set("/runtime", {200, "{}"});
    StartWithServer(server);
    // What the download does not name is the built-in value, not the shipped one.
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 3);
    EXPECT_EQ(PlovikKit::gameConfig().game_mode_requirements, builtIn.game_mode_requirements);
    EXPECT_EQ(PlovikKit::gameConfig().game_mode_sequence, builtIn.game_mode_sequence);
    EXPECT_EQ(PlovikKit::gameConfig().interstitial_min_level, builtIn.interstitial_min_level);
}

TEST_F(RemoteConfigLoadingTest, BadAnswersLeaveTheConfigurationInForceAndTheCacheUntouched) {
    // Two bodies are usable configurations sent with an error status, so they show that the status
    // decides before the content does. Had they been taken, win_requirement would be 3 or 9 and
    // not the embedded 4.
    const std::pair<int, std::string> answers[] = {
        {500, kGood},
        {404, R"({"game_settings":{"win_requirement":9}})"},
        {200, "not json"},
        {200, ""},
        {200, R"({"game_settings":)"},
    };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(std::to_string(status) + " " + body);
        Restart();
        TestHttpServer server;
        server.Set("/config/zentrka", {status, body});
        StartWithServer(server);
        EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 4);
        EXPECT_FALSE(CacheExists());
    }
}

TEST_F(RemoteConfigLoadingTest, JsonThatIsNotAConfigurationNeverReplacesTheLastGoodCache) {
    const std::string cached = R"({"game_settings":{"win_requirement":2}})";
    // Each text is valid JSON, so parsing alone would let it through. Several carry a good
    // win_requirement beside one wrong field: with 3 next to a place of 7, the expected value
    // stays 2, so a single field of the wrong type rejects the whole answer.
    const char* answers[] = {
        R"({"error":"login required","redirect":"http://portal.example/"})",  // a captive portal
        "{}",
        R"({"runtime":[1],"game_settings":{"win_requirement":9}})",  // a section of the wrong kind
        R"({"ads_places":{"place":"x"}})",
        R"({"game_messages":"hello"})",
        // Every field of the wrong type: a lenient read would keep the defaults.
        R"({"game_settings":{"win_requirement":"9","player_turn":"x","chestroom_rewards":5,"taptic_enabled":[]}})",
        R"({"runtime":{"debug":"1"},"game_settings":{"win_requirement":3}})",
        R"({"game_settings":{"win_requirement":3},"ads_places":[{"place":7}]})",
    };
    for (const char* body : answers) {
        SCOPED_TRACE(body);
        Restart();
        // Written again for each case, so a cache replaced by one answer cannot hide behind the
        // next.
        WriteData(kName, cached);
        TestHttpServer server;
        server.Set("/config/zentrka", {200, body});
        StartWithServer(server);
        EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 2);
        EXPECT_EQ(engine::TextFile::Read(DataPath(kName)).value_or(""), cached);
        EXPECT_TRUE(Logged("downloaded configuration rejected"));
    }
    // One section the SDK reads is enough.
    Restart();
    WriteData(kName, cached);
    TestHttpServer server;
    server.Set("/config/zentrka", {200, R"({"game_settings":{"win_requirement":3}})"});
    StartWithServer(server);
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 3);
}

// Separates use from storage: a value out of range is pulled to the nearest limit for this run,
// but the text that held it is not cached. With limits of 1 and 20, 1000 becomes 20 and -5 becomes
// 1.
TEST_F(RemoteConfigLoadingTest, AnswerWithValuesOutOfRangeIsUsedInRangeButNeverReplacesTheLastGoodCache) {
    const std::string cached = R"({"game_settings":{"win_requirement":2}})";
    struct Case {
        const char* body;
        int used;
    };
    // In the last case win_requirement is fine and stays 3; the other field alone is enough to
    // keep the answer out of the cache.
    for (const Case& c : {Case{R"({"game_settings":{"win_requirement":1000}})", 20},
                          Case{R"({"game_settings":{"win_requirement":2147483647}})", 20},
                          Case{R"({"game_settings":{"win_requirement":-5}})", 1},
                          Case{R"({"game_settings":{"win_requirement":3,"puzzle_mode_resolution":100000}})", 3}}) {
        SCOPED_TRACE(c.body);
        Restart();
        WriteData(kName, cached);
        TestHttpServer server;
        server.Set("/config/zentrka", {200, c.body});
        StartWithServer(server);
        EXPECT_EQ(PlovikKit::gameConfig().win_requirement, c.used);
        EXPECT_EQ(engine::TextFile::Read(DataPath(kName)).value_or(""), cached);
        EXPECT_TRUE(Logged("not cached, the last good cache is kept"));
    }
    // A cache written with such values (by an older build) is read in range too.
    Restart();
    WriteData(kName, R"({"game_settings":{"win_requirement":100000}})");
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, 20);
}

TEST_F(RemoteConfigLoadingTest, OversizedOrRedirectedAnswersAreRejectedAndTheCacheStaysWithinTheLimit) {
    const std::string cached = R"({"game_settings":{"win_requirement":2}})";
    // Well-formed and with a usable value of 7, so only its size can be the reason to refuse it:
    // the padding alone is 5000 characters against the limit of 4096 set below.
    const std::string padded = R"({"game_settings":{"win_requirement":7},"pad":")" + std::string(5000, 'p') + "\"}";
    // Set once ahead of the loop, so the test relies on settings outlasting Restart(). The same
    // limit applies to the download and to reading the cache.
    engine::Settings::Set("config-max-bytes", "4096");
    {
        TestHttpServer other;  // "localhost" is another host than "127.0.0.1"
        other.Set("/config/zentrka", {200, R"({"game_settings":{"win_requirement":8}})"});
        const std::string away = "http://localhost:" + std::to_string(other.port()) + "/config/zentrka";
        // The first two answers carry the oversized body in two ways of sending it; the third
        // redirects to the other server, where following it would give 8.
        for (const auto& answer : {TestHttpServer::Answer{200, padded},
                                   TestHttpServer::Answer{200, padded, {}, {}, "application/json", true},
                                   TestHttpServer::Answer{302, "", {}, {{"Location", away}}}}) {
            Restart();
            WriteData(kName, cached);
            TestHttpServer server;
            server.Set("/config/zentrka", answer);
            StartWithServer(server);
            EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 2);
            EXPECT_EQ(engine::TextFile::Read(DataPath(kName)).value_or(""), cached);
        }
        // Shows that the redirect was not followed at all, rather than followed and its answer
        // thrown away.
        EXPECT_TRUE(other.requests().empty());
    }
    // A cache over the limit, left by an older build, is not read at all.
    Restart();
    WriteData(kName, padded);
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, 4);
    EXPECT_TRUE(Logged("is over the limit"));
}

TEST_F(RemoteConfigLoadingTest, ConnectionErrorsLeaveTheLocalCopyInForce) {
    // A port with nothing listening makes the connection itself fail, which is a different path
    // from a server that answers with an error.
    const int port = TestHttpServer::ClosedPort();
    engine::Settings::Set("config-host", "http://127.0.0.1:" + std::to_string(port));
    PlovikKitApp_Init();
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 4);
    EXPECT_TRUE(Logged("PlovikKit: DownloadAvailableDatabaseList NetworkError: "));
    EXPECT_EQ(ConnectivityCheck::reachability(), 0);
    EXPECT_FALSE(CacheExists());
}

TEST_F(RemoteConfigLoadingTest, SlowAnswerTimesOutInWallClockTimeAndStartUpStillCompletes) {
    TestHttpServer server;
    // The answer takes 3 seconds while the timeout is 300 ms. The bounds below leave room for
    // scheduling: at least 0.25 s shows that the timeout did not fire early, and less than 2.5 s
    // that start-up did not wait for the answer.
    server.Set("/config/zentrka", {200, kGood, std::chrono::milliseconds(3000), {}});
    server.Set("/runtime", {200, "{}"});
    engine::Settings::Set("config-timeout-ms", "300");
    const auto begin = std::chrono::steady_clock::now();
    StartWithServer(server);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 2.5);
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 4);
    EXPECT_FALSE(CacheExists());
}

TEST_F(RemoteConfigLoadingTest, AnAnswerAfterStartUpWentOnIsCachedForTheNextStartNotPutInForce) {
    TestHttpServer server;
    server.Set("/config/zentrka", {200, kGood, std::chrono::milliseconds(600), {}});
    server.Set("/runtime", {200, "{}"});
    engine::Settings::Set("config-timeout-ms", "20000");
    // The loading screen's patience follows the request timeout: 20000 ms is 20 seconds, plus one
    // second of margin.
    EXPECT_FLOAT_EQ(PlovikKit::startupWaitSeconds(), 21.f);
    engine::Settings::Set("config-host", server.host());
    PlovikKitApp_Init();
    // Called before any frame has run, so the 600 ms answer is certain to arrive after start-up
    // was told to go on.
    PlovikKit::goOnWithoutWaiting();  // the loading screen stopped waiting
    // The cache is read straight after this wait, so the test expects initialisation to be
    // reported only once the late answer has been stored.
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    EXPECT_EQ(PlovikKit::gameConfig().win_requirement, 4);
    EXPECT_EQ(engine::TextFile::Read(DataPath(kName)).value_or(""), kGood);
    Restart();
    RemoteConfigManager::initLocal("zentrka", "1.0.0");
    EXPECT_EQ(RemoteConfigManager::config()->game_settings.win_requirement, 3);
}

TEST_F(RemoteConfigLoadingTest, RequestCarriesItsQueryKeysInOrderWithEscapedValues) {
    // The stored vendor id contains the characters that would split or end a query value, so each
    // must arrive escaped: & as %26, the space as %20 and = as %3D.
    WriteData("plovikkit.json", R"({"idfv":"a&b c=d"})");
    TestHttpServer server;
    // An empty object is rejected as a configuration, but only the request matters here and
    // start-up completes regardless.
    server.Set("/config/zentrka", {200, "{}"});
    StartWithServer(server);
    std::string target;
    for (const auto& t : server.targets())
        if (t.rfind("/config/", 0) == 0) target = t;
    // The idfa value is empty because the fake device turns down the advertising request by
    // default.
    const std::string prefix = "/config/zentrka?version=1.0.0&device_id=a%26b%20c%3Dd&idfa=&plovikkit=2021051200&_=";
    ASSERT_EQ(target.substr(0, prefix.size()), prefix);
    // What follows the prefix is a number that differs between requests, so only its range is
    // checked, from 100000000 up to but not including 900000000.
    const int nonce = std::stoi(target.substr(prefix.size()));
    EXPECT_GE(nonce, 100000000);
    EXPECT_LT(nonce, 900000000);
    // The runtime check asks for its own path.
    EXPECT_NE(std::find(server.targets().begin(), server.targets().end(), "/runtime"), server.targets().end());
}

TEST_F(RemoteConfigLoadingTest, ConfigurationTextAndVendorIdNeverReachTheLog) {
    WriteData(kName, R"({"ads_settings":{"vantor_key":"CACHED-SECRET"},"game_settings":)");  // damaged
    TestHttpServer server;
    server.Set("/config/zentrka", {200, kGood});
    // StartWithServer is not used because it would run start-up to its end, leaving no moment to
    // turn the debug log on.
    engine::Settings::Set("config-host", server.host());
    device->acceptsAdvertisingRequest = true;  // holds start-up before the download
    PlovikKitApp_Init();
    // The debug log on for the download, where the configuration passes by.
    engine::PlayerPrefs::SetInt("plovikKitDebugFlag", 1);
    PlovikKitInternal::SdkLog::RefreshDebugSwitch();
    // Hands the identifier to the callback kept by the fake device, which releases start-up
    // towards the download.
    device->pending(std::string("ad-id-1"), true, "");
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    ASSERT_TRUE(PlovikKitInternal::SdkLog::debugSwitch());
    // Proves that debug lines were being written; without it the search for secrets could pass on
    // a silent log.
    ASSERT_TRUE(Logged("Getting config from "));
    for (const char* secret : {"CACHED-SECRET", "EMBEDDED-SECRET", "NETWORK-SECRET", "device-1", "ad-id-1"})
        EXPECT_FALSE(AnyLogContains(secret)) << secret;
    for (const auto& e : native->events) EXPECT_EQ(e.extra.find("SECRET"), std::string::npos) << e.eventName;
    // Length and hash are what the log may say about a configuration text, enough to tell two
    // apart without showing either.
    EXPECT_TRUE(Logged("chars, hash "));
}

}  // namespace
