#include "engine/io/RecordReader.h"

#include "engine/core/Log.h"

namespace engine {

std::string RecordReader::Place() const {
    std::string out;
    for (const std::string& p : path_) {
        if (!out.empty() && p.front() != '[') out += '.';
        out += p;
    }
    return out.empty() ? std::string("(top)") : out;
}

void RecordReader::Problem(std::string_view what) {
    const std::string line = Str("'", Place(), "' ", what);
    if (!failed_) error_ = line;
    failed_ = true;
    if (!strict_) Log::Warning(module_, Str(line, "; keeping its value"));
}

void RecordReader::Problem(std::string_view what, std::string_view used) {
    const std::string line = Str("'", Place(), "' ", what);
    if (!failed_) error_ = line;
    failed_ = true;
    constexpr std::size_t kShown = 60;
    if (!strict_)
        Log::Warning(module_,
                     Str(line, "; using ", used.substr(0, kShown), used.size() > kShown ? "..." : "", " instead"));
}

}  // namespace engine
