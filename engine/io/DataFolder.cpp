#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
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
    // Removes the last temporary folder when the process ends.
    ~State() { DropTemporary(); }
    void DropTemporary() {
        if (!temporary || path.empty()) return;
        std::error_code ec;
        fs::remove_all(path, ec);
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
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error("data", Str("cannot create the data folder ", folder, ": ", ec.message()));
        return false;
    }
    return true;
}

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
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir;
    }
    if (!home || !*home) return {};
    return Trimmed(home) + "/.local/share/quizstage";
}

void DataFolder::Init(bool headless) {
    ListenForResets();
    const auto chosen = Settings::Find("data-dir");
    if (headless && (!chosen || chosen->empty())) {
        UseTemporary();
        Log::Info("data", Str("headless run: data in the temporary folder ", S().path));
        return;
    }
    const std::string folder = PlayerFolder();
    if (folder.empty() || !MakeFolder(folder)) {
        UseTemporary();
        Log::Error("data", Str("progress will not be kept: using the temporary folder ", S().path));
        return;
    }
    Use(folder);
    Log::Info("data", Str("data folder ", folder));
    // Saves cut short by a crash or a kill leave their temporary files behind.
    TextFile::RemoveStaleTemporaries(folder);
}

const std::string& DataFolder::path() {
    ListenForResets();
    if (S().path.empty()) UseTemporary();
    return S().path;
}

std::string DataFolder::PathOf(std::string_view name) { return Str(path(), "/", name); }

bool DataFolder::isTemporary() {
    path();
    return S().temporary;
}

int DataFolder::generation() { return S().generation; }

void DataFolder::UseForTests(const std::string& folder) {
    ListenForResets();
    if (folder.empty()) return UseTemporary();
    MakeFolder(folder);
    Use(folder);
}

}  // namespace engine
