/*
 * Checks the preference store against a real prefs.json in a temporary folder, comparing the exact
 * text on disk as well as the values returned. Reload() plays the part of a restart: whatever is
 * found afterwards must have come from the file. The tests separate three kinds of trouble: a
 * corrupt file is moved aside, an unreadable one is left untouched, and a failed write stays
 * pending in memory. Faults are injected through TextFile, and a headless runner supplies a fixed
 * clock, so the names of files moved aside can be predicted.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextFile.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {
using engine::PlayerPrefs;
using engine::TextFile;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The folder is set before Reload, so the store is read from this test's folder and nothing an
    // earlier test held in memory survives.
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::DataFolder::UseForTests(dir.path());
        PlayerPrefs::Reload();
    }
    // A test that stops at a failed assertion may leave a fault armed, and it would break the
    // writes of the next test.
    void TearDown() override {
        TextFile::SetFaultForTests(TextFile::Step::None);
        engine::Engine::ResetForTests();
    }
    std::string File() const { return dir / "prefs.json"; }

    iotest::TempDir dir;
    engine::HeadlessRunner runner;  // a fixed clock: 2027-01-01 00:00:00 UTC
};

TEST_F(PlayerPrefsTest, ValuesAreWrittenThroughAndReadBackAfterARestart) {
    EXPECT_FALSE(PlayerPrefs::HasKey("save_game"));
    PlayerPrefs::SetString("save_game", "{\"level\":3}");
    PlayerPrefs::SetInt("PLOVIKKIT_GDPR_TIMESTAMP", 1584621000);
    PlayerPrefs::SetFloat("volume", 0.1f);
    // Nothing called Save(): each setter has already written the file. Keys keep the order in
    // which they were set, and 0.1f is written in its short form, not as 0.100000001.
    EXPECT_EQ(TextFile::Read(File()),
              R"({"save_game":"{\"level\":3}","PLOVIKKIT_GDPR_TIMESTAMP":1584621000,"volume":0.1})");

    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("save_game"));
    EXPECT_EQ(PlayerPrefs::GetString("save_game"), "{\"level\":3}");
    EXPECT_EQ(PlayerPrefs::GetInt("PLOVIKKIT_GDPR_TIMESTAMP"), 1584621000);
    // Exact equality is intended: the short text must parse back to the very same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);

    PlayerPrefs::DeleteKey("volume");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    // Deleting everything leaves a file with an empty object, not a missing file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("save_game"));
    EXPECT_EQ(TextFile::Read(File()), "{}");
}

TEST_F(PlayerPrefsTest, AValueOfAnotherKindGivesTheDefault) {
    ASSERT_TRUE(TextFile::Write(File(), R"({"s":"7","i":7,"f":7.5,"big":5000000000,"flag":true,"obj":{"a":1}})"));
    PlayerPrefs::Reload();
    // Kinds are not converted: the string "7" is no int, 7.5 is not cut to 7, and true is not 1.
    // The one widening allowed is from integer to float. 5000000000 is above the int limit of
    // 2147483647, so it gives the default instead of wrapping.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i"), 7.f);
    EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);

    PlayerPrefs::SetInt("i", 8);  // members of other kinds survive a write
    EXPECT_EQ(TextFile::Read(File()), R"({"s":"7","i":8,"f":7.5,"big":5000000000,"flag":true,"obj":{"a":1}})");
}

TEST_F(PlayerPrefsTest, ACorruptStoreIsKeptAsideAndTheStoreStartsEmpty) {
    // Nested 100,000 deep: written back, such a file took the whole stack.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // In turn: JSON cut off in the middle, an array at the top, an empty file, null, nesting too
    // deep to accept, and bytes that are not UTF-8. A store has to be an object, so even
    // well-formed text can count as corrupt.
    for (std::string bad : {std::string("{\"save_game\":\"{\\\"lev"), std::string("[1,2]"), std::string(),
                            std::string("null"), deep, std::string("\xff\xfe")}) {
        // Clears away the copy kept from the previous round; otherwise the new one would get a
        // "-1" suffix.
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
        ASSERT_TRUE(TextFile::Write(File(), bad));
        iotest::LogCapture log;
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("save_game"));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << bad.substr(0, 40);
        EXPECT_EQ(TextFile::Read(File() + ".corrupt-1798675200"), bad);
        EXPECT_FALSE(TextFile::Exists(File()));

        // The store is usable again at once, and the new file holds nothing of the corrupt one.
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_EQ(TextFile::Read(File()), "{\"fresh\":1}");
    }
    // A second corrupt file in the same second does not replace the first.
    ASSERT_TRUE(TextFile::Write(File(), "again"));
    PlayerPrefs::Reload();
    PlayerPrefs::HasKey("x");
    // This is the copy left by the last round of the loop, still with its own bytes.
    EXPECT_EQ(TextFile::Read(File() + ".corrupt-1798675200"), "\xff\xfe");
    EXPECT_EQ(TextFile::Read(File() + ".corrupt-1798675200-1"), "again");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsWritten) {
    struct Case {
        const char* label;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& f) { fs::create_directory(f); }},
        {"no permission",
         [](const std::string& f) {
             ASSERT_TRUE(TextFile::Write(f, R"({"save_game":"kept"})"));
             fs::permissions(f, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (std::string(c.label) == "no permission" && ::geteuid() == 0) continue;  // root reads it anyway
        // The previous case may have left a folder or a FIFO here, and remove_all handles either.
        fs::remove_all(File());
        c.make(File());
        // Noted before the store is touched. If a save replaced the FIFO or the folder with a
        // regular file, the comparison below would show it.
        const auto type = fs::symlink_status(File()).type();
        iotest::LogCapture log;
        PlayerPrefs::Reload();  // a FIFO would block here for ever without a writer
        EXPECT_FALSE(PlayerPrefs::HasKey("save_game"));
        EXPECT_NE(PlayerPrefs::ReadError().find("cannot be read"), std::string::npos);
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(fs::symlink_status(File()).type(), type);
        // Being unreadable says nothing about the content, so no file may be moved aside as
        // corrupt.
        for (const auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos);
        fs::permissions(File(), fs::perms::owner_all);
    }
    // A missing file is an ordinary empty store, so the earlier read error is gone after the
    // reload.
    fs::remove_all(File());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::ReadError(), "");
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheOldFileAndIsRetriedOnPause) {
    PlayerPrefs::SetString("save_game", "old");
    // The fault stays armed until it is set back to None, so both the write inside SetString and
    // the explicit Save() fail.
    TextFile::SetFaultForTests(TextFile::Step::Rename);
    PlayerPrefs::SetString("save_game", "new");
    EXPECT_EQ(PlayerPrefs::GetString("save_game"), "new") << "memory keeps the value";
    EXPECT_FALSE(PlayerPrefs::Save());
    TextFile::SetFaultForTests(TextFile::Step::None);

    // What a crash right now would leave: the old store, still readable.
    EXPECT_EQ(TextFile::Read(File()), "{\"save_game\":\"old\"}");

    // No setter runs in between, so the text that reaches the disk is the value kept in memory
    // since the failed write.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(TextFile::Read(File()), "{\"save_game\":\"new\"}");
}

TEST_F(PlayerPrefsTest, ATestResetStartsFromABlankStore) {
    engine::DataFolder::UseForTests("");  // a temporary folder, as tests get by default
    PlayerPrefs::SetInt("k", 1);
    // Taken before the reset, so that the old path can still be checked once the store has been
    // dropped.
    const std::string temp = PlayerPrefs::FilePath();
    EXPECT_NE(temp, File());
    engine::Engine::ResetForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_FALSE(TextFile::Exists(temp));
}

}  // namespace
