/*
 * Decides which folder holds the process's data and keeps the choice in one State shared by the
 * static methods. Init picks the given, the default or a temporary folder, and locks a lasting one
 * before switching to it. path() falls back to a temporary folder when nothing has been chosen
 * yet. Switching raises the generation, which lets users notice that their loaded data belongs to
 * another folder. An engine reset drops a temporary folder but keeps a chosen one.
 */
#include "engine/io/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/TextFile.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

struct State {
    std::string path;
    bool temporary = false;
    int generation = 0;
    bool listening = false;
    int lockFd = -1;  // held open (and locked) until the process ends
    // Removes the last temporary folder when the process ends.
    ~State() { DropTemporary(); }
    void DropTemporary() {
        // The flag is set only after mkdtemp succeeds, so remove_all cannot reach a folder that
        // the player or a test named.
        if (!temporary || path.empty()) return;
        std::error_code ec;
        fs::remove_all(path, ec);
        // An empty path makes the next path() call create a new folder.
        path.clear();
        temporary = false;
    }
};

State& S() {
    static State s;
    return s;
}

bool MakeFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false when the folder already exists, so success is judged
    // by the error code and by what is really there.
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error("data", Str("cannot create the data folder ", folder, ": ", ec.message()));
        return false;
    }
    return true;
}

// Stops at one character so that the root "/" survives; "/a//" becomes "/a".
std::string Trimmed(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

void UseTemporary() {
    State& s = S();
    s.DropTemporary();
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp replaces the X's in place, so this must be a writable string; afterwards it holds
    // the real folder name.
    std::string tmpl = (base / "quizstage-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) {
        // Nowhere to write at all: keep running, every write will fail and say so.
        Log::Error("data", "cannot create a temporary data folder");
        s.path = "/nonexistent/quizstage";
    } else {
        s.path = tmpl;
        s.temporary = true;
    }
    ++s.generation;
}

void Use(const std::string& folder) {
    State& s = S();
    s.DropTemporary();
    s.path = Trimmed(folder);
    ++s.generation;
}

void ListenForResets() {
    State& s = S();
    // path() comes through here on every call; the flag keeps the handler from being added twice.
    if (s.listening) return;
    s.listening = true;
    // Tests start from a blank folder; a folder chosen on purpose is kept.
    Engine::resetting().Add([] {
        if (S().temporary) {
            S().DropTemporary();
            ++S().generation;
        }
    });
}
}  // namespace

std::string DataFolder::PlayerFolder() {
    if (auto dir = Settings::Find("data-dir"); dir && !dir->empty()) return Trimmed(*dir);
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return Trimmed(xdg) + "/quizstage";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the user's password entry. If that gives nothing
    // either, the result is empty, which Init treats as a folder that cannot be made.
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    if (!home || !*home) return {};
    return Trimmed(home) + "/.local/share/quizstage";
}

namespace {
constexpr const char* kLockName = "quizstage.lock";

// Locks `folder` for this process; empty on success, else why not. The lock
// file's creation is the proof that the folder can be written to.
std::string LockFolder(const std::string& folder) {
    State& s = S();
    // flock belongs to the open file, not to the process: locking the same folder again through a
    // second descriptor would clash with our own lock, so the old one is released first.
    if (s.lockFd >= 0) {
        ::close(s.lockFd);
        s.lockFd = -1;
    }
    const std::string file = folder + "/" + kLockName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Str("cannot write in ", folder, " (", std::strerror(errno), ")");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Str("the data folder ", folder,
                       " is in use by another game or simulator; only one may use it at a time");
        return Str("cannot lock the data folder ", folder, " (", std::strerror(error), ")");
    }
    s.lockFd = fd;
    return "";
}
}  // namespace

std::string DataFolder::Init(bool headless) {
    ListenForResets();
    const auto chosen = Settings::Find("data-dir");
    const bool given = chosen && !chosen->empty();
    // No lock is taken here, since mkdtemp gives each process a folder of its own.
    if (headless && !given) {
        UseTemporary();
        Log::Info("data", Str("headless run: data in the temporary folder ", S().path));
        return "";
    }
    const std::string folder = PlayerFolder();
    std::error_code ec;
    if (given && fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return Str("--data-dir: ", folder, " is not a folder");
    if (folder.empty() || !MakeFolder(folder)) {
        if (given) return Str("--data-dir: the folder ", folder, " cannot be made");
        UseTemporary();
        Log::Error("data", Str("progress will not be kept: using the temporary folder ", S().path));
        return "";
    }
    // The lock must come before the clean-up below: without it, another running process could lose
    // the temporary file of a save in progress.
    if (std::string why = LockFolder(folder); !why.empty()) return given ? "--data-dir: " + why : why;
    Use(folder);
    Log::Info("data", Str("data folder ", folder));
    // Saves cut short by a crash or a kill leave their temporary files behind.
    TextFile::RemoveStaleTemporaries(folder);
    return "";
}

const std::string& DataFolder::path() {
    ListenForResets();
    if (S().path.empty()) UseTemporary();
    // This refers to the shared string, so its text changes when the folder does; callers that
    // need the old path must copy it.
    return S().path;
}

std::string DataFolder::PathOf(std::string_view name) { return Str(path(), "/", name); }

bool DataFolder::isTemporary() {
    // Makes sure a folder has been chosen; otherwise a call before Init would report false and the
    // folder made next would be temporary.
    path();
    return S().temporary;
}

int DataFolder::generation() { return S().generation; }

// Unlike Init, this takes no lock and removes no stale files.
void DataFolder::UseForTests(const std::string& folder) {
    ListenForResets();
    if (folder.empty()) return UseTemporary();
    MakeFolder(folder);
    Use(folder);
}

}  // namespace engine
