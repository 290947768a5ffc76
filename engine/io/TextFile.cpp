#include "engine/io/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
TextFile::Step gFault = TextFile::Step::None;

std::string Reason() { return std::strerror(errno); }

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself is made durable by syncing the folder that holds it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

void TextFile::SetFaultForTests(Step step) { gFault = step; }

std::optional<std::string> TextFile::Read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("file", Str("cannot read ", path, ": ", Reason()));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool TextFile::Write(const std::string& path, std::string_view text) {
    // One temporary name per process, so two processes never share one.
    const std::string temp = Str(path, ".", ::getpid(), ".tmp");
    auto fail = [&](const char* what, bool removeTemp) {
        Log::Error("file", Str("cannot write ", path, " (", what, "): ", Reason()));
        if (removeTemp) ::unlink(temp.c_str());
        return false;
    };

    const int fd = gFault == Step::Open ? (errno = EACCES, -1)
                                        : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", false);
    if (gFault == Step::Write || !WriteAll(fd, text)) {
        if (gFault == Step::Write) errno = ENOSPC;
        ::close(fd);
        return fail("write", true);
    }
    if (gFault == Step::Sync || ::fsync(fd) != 0) {
        if (gFault == Step::Sync) errno = EIO;
        ::close(fd);
        return fail("sync", true);
    }
    if (::close(fd) != 0) return fail("close", true);
    if (gFault == Step::Rename) {
        errno = EINTR;
        return fail("stopped before the rename", false);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", true);
    SyncFolder(FolderOf(path));
    return true;
}

bool TextFile::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool TextFile::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool TextFile::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("file", Str("cannot move ", from, " to ", to, ": ", Reason()));
        return false;
    }
    SyncFolder(FolderOf(to));
    return true;
}

}  // namespace engine
