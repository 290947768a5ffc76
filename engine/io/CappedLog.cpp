/*
 * Keeps one descriptor open and tracks the file's size in memory, so a line costs no stat call.
 * Append reopens when the path changes and rotates through Close, rename and Open.
 */
#include "engine/io/CappedLog.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/TextFile.h"

namespace engine {

CappedLog::~CappedLog() { Close(); }

void CappedLog::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
    size_ = 0;
}

bool CappedLog::Open(const std::string& path) {
    Close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd_ < 0) return false;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    path_ = path;
    size_ = static_cast<std::size_t>(st.st_size);
    return true;
}

bool CappedLog::Append(const std::string& path, std::string_view line) {
    if (fd_ < 0 || path != path_) {
        if (!Open(path)) return false;
    }
    std::string text(line);
    text += '\n';
    // An empty file is never rotated, so a line longer than the cap is still written. With a cap
    // of 100, 95 bytes plus a text of 10 makes 105 and rotates first.
    if (size_ > 0 && size_ + text.size() > cap_) {
        // The full file steps aside as the one older file kept.
        const std::string older = path_ + ".1";
        // Copied because Close clears path_.
        const std::string current = path_;
        Close();
        std::rename(current.c_str(), older.c_str());
        if (!Open(current)) return false;
    }
    if (!TextFile::WriteAll(fd_, text)) return false;
    size_ += text.size();
    return true;
}

}  // namespace engine
