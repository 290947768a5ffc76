/*
 * Reads, writes, moves and removes whole files through POSIX calls, and reports failure through
 * return values. Write runs open, write, fsync, close and rename in that order and stops at the
 * first step that fails; syncing the folder afterwards is best effort and does not change the
 * result. The temporary name carries the process id, which RemoveStaleTemporaries later parses to
 * tell leftovers of ended processes from files still being written. gFault, read by Write, makes
 * one chosen step fail until it is set back.
 */
#include "engine/io/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
TextFile::Step gFault = TextFile::Step::None;

std::string Reason() { return std::strerror(errno); }

// "save/a.json" gives "save", "/a.json" gives "/", and a bare "a.json" gives ".".
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}


// The rename itself is made durable by syncing the folder that holds it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool TextFile::WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only a part: if it took 60 of 100 bytes, the last 40 go round again.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void TextFile::SetFaultForTests(Step step) { gFault = step; }

std::optional<std::string> TextFile::Read(const std::string& path) { return Read(path, nullptr, nullptr); }

std::optional<std::string> TextFile::Read(const std::string& path, ReadError* error, std::string* reason) {
    auto fail = [&](ReadError kind, std::string why) -> std::optional<std::string> {
        if (error) *error = kind;
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    if (error) *error = ReadError::None;
    // O_NONBLOCK: a FIFO opens at once (and is refused below) instead of
    // waiting for a writer; for a regular file it changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::Unreadable, Reason());
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // The text is taken before close, which may overwrite errno.
        const std::string why = Reason();
        ::close(fd);
        return fail(ReadError::Unreadable, why);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadError::NotRegular, "not a regular file");
    }
    std::string out;
    // The size is only a hint. The loop reads until the end, so files under /proc, which report
    // size 0, come back whole too.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = Reason();
            Log::Error("file", Str("cannot read ", path, ": ", why));
            ::close(fd);
            return fail(ReadError::Unreadable, why);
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
        // Logged before unlink, which may change errno.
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
    // The data must reach the disk before the rename does; otherwise a crash could leave the final
    // name on an empty or partial file.
    if (gFault == Step::Sync || ::fsync(fd) != 0) {
        if (gFault == Step::Sync) errno = EIO;
        ::close(fd);
        return fail("sync", true);
    }
    // close can still report a failed write, so it is checked while the old file is untouched.
    if (::close(fd) != 0) return fail("close", true);
    if (gFault == Step::Rename) {
        errno = EINTR;
        return fail("stopped before the rename", false);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", true);
    SyncFolder(FolderOf(path));
    return true;
}

namespace {
// The pid of "<name>.<pid>.tmp", or 0 when the name is not of that form.
pid_t TemporaryOwner(const std::string& name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() <= kEnd.size() || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0) return 0;
    const std::string stem = name.substr(0, name.size() - kEnd.size());
    const auto dot = stem.find_last_of('.');
    // From the last dot on, at most 11 characters may remain, the dot and ten digits, so pid
    // cannot overflow a 64-bit long. For save.json.1234.tmp the stem is save.json.1234 and the
    // owner 1234.
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size() || stem.size() - dot > 11) return 0;
    long pid = 0;
    for (std::size_t i = dot + 1; i < stem.size(); ++i) {
        if (stem[i] < '0' || stem[i] > '9') return 0;
        pid = pid * 10 + (stem[i] - '0');
    }
    // Ten digits can still exceed pid_t: 9999999999 gives 0, and the caller leaves that file
    // alone.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 sends nothing and only tests for the process; EPERM means that it exists but may not be
// signalled by us.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }
}  // namespace

int TextFile::RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const pid_t owner = TemporaryOwner(name);
        if (owner == 0 || owner == ::getpid() || ProcessRuns(owner)) continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        // lstat does not follow a symbolic link, so a link with a fitting name is skipped, as is a
        // folder.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0)
            ++removed;
        else
            Log::Warning("file", Str("cannot remove the stale temporary file ", path, ": ", Reason()));
    }
    ::closedir(dir);
    if (removed > 0) Log::Info("file", Str("removed ", removed, " temporary files of interrupted saves in ", folder));
    return removed;
}

bool TextFile::Exists(const std::string& path) {
    struct stat st {};
    // stat accepts folders too, so true does not promise that Read will succeed.
    return ::stat(path.c_str(), &st) == 0;
}

bool TextFile::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// An existing file at the target is replaced. rename cannot cross file systems; such a move
// returns false and the source stays.
bool TextFile::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("file", Str("cannot move ", from, " to ", to, ": ", Reason()));
        return false;
    }
    SyncFolder(FolderOf(to));
    return true;
}

}  // namespace engine
