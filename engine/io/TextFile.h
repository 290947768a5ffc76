// TextFile: whole-file text read and write. A write never leaves a
// half-written file behind: the text goes to a temporary file in the same
// folder, is flushed to disk, and then replaces the old file by rename, so a
// crash at any point leaves either the old file or the new one.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextFile {
public:
    // The whole file; nullopt when it is missing or cannot be read. Only a
    // regular file is read, and opening never waits (a FIFO in the file's
    // place is refused at once instead of blocking until a writer comes).
    static std::optional<std::string> Read(const std::string& path);
    enum class ReadError { None, Missing, NotRegular, Unreadable };
    // The same, saying why not: `error` (and `reason`, the system's words).
    static std::optional<std::string> Read(const std::string& path, ReadError* error, std::string* reason = nullptr);
    // Creates or replaces the file atomically; false (and a logged error) on
    // failure, with the previous file left as it was.
    static bool Write(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    // Moves a file; false when it could not.
    static bool Rename(const std::string& from, const std::string& to);
    // Removes the temporary files ("<name>.<pid>.tmp") that writes interrupted
    // by a crash or a kill left in the folder, when their process is gone.
    // Files of a process still running (another copy of the game) stay.
    // Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);
    // Writes all of `text` to an open descriptor, going on after an
    // interrupted or partial write; false on an error.
    static bool WriteAll(int fd, std::string_view text);

    // Tests: make the next writes fail at one step. Rename stands for a crash
    // just before the rename: the temporary file stays, the old file is kept.
    enum class Step { None, Open, Write, Sync, Rename };
    static void SetFaultForTests(Step step);
};

}  // namespace engine
