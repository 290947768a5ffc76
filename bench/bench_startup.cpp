// Time to the first frame in the window: starts the game several times
// (`quizstage --frames 1` in a fresh data folder) and times each start from
// the spawn to the game's "first frame shown" line, so that loading the
// program and its libraries counts too. Prints every start, the median beside
// its goal (150 ms), beside a trivial SDL2+GL program started in turn (the
// floor; goal: at most 40 ms above it), and the peak memory of one start.
// Runs in the display of DISPLAY, else on SDL's offscreen driver.
// QS_BENCH_STARTS=N sets the number of starts (7).
// The game prints the line from this build on; an older build shows none.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kGoalMs = 150;
constexpr double kAboveFloorGoalMs = 40;

struct Start {
    double firstFrameMs = -1;  // none when the line never came
    long peakKb = 0;
};

// One start of the game; its log comes through a pipe, read as it arrives.
Start RunOnce(const std::string& game, const std::vector<std::string>& gameArgs) {
    Start result;
    int out[2];
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {game};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return result;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<std::size_t>(n));
        if (result.firstFrameMs < 0 && text.find("first frame shown") != std::string::npos)
            result.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.peakKb = usage.ru_maxrss;
    if (result.firstFrameMs < 0) std::fprintf(stderr, "the game printed no first-frame line:\n%s\n", text.c_str());
    return result;
}

}  // namespace

int main(int, char** argv) {
    namespace fs = std::filesystem;
    // QS_BENCH_GAME=PATH times another build of the game (a before-and-after comparison).
    const char* other = std::getenv("QS_BENCH_GAME");
    const fs::path game =
        other ? fs::path(other) : fs::absolute(fs::path(argv[0])).parent_path().parent_path() / "app" / "quizstage";
    if (!fs::exists(game)) {
        std::fprintf(stderr, "no game at %s\n", game.c_str());
        return 1;
    }
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* starts = std::getenv("QS_BENCH_STARTS");
    const int count = std::clamp(starts ? std::atoi(starts) : 7, 1, 100);
    const fs::path data = fs::temp_directory_path() / ("quizstage-bench-start-" + std::to_string(getpid()));
    std::vector<double> ms;
    long peakKb = 0;
    // One start first, unmeasured: it fills the driver's shader cache and the
    // file cache, as any start after the game's first ever does.
    const std::vector<std::string> gameArgs = {"--frames", "1", "--data-dir", data.string()};
    RunOnce(game.string(), gameArgs);
    // The floor: a trivial SDL2+GL program's first frame, started in turn with the game's.
    const fs::path floorProgram = fs::absolute(fs::path(argv[0])).parent_path() / "window_floor";
    const bool withFloor = fs::exists(floorProgram);
    if (withFloor) RunOnce(floorProgram.string(), {"--first"});
    std::vector<double> floorMs;
    std::printf("time to first frame (%s):", std::getenv("DISPLAY") ? "window" : "offscreen");
    for (int i = 0; i < count; ++i) {
        const Start s = RunOnce(game.string(), gameArgs);
        if (s.firstFrameMs < 0) {
            std::printf(" failed\n");
            return 1;
        }
        ms.push_back(s.firstFrameMs);
        peakKb = std::max(peakKb, s.peakKb);
        std::printf(" %.0f", s.firstFrameMs);
        std::fflush(stdout);
        if (withFloor)
            if (const Start f = RunOnce(floorProgram.string(), {"--first"}); f.firstFrameMs >= 0)
                floorMs.push_back(f.firstFrameMs);
    }
    fs::remove_all(data);
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf(" ms\ntime to first frame: median %.0f ms of %d starts (goal <= %.0f ms)%s\n", median, count, kGoalMs,
                median <= kGoalMs ? "" : "  NOT MET");
    if (!floorMs.empty()) {
        std::sort(floorMs.begin(), floorMs.end());
        const double floorMedian = floorMs[floorMs.size() / 2];
        std::printf(
            "  floor, a trivial SDL2+GL program started in turn: median %.0f ms; the game %.0f ms above it "
            "(goal <= %.0f ms)%s\n",
            floorMedian, median - floorMedian, kAboveFloorGoalMs,
            median - floorMedian <= kAboveFloorGoalMs ? "" : "  NOT MET");
    }
    std::printf("peak memory of a one-frame start: %.1f MB\n", static_cast<double>(peakKb) / 1024.0);
    return 0;
}
