#include "engine/io/CappedLog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/TextFile.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {
using engine::CappedLog;
using engine::TextFile;
namespace fs = std::filesystem;

TEST(CappedLogTest, TheFileNeverPassesItsCapAndOneOlderFileIsKept) {
    iotest::TempDir dir;
    const std::string path = dir / "native.log";
    ASSERT_TRUE(TextFile::Write(path, "from an earlier run\n"));
    CappedLog log(100);
    const std::string line(29, 'x');  // 30 bytes with its newline
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(log.Append(path, line + std::to_string(i % 10)));
        EXPECT_LE(fs::file_size(path), 100u) << i;
    }
    // The newest lines are in the file, the ones before them in the older one.
    EXPECT_EQ(TextFile::Read(path), line + "7\n" + line + "8\n" + line + "9\n");
    EXPECT_EQ(TextFile::Read(path + ".1"), line + "4\n" + line + "5\n" + line + "6\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

TEST(CappedLogTest, TheFileStaysOpenBetweenLinesAndFollowsAChangedPath) {
    iotest::TempDir dir;
    CappedLog log(1 << 20);
    ASSERT_TRUE(log.Append(dir / "a.log", "one"));
    // Kept open: the lines still land after the name is moved (a reopen per line would make a new file).
    fs::rename(dir / "a.log", dir / "moved.log");
    ASSERT_TRUE(log.Append(dir / "a.log", "two"));
    EXPECT_EQ(TextFile::Read(dir / "moved.log"), "one\ntwo\n");
    ASSERT_TRUE(log.Append(dir / "b.log", "three"));
    EXPECT_EQ(TextFile::Read(dir / "b.log"), "three\n");
    EXPECT_FALSE(log.Append(dir / "no/such/folder.log", "four"));
}

}  // namespace
