// Small helpers for the io tests: a temporary folder that cleans up after
// itself, and a log listener that keeps the lines it sees.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace iotest {

class TempDir {
public:
    // mkdtemp writes the final name over the X characters, so it needs a writable string, which is
    // copied afterwards. If it fails, path_ is empty.
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qs-io-test-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~TempDir() {
        // The error_code form reports failure without throwing, as a destructor must not throw.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct LoggedLine {
    std::string text;
    engine::LogType type;
};

class LogCapture {
public:
    // The listener holds this object's address, so the object can't be copied and must remove the
    // listener before it goes away. Lines logged earlier are not seen.
    LogCapture() {
        id_ = engine::Log::MessageReceived().Add(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                lines.push_back({text, type});
            });
    }
    ~LogCapture() { engine::Log::MessageReceived().Remove(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines) n += l.type == type;
        return n;
    }
    bool Contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<LoggedLine> lines;

private:
    engine::ListenerId id_ = 0;
};

}  // namespace iotest
