// A path under the temporary folder that no other test process uses: test
// cases of one program, and the programs of other builds, run side by side.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

// temp/<stem>-<pid><extension>, e.g. OwnTempPath("shot", ".png").
inline std::filesystem::path OwnTempPath(const std::string& stem, const std::string& extension = "") {
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + extension);
}

}  // namespace testing_support
