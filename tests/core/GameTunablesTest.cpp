// The typed tunables: they follow the configuration the SDK puts in force
// (the local copy at start-up, then a download start-up waited for, never one
// that came after start-up went on), and every list, table and range that
// cannot be read gives its fallback with a warning, once per configuration.
#include "core/GameTunables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/RemoteConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextFile.h"
#include "sdk/PlovikKit.h"
#include "sdk/RemoteConfig.h"
#include "sdk/RemoteConfigManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {
using testsupport::TestHttpServer;
using Rows = std::vector<std::vector<int>>;

// Keeps the warnings and errors in a list of their own beside the full log, so that a test can
// clear the list and see what a single record reports.
class GameTunablesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        warnings_ =
            engine::Log::MessageReceived().Add([this](const std::string& m, const std::string&, engine::LogType type) {
                // Errors are collected too, so an empty list means that neither kind was logged.
                if (type == engine::LogType::Warning || type == engine::LogType::Error) warnings.push_back(m);
            });
    }
    void TearDown() override {
        // The listener holds this fixture's address and has to go before the fixture does.
        engine::Log::MessageReceived().Remove(warnings_);
        EngineTest::TearDown();
    }
    int Count(const std::string& fragment) const {
        int n = 0;
        // Counts lines, not occurrences: each comparison adds 0 or 1, so a line holding the
        // fragment twice counts once.
        for (const auto& line : logLines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    std::vector<std::string> warnings;

private:
    engine::ListenerId warnings_ = 0;
};

// The game as it starts: a configuration cached by an earlier run, and a server.
class GameTunablesStartUpTest : public GameTunablesTest {
protected:
    void SetUp() override {
        GameTunablesTest::SetUp();
        // A writable array and not a literal, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/qs-tunables-test-XXXXXX";
        folder = mkdtemp(pattern);
        // Set before PathOf is asked, so that the cached copy below is written into this test's
        // own folder.
        engine::DataFolder::UseForTests(folder);
        // The name is made from the app key and the version. The key has to match the one Init
        // passes, or start-up would not find the cached copy.
        const std::string name =
            PlovikKitInternal::RemoteConfigManager::ConfigName("zentrka", engine::Application::version());
        ASSERT_TRUE(engine::TextFile::Write(engine::DataFolder::PathOf(name), kCached));
        server.Set("/runtime", {200, "{}"});
        // Points the SDK at the local server, so it has to be set before Init starts the requests.
        engine::Settings::Set("config-host", server.host());
    }
    void TearDown() override {
        engine::Settings::Set("config-host", "");
        engine::Settings::Set("config-timeout-ms", "");
        GameTunablesTest::TearDown();
        engine::DataFolder::UseForTests("");
        // With an error code, remove_all does not throw for a folder it can't delete, so teardown
        // still finishes.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static void Init() {
        SdkAppSettings s;
        // The same key appears in the cached file's name and in the /config path the tests serve;
        // the three change together.
        s.appKey = "zentrka";
        PlovikKit::init(s);
    }
    // Frames with real time between them, for the server's own threads.
    bool RunRealtimeUntil(const std::function<bool()>& done) {
        // The limit is ten seconds of real time, on a clock that does not jump when the system
        // time is changed. The condition is tested first, so one that already holds returns
        // without running a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            runner->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The expected values mirror kCached, so the two have to be edited together. The separate min
    // and max of 6 arrive as one range.
    static void ExpectCached(const GameTunables& t) {
        EXPECT_EQ(t.win_requirement, 4);
        EXPECT_EQ(t.chestroom_sequence, std::vector<int>{1});
        EXPECT_EQ(t.game_mode_sequence, (Rows{{2, 2}}));
        EXPECT_EQ(t.slot_machine_cooldown, (GameTunables::Range{6, 6}));
    }

    // Every value here differs from its counterpart in kDownloaded, so each check tells which
    // configuration the record was made from. Lists and tables are texts inside the JSON, which is
    // why they can be unreadable while the file itself parses.
    static constexpr const char* kCached =
        R"({"game_settings":{"win_requirement":4,"chestroom_sequence":"1","game_mode_sequence":"[[2,2]]",)"
        R"("slot_machine_cooldown_min":6,"slot_machine_cooldown_max":6}})";
    static constexpr const char* kDownloaded =
        R"({"game_settings":{"win_requirement":3,"chestroom_sequence":"0,1,1","game_mode_sequence":"[[5,3],[1]]",)"
        R"("slot_machine_cooldown_min":2,"slot_machine_cooldown_max":4}})";
    TestHttpServer server;
    std::string folder;
};

TEST_F(GameTunablesStartUpTest, ADownloadThatStartUpWaitsForReplacesTheRecordMadeFromTheCachedCopy) {
    // The answer is held back 300 ms, which leaves time to read the cached record before it
    // arrives.
    server.Set("/config/zentrka", {200, kDownloaded, std::chrono::milliseconds(300), {}});
    Init();
    // Read before the answer comes: the record of the cached copy.
    ExpectCached(GameTunables::Get());
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    // Asked for again instead of keeping the reference from before, because the download replaces
    // the record.
    const GameTunables& t = GameTunables::Get();
    EXPECT_EQ(t.win_requirement, 3);
    EXPECT_EQ(t.chestroom_sequence, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(t.game_mode_sequence, (Rows{{5, 3}, {1}}));
    EXPECT_EQ(t.slot_machine_cooldown, (GameTunables::Range{2, 4}));
    // What the download does not name is the built-in value, not the cached one.
    EXPECT_EQ(t.game_mode_requirements, GameTunables(RemoteConfig::BuiltIn()).game_mode_requirements);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(GameTunablesStartUpTest, ADownloadAfterStartUpWentOnLeavesTheRecordAsItWasForTheRestOfThePlay) {
    server.Set("/config/zentrka", {200, kDownloaded, std::chrono::milliseconds(300), {}});
    // Far longer than the 300 ms delay, so it is the call below that ends the waiting and not the
    // timeout.
    engine::Settings::Set("config-timeout-ms", "20000");
    Init();
    ExpectCached(GameTunables::Get());
    PlovikKit::goOnWithoutWaiting();  // the loading screen stopped waiting: play has begun
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    // Guards the checks after it: had no request gone out, the cached values would be in force as
    // well and the test would prove nothing.
    ASSERT_EQ(server.targets().size(), 2u) << "the answer came";
    ExpectCached(GameTunables::Get());
    // Gives work queued for a later frame the chance to run; the record still has to be the cached
    // one.
    runner->RunFrames(10);
    ExpectCached(GameTunables::Get());
}

TEST_F(GameTunablesStartUpTest, AnAnswerThatIsNotPutInForceKeepsTheRecordAndItsWarningsOnce) {
    // The cached copy's unreadable list warns when its record is made, and not
    // again when start-up goes on with the same copy after a failed download.
    const std::string name =
        PlovikKitInternal::RemoteConfigManager::ConfigName("zentrka", engine::Application::version());
    // Replaces the copy SetUp wrote, and has to do so before Init reads it.
    ASSERT_TRUE(
        engine::TextFile::Write(engine::DataFolder::PathOf(name), R"({"game_settings":{"chestroom_rewards":"x"}})"));
    // The body is a perfectly good configuration, so it is the status 500 alone that keeps it from
    // being used.
    server.Set("/config/zentrka", {500, kDownloaded});
    Init();
    // A copy and not a reference, so that the later comparison is with the values as they were at
    // this point.
    const std::vector<int> rewards = GameTunables::Get().chestroom_rewards;
    ASSERT_TRUE(RunRealtimeUntil([] { return PlovikKit::isInitialized(); }));
    EXPECT_EQ(GameTunables::Get().chestroom_rewards, rewards);
    // A record made anew from the same copy would warn a second time and bring this to 2.
    EXPECT_EQ(Count("Remote chestroom_rewards \"x\" can't be read"), 1);
}

// One row of the table below: spoil damages a configuration that otherwise has its default values,
// and warning is a part of the line that must be logged for it.
struct FallbackCase {
    const char* field;
    std::function<void(PlovikKitGameConfig&)> spoil;
    // Whether the record holds the built-in value in this case's place.
    std::function<bool(const GameTunables&, const GameTunables&)> builtInUsed;
    const char* warning;
};

// Compares the same member in the record under test and in the built-in record. The lambda
// captures nothing; both records are passed in.
#define QS_SAME(member) [](const GameTunables& t, const GameTunables& b) { return t.member == b.member; }

TEST_F(GameTunablesTest, EveryUnreadableListTableOrRangeGivesItsFallbackWithAWarning) {
    const GameTunables builtIn(RemoteConfig::BuiltIn());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(warnings.empty()) << "the built-in values read without a warning: " << warnings.front();
    const FallbackCase cases[] = {
        {"game_mode_requirements", [](auto& c) { c.game_mode_requirements = "not json"; },
         QS_SAME(game_mode_requirements), "Failed To parse not json"},
        {"game_mode_requirements naming no kind", [](auto& c) { c.game_mode_requirements = "[[0,0]]"; },
         QS_SAME(game_mode_requirements), "Remote game_mode_requirements [[0,0]] unlocks no clue kind"},
        {"game_mode_sequence", [](auto& c) { c.game_mode_sequence = "[[9,9"; }, QS_SAME(game_mode_sequence),
         "Failed To parse [[9,9"},
        {"chestroom_keys_cooldown", [](auto& c) { c.chestroom_keys_cooldown = "2,x"; },
         QS_SAME(chestroom_keys_cooldown),
         "Remote chestroom_keys_cooldown \"2,x\" can't be read; using the built-in \"2,3\""},
        {"first_accessory_cooldown",
         [](auto& c) {
             // Each end is a valid number; it is their order that makes the range unreadable. The
             // warning shows the pair as 5..4.
             c.first_accessory_cooldown_min = 5;
             c.first_accessory_cooldown_max = 4;
         },
         QS_SAME(first_accessory_cooldown), "Remote first_accessory_cooldown \"5..4\" can't be read"},
        {"accessory_cooldown",
         [](auto& c) {
             // A range is replaced as a whole: the result is 8..10, not a mixture of one remote
             // end and one built-in end.
             c.accessory_cooldown_min = 10;
             c.accessory_cooldown_max = 2;
         },
         QS_SAME(accessory_cooldown),
         "Remote accessory_cooldown \"10..2\" can't be read; using the built-in \"8..10\""},
        {"slot_machine_cooldown",
         [](auto& c) {
             c.slot_machine_cooldown_min = 4;
             c.slot_machine_cooldown_max = 3;
         },
         QS_SAME(slot_machine_cooldown), "Remote slot_machine_cooldown \"4..3\" can't be read"},
        {"chestroom_player_m_unlock_order", [](auto& c) { c.chestroom_player_m_unlock_order = "1,,2"; },
         QS_SAME(chestroom_player_m_unlock_order), "Remote chestroom_player_m_unlock_order \"1,,2\" can't be read"},
        {"chestroom_player_f_unlock_order", [](auto& c) { c.chestroom_player_f_unlock_order = "one"; },
         QS_SAME(chestroom_player_f_unlock_order), "Remote chestroom_player_f_unlock_order \"one\" can't be read"},
        {"chestroom_presenter_unlock_order", [](auto& c) { c.chestroom_presenter_unlock_order = "3;4"; },
         QS_SAME(chestroom_presenter_unlock_order), "Remote chestroom_presenter_unlock_order \"3;4\" can't be read"},
        {"accessory_player_m_unlock_order", [](auto& c) { c.accessory_player_m_unlock_order = "1,2,"; },
         QS_SAME(accessory_player_m_unlock_order), "Remote accessory_player_m_unlock_order \"1,2,\" can't be read"},
        {"accessory_player_f_unlock_order", [](auto& c) { c.accessory_player_f_unlock_order = "x"; },
         QS_SAME(accessory_player_f_unlock_order), "Remote accessory_player_f_unlock_order \"x\" can't be read"},
        {"male_mask_unlock_order", [](auto& c) { c.male_mask_unlock_order = "a"; }, QS_SAME(male_mask_unlock_order),
         "Remote male_mask_unlock_order \"a\" can't be read"},
        {"female_mask_unlock_order", [](auto& c) { c.female_mask_unlock_order = "99999999999"; },
         QS_SAME(female_mask_unlock_order), "Remote female_mask_unlock_order \"99999999999\" can't be read"},
        {"chestroom_rewards", [](auto& c) { c.chestroom_rewards = "25,fifty"; }, QS_SAME(chestroom_rewards),
         "Remote chestroom_rewards \"25,fifty\" can't be read; using the built-in "
         "\"25,50,75,100,125,150,200,250,500\""},
        {"chestroom_sequence", [](auto& c) { c.chestroom_sequence = ""; }, QS_SAME(chestroom_sequence),
         "Remote chestroom_sequence \"\" can't be read; using the built-in \"0,1\""},
        {"chestroom_rewards_extra_5_random", [](auto& c) { c.chestroom_rewards_extra_5_random = "0;2"; },
         QS_SAME(chestroom_rewards_extra_5_random), "Remote chestroom_rewards_extra_5_random \"0;2\" can't be read"},
        {"chestroom_chances", [](auto& c) { c.chestroom_chances = "5"; }, QS_SAME(chestroom_chances),
         "chestroom_chances '5' is not two percentages; using '5,30'"},
        {"slot_machine_spin_price_order", [](auto& c) { c.slot_machine_spin_price_order = "1, ,2"; },
         QS_SAME(slot_machine_spin_price_order), "slot_machine_spin_price_order '1, ,2' holds no prices; using '2500"},
        // No built-in colours here: the box keeps the colour it has.
        {"accessory_box_colors", [](auto& c) { c.accessory_box_colors = "red"; },
         [](const GameTunables& t, const GameTunables&) { return t.accessory_box_colors.empty(); },
         "accessory_box_colors 'red' is no list of colours; the box keeps its colour"},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.field);
        // A new configuration for each row, so that the damage of earlier rows does not add up.
        PlovikKitGameConfig config;
        c.spoil(config);
        warnings.clear();
        const GameTunables t(config);
        EXPECT_TRUE(c.builtInUsed(t, builtIn));
        // Stops the test here when the count is wrong, since the next line reads the first
        // warning. Exactly one also shows that the values left alone were read without complaint.
        ASSERT_EQ(warnings.size(), 1u) << "one warning, for this value alone";
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
    }
}

#undef QS_SAME

TEST_F(GameTunablesTest, ReadableValuesAreTakenAsTheyStand) {
    PlovikKitGameConfig config;
    config.game_mode_sequence = "[[1],[3,2]]";
    // In a list of texts an empty entry is kept as it is, whereas in a list of numbers a gap such
    // as 1,,2 makes the whole list unreadable.
    config.stage_complete_text = "YES!,,WOW";
    // Spaces around a number are allowed, so this is a list with the single entry 4.
    config.chestroom_keys_cooldown = " 4 ";
    config.chestroom_player_m_unlock_order = "   ";  // blank: an empty order
    config.slot_machine_spin_price_order = "10, 20";
    config.accessory_box_colors = "3";
    config.level_overrides = R"({"questions":{"overrides":[{"index":0,"answer":"CAT","hint":"Says meow"}]}})";
    // Unreadable, yet expected to give no warning: this record simply has no extras, unlike the
    // lists that fall back with a line in the log.
    config.level_extras = "{not json";
    const GameTunables t(config);
    EXPECT_EQ(t.game_mode_sequence, (Rows{{1}, {3, 2}}));
    EXPECT_EQ(t.stage_complete_text, (std::vector<std::string>{"YES!", "", "WOW"}));
    EXPECT_EQ(t.chestroom_keys_cooldown, std::vector<int>{4});
    EXPECT_TRUE(t.chestroom_player_m_unlock_order.empty());
    EXPECT_EQ(t.slot_machine_spin_price_order, (std::vector<int>{10, 20}));
    EXPECT_EQ(t.accessory_box_colors, std::vector<int>{3});
    // Both levels are checked before they are dereferenced below.
    ASSERT_TRUE(t.level_overrides && t.level_overrides->questions);
    EXPECT_EQ(t.level_overrides->questions->overrides.at(0).answer, "CAT");
    EXPECT_FALSE(t.level_extras) << "unreadable: the word data is left as it is";
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // Entries past the end repeat the last; a negative index reads nothing.
    EXPECT_EQ(GameTunables::EntryAt({2, 3}, 0), 2);
    // With two entries, index 7 stops at the last one and gives 3; it does not wrap round.
    EXPECT_EQ(GameTunables::EntryAt({2, 3}, 7), 3);
    EXPECT_EQ(GameTunables::EntryAt({2, 3}, -1), 0);
    EXPECT_EQ(GameTunables::EntryAt({}, 0), 0);
}

TEST_F(GameTunablesTest, TheRecordIsMadeOncePerConfigurationHoweverOftenItIsRead) {
    RemoteConfig::OverrideForTests().chestroom_keys_cooldown = "2,x";
    // Five reads of a damaged list, but the count below is 1: the warning belongs to making the
    // record, not to reading it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameTunables::Get().chestroom_keys_cooldown, (std::vector<int>{2, 3}));
    EXPECT_EQ(Count("Remote chestroom_keys_cooldown"), 1);
    // Another configuration (here a test's change) is read again.
    RemoteConfig::OverrideForTests().chestroom_keys_cooldown = "5";
    EXPECT_EQ(GameTunables::Get().chestroom_keys_cooldown, std::vector<int>{5});
    // The same damaged text as at first, with a good value in between. It counts as a new
    // configuration and warns again, so the total becomes 2.
    RemoteConfig::OverrideForTests().chestroom_keys_cooldown = "2,x";
    EXPECT_EQ(GameTunables::Get().chestroom_keys_cooldown, (std::vector<int>{2, 3}));
    EXPECT_EQ(Count("Remote chestroom_keys_cooldown"), 2);
}

TEST_F(GameTunablesTest, TheShippedConfigurationReadsWithoutAWarning) {
    // The file name contains the running version, so a change of version needs a configuration
    // file of the matching name for this test to pass.
    const auto text = engine::AssetFolder::ReadText("sdk/plovikkit_zentrka_" + engine::Application::version() + ".txt");
    ASSERT_TRUE(text);
    const auto config = PlovikKitInternal::RemoteConfig::Parse(*text);
    ASSERT_TRUE(config);
    // Drops what reading and parsing the file may have logged, so the check below is about making
    // the record alone.
    warnings.clear();
    const GameTunables t(config->game_settings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // An empty table would also have raised no warning here, so the absence of warnings is not
    // enough by itself.
    EXPECT_FALSE(t.game_mode_requirements.empty());
}

}  // namespace
