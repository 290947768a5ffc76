#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine::assert_detail {

void Fail(const char* expression, const char* message, const char* file, int line) {
    const std::string text = Str("assertion failed: ", expression, " (", message, ") at ", file, ":", line);
    // Written out directly as well: the log may be quiet (tests) and nothing runs after this.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    Log::Write(LogType::Assert, "assert", text);
    std::abort();
}

}  // namespace engine::assert_detail
