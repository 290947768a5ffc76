#include "engine/io/LinkOpener.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
struct State {
    std::vector<std::string> opened;
    LinkOpener::Launcher launcher;
    std::vector<pid_t> children;
    bool listening = false;
};
State& S() {
    static State s;
    if (!s.listening) {
        s.listening = true;
        Engine::resetting().Add([] {
            S().opened.clear();
            S().launcher = nullptr;
        });
    }
    return s;
}

// Children are reaped without waiting, so the frame never stalls on a browser.
void ReapChildren() {
    auto& c = S().children;
    c.erase(std::remove_if(c.begin(), c.end(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
            c.end());
}

}  // namespace

std::vector<std::string> LinkOpener::ChildEnvironment(char** env) {
    // The game's own settings (the SDK's secret key among them) are not the
    // browser's business.
    std::vector<std::string> out;
    for (char** e = env; e && *e; ++e)
        if (std::strncmp(*e, "QUIZSTAGE_", 10) != 0) out.emplace_back(*e);
    return out;
}

namespace {
bool Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = LinkOpener::ChildEnvironment(environ);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data());
    if (rc != 0) {
        Log::Error("app", Str("cannot start ", args[0], ": ", std::strerror(rc)));
        return false;
    }
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddPhaseHook(FramePhase::Audio, ReapChildren, PhaseOrder::kLinkOpener);
    }
    S().children.push_back(pid);
    return true;
}

// Control characters would let an address rewrite the log line.
std::string Printable(const std::string& url) {
    std::string out = url;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    return s.size() > n && ::strncasecmp(s.c_str(), prefix, n) == 0;
}
}  // namespace

bool LinkOpener::IsWebAddress(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool LinkOpener::Open(const std::string& url) {
    State& s = S();
    s.opened.push_back(url);
    ReapChildren();
    const Backend* backend = Engine::backend();
    if (!backend || backend->headless()) {
        Log::Info("app", Str("opening link ", Printable(url), " (headless: not opened)"));
        return true;
    }
    if (!IsWebAddress(url)) {
        Log::Warning("app", Str("not opening '", Printable(url), "': only http and https links are opened"));
        return false;
    }
    Log::Info("app", Str("opening link ", url));
    const std::vector<std::string> argv{"xdg-open", url};
    return s.launcher ? s.launcher(argv) : Spawn(argv);
}

const std::vector<std::string>& LinkOpener::opened() { return S().opened; }

void LinkOpener::SetLauncherForTests(Launcher launcher) { S().launcher = std::move(launcher); }

}  // namespace engine
