// Every input a fuzzer ever found to crash, leak or trip a sanitizer is kept
// under tests/data/fuzz/<target>/ and replayed here through the same target,
// so the fault stays mended in the normal suite (and under the sanitizers).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/fuzz/targets/FuzzTargets.h"
#include "BuildPaths.h"

namespace {
namespace fs = std::filesystem;

TEST(FuzzReproducerTest, EveryKeptReproducerRunsCleanlyThroughItsTarget) {
    fuzz::SetUpOnce();
    const fs::path root = fs::path(QS_TEST_DATA_DIR) / "fuzz";
    int replayed = 0;
    for (const auto& target : fuzz::Targets()) {
        const fs::path folder = root / target.name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            target.run(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    for (const char* name :
         {"save", "remote_config", "sdk_files", "random_state", "obj", "animator", "wav", "ogg", "words"})
        EXPECT_NE(fuzz::FindTarget(name), nullptr) << name;
    RecordProperty("replayed", replayed);
}

}  // namespace
