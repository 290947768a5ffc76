/*
 * Exercises whole-file reading and writing in a fresh temporary folder, so the number of files in
 * that folder also shows whether a temporary was left behind. Failures are forced through a fault
 * step held statically in TextFile, which a test sets before a write and clears afterwards. Reads
 * are checked for their text and for the error and reason they report.
 */
#include "engine/io/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "tests/engine/io/IoTestSupport.h"

namespace {
using engine::TextFile;

class TextFileTest : public ::testing::Test {
protected:
    // The fault is static and would outlive this test. An ASSERT that returns early skips the
    // reset in the loop, so it is repeated here.
    void TearDown() override { TextFile::SetFaultForTests(TextFile::Step::None); }
    iotest::TempDir dir;
};

TEST_F(TextFileTest, WritesAndReadsWholeFiles) {
    const std::string path = dir / "save.json";
    // The explicit length keeps the embedded null, where a plain literal would stop: 10 + 1 + 1 +
    // 6 + 2 characters, and 1 for the literal's own terminator. The 200000 characters make the
    // text large as well.
    const std::string text = std::string("first line\n\0second\xC3\xA9", 21) + std::string(200000, 'x');
    ASSERT_TRUE(TextFile::Write(path, text));
    EXPECT_EQ(TextFile::Read(path), text);
    ASSERT_TRUE(TextFile::Write(path, ""));
    EXPECT_EQ(TextFile::Read(path), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left over";
}

TEST_F(TextFileTest, MissingOrUnreadableFilesReadAsNothing) {
    EXPECT_FALSE(TextFile::Read(dir / "missing.json").has_value());
    EXPECT_FALSE(TextFile::Read(dir.path()).has_value()) << "a folder is not a file";
    iotest::LogCapture log;
    EXPECT_FALSE(TextFile::Write(dir / "no/such/folder.json", "x"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(TextFileTest, ReadSaysWhyNotAndNeverWaitsOnAFifo) {
    const std::string fifo = dir / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = dir / "file.json";
    ASSERT_TRUE(TextFile::Write(file, "{}"));
    using E = TextFile::ReadError;
    struct Case {
        std::string path;
        E error;
    };
    for (const Case& c : {Case{dir / "missing.json", E::Missing}, Case{dir / "missing/below.json", E::Missing},
                          Case{fifo, E::NotRegular}, Case{dir.path(), E::NotRegular}, Case{file, E::None}}) {
        // Starts at a value that none of the cases expects, so a Read that leaves it unset fails
        // the comparison.
        E error = E::Unreadable;
        std::string reason;
        const auto text = TextFile::Read(c.path, &error, &reason);  // a blocking open would never return on the FIFO
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(text.has_value(), c.error == E::None) << c.path;
        EXPECT_EQ(reason.empty(), c.error == E::None) << c.path;
    }
}

TEST_F(TextFileTest, AFailedWriteKeepsThePreviousFile) {
    const std::string path = dir / "prefs.json";
    struct Case {
        TextFile::Step step;
        bool tempLeft;  // a crash before the rename leaves its temporary behind
    };
    for (Case c : {Case{TextFile::Step::Open, false}, Case{TextFile::Step::Write, false},
                   Case{TextFile::Step::Sync, false}, Case{TextFile::Step::Rename, true}}) {
        // Puts the old text back in each pass, since the pass before ended with the third text.
        ASSERT_TRUE(TextFile::Write(path, "{\"old\":1}"));
        TextFile::SetFaultForTests(c.step);
        iotest::LogCapture log;
        EXPECT_FALSE(TextFile::Write(path, "{\"new\":2}"));
        TextFile::SetFaultForTests(TextFile::Step::None);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(TextFile::Read(path), "{\"old\":1}");
        const auto files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
        // After a failed rename the folder holds the old file and the finished temporary, hence 2.
        EXPECT_EQ(files, c.tempLeft ? 2 : 1);

        // The next write goes through and replaces a stale temporary.
        ASSERT_TRUE(TextFile::Write(path, "{\"new\":3}"));
        EXPECT_EQ(TextFile::Read(path), "{\"new\":3}");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

}  // namespace
