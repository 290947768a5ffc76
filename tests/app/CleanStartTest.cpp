// A normal start, headless and in a window, logs no line at error or warning
// level: every later change to the game keeps it that way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It hands the test's own environment on to the
// spawned game.
extern char** environ;

namespace {
// A folder name of this run's own, so that two checkouts testing at once on
// one machine never share (and remove) each other's folders.
std::string OwnName(const std::string& name) { return name + "-" + std::to_string(::getpid()); }

// A game in a window, on SDL's offscreen driver. It keeps the GL driver mapped
// until it ends, so a sanitized build checks its leaks in a window too.
const std::string kWindow = "SDL_VIDEODRIVER=offscreen";


// What a finished game left behind. An exit code of -1 means that it could not be started or did
// not exit normally.
struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// Runs the game through the shell and waits for its end. The environment text goes in front of the
// binary, so it can be assignments such as NAME=value or a whole `env -u NAME` command. The shell
// also splits the arguments, so one with spaces or brackets needs its own quotes. Both output
// streams end up in the same lines.
GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    GameRun run;
    const std::string command = environment + " " + QS_GAME_BINARY + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::string line;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        // fgets hands over at most 4095 characters at a time, so a longer line comes in pieces,
        // which are joined until the newline arrives.
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not an exit code: exit code 2 has to be unpacked from it
    // before a test can compare it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Picks the lines the log marks as errors or warnings, and those that begin with "ALSA lib", which
// the sound library prints itself without the log's marks. The tests compare the result with an
// empty list, so a failure shows the offending lines.
std::vector<std::string> Complaints(const GameRun& run) {
    std::vector<std::string> out;
    for (const auto& l : run.lines) {
        const bool complaint = l.find("] error:") != std::string::npos || l.find("] warning:") != std::string::npos ||
                               l.rfind("ALSA lib", 0) == 0;
        if (complaint) out.push_back(l);
    }
    return out;
}

// A headless game on `dataDir` left running, its output to `logPath`; its pid, or -1.
pid_t StartHeadlessGame(const std::string& dataDir, const std::string& logPath) {
    std::vector<std::string> args = {QS_GAME_BINARY, "--headless", "--data-dir", dataDir};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away before the spawn.
    // The list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of the log: descriptor 2 becomes a copy of what 1 is at that moment.
    // The other way round, errors would go to the test's own output.
    posix_spawn_file_actions_adddup2(&quiet, 1, 2);
    pid_t pid = 0;
    // Returns an error number instead of setting errno. On success the child belongs to the
    // caller, who has to signal it and collect it with waitpid.
    const int rc = posix_spawn(&pid, QS_GAME_BINARY, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return rc == 0 ? pid : -1;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(CleanStartTest, AHeadlessStartIntoTheMenuLogsNoErrorOrWarning) {
    const GameRun run = RunGame("--headless --frames 300 --fast");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_EQ(Complaints(run), std::vector<std::string>{}) << Joined(run.lines);
    // Each comparison adds 0 or 1, so this counts the lines. Exactly one is wanted: none would
    // hide the missing sound, and more would be noise.
    int silentLines = 0;
    for (const auto& l : run.lines) silentLines += l.find("no sound device") != std::string::npos;
    EXPECT_EQ(silentLines, 1) << "a machine without sound is one info line";
}

TEST(CleanStartTest, AStartInAWindowLogsNoErrorOrWarningEither) {
    const auto dir = std::filesystem::temp_directory_path() / OwnName("quizstage-clean-start");
    // Process ids come round again, so a folder left by an earlier run could bear the same name;
    // the start must find none.
    std::filesystem::remove_all(dir);
    const GameRun run = RunGame("--frames 200 --fast --data-dir " + dir.string(), kWindow);
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_EQ(Complaints(run), std::vector<std::string>{}) << Joined(run.lines);
    std::filesystem::remove_all(dir);
}

TEST(CleanStartTest, ABadCommandLineStopsBeforeAnythingStarts) {
    // The option is misspelt on purpose.
    const GameRun run = RunGame("--framse 10");
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines[0].find("unknown option '--framse'"), std::string::npos) << Joined(run.lines);
    EXPECT_EQ(run.lines.size(), 2u) << "only the message and the pointer to --help:\n" << Joined(run.lines);
}

// Runs without --fast, which would lift the pacing. 120 frames at 60 a second take 2 seconds, and
// even 119 waits between frames come to 1.98, so the bound of 1.9 leaves a little room. There is
// no upper bound, as a loaded machine may take longer.
TEST(CleanStartTest, FramesInAWindowArePacedAtSixtyASecond) {
    const auto dir = std::filesystem::temp_directory_path() / OwnName("quizstage-paced");
    std::filesystem::remove_all(dir);
    const auto start = std::chrono::steady_clock::now();
    const GameRun run = RunGame("--frames 120 --data-dir " + dir.string(), kWindow);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_GE(seconds, 1.9) << "120 paced frames take two seconds at least";
    std::filesystem::remove_all(dir);
}

// SIGTERM (and SIGINT) end the game within a frame or two, with the game saved.
TEST(CleanStartTest, ASignalSavesAndEndsTheGameAtOnce) {
    for (int sig : {SIGTERM, SIGINT}) {
        const auto dir = std::filesystem::temp_directory_path() / OwnName("quizstage-signal-" + std::to_string(sig));
        std::filesystem::remove_all(dir);
        const std::string dataDir = dir.string();
        // The game's log goes to a file beside the data, so the test can see the
        // game scene load its saved game however long a loaded machine takes.
        std::filesystem::create_directories(dir);
        const std::string logPath = (dir / "run.log").string();
        const pid_t pid = StartHeadlessGame(dataDir, logPath);
        // Has to stop the test before the kill below: a pid of -1 there would send the signal to
        // every process the user may signal.
        ASSERT_GT(pid, 0);
        // Reads the whole log afresh on each call. A log that is not there yet reads as empty,
        // which counts as not loaded.
        const auto inTheGame = [&] {
            std::ifstream in(logPath);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return text.find("Setting quality level") != std::string::npos;  // first start's game load
        };
        // Looks up to 600 times, 50 ms apart, so about 30 seconds at most. When the time runs out
        // the signal is sent all the same, and the checks below decide.
        for (int i = 0; i < 600 && !inTheGame(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Longer than the 50 ms allowed for at the end, so a save made before this pause is too
        // old to pass for the one made on the signal.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto sent = std::chrono::steady_clock::now();
        // File times are on another clock than steady_clock, so the moment is taken twice: one for
        // the duration, one to compare with prefs.json.
        const auto sentOnDisk = std::filesystem::file_time_type::clock::now();
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        // A process that the signal itself kills has not exited in this sense, so this passes just
        // when the game handled the signal and ended by its own return code.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << sig;
        EXPECT_LT(seconds, 10.0) << "signal " << sig << " (a frame is 1/60 s; this bound only catches a hang)";
        const auto prefs = dir / "prefs.json";
        ASSERT_TRUE(std::filesystem::exists(prefs)) << "signal " << sig;
        // A file's time can come from a coarser clock and lie slightly before the moment read
        // above, hence the 50 ms.
        EXPECT_GE(std::filesystem::last_write_time(prefs), sentOnDisk - std::chrono::milliseconds(50))
            << "the game was saved on the way out, signal " << sig;
        std::filesystem::remove_all(dir);
    }
}

// Runs the real binary once per bad option, variable or folder and checks both the exit code and
// the words that name the culprit. Bad values give 2; a missing display or an unreadable saved
// game gives 1.
TEST(CleanStartTest, UnusableOptionsAndSettingsStopTheGameWithAMessageNamingThem) {
    const auto dir = std::filesystem::temp_directory_path() / OwnName("quizstage-refusals");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    { std::ofstream(dir / "file") << "a file"; }
    // Opening a FIFO to read normally blocks until somebody writes. Nobody does here, so a game
    // that simply opened its saved game would never return and the test would hang with it.
    ASSERT_EQ(::mkfifo((dir / "data" / "prefs.json").c_str(), 0600), 0);
    const std::string data = (dir / "data").string();
    // `said` may stand anywhere in the joined output. `environment` goes in front of the binary,
    // as RunGame takes it.
    struct Case {
        std::string arguments, environment;
        int exitCode;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"--headless --frames 5 --config-host 'http://[::1'", "", 2, "--config-host: 'http://[::1'"},
        {"--headless --frames 5 --config-host http://127.0.0.1:99999", "", 2, "--config-host"},
        {"--headless --frames 5 --store-url 'http://a.example/x y'", "", 2, "--store-url"},
        {"--frames 5", "QUIZSTAGE_HEADLESS=banana", 2, "QUIZSTAGE_HEADLESS: 'banana'"},
        {"--headless --frames 5 --data-dir /dev/null", "", 2, "--data-dir: /dev/null is not a folder"},
        {"--headless --frames 5 --data-dir " + (dir / "file").string(), "", 2, "--data-dir:"},
        {"--headless --frames 5 --assets-dir /nonexistent", "", 2, "--assets-dir: /nonexistent"},
        {"--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1, "no display was found"},
        // A FIFO in place of the saved game: refused at once, never waited on, left as it is.
        {"--headless --frames 5 --data-dir " + data, "", 1, "prefs.json cannot be read"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.arguments, c.environment);
        // EXPECT and not ASSERT, so one failing case does not keep the rest from running; the
        // arguments in the message tell which it was.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << Joined(run.lines);
        EXPECT_NE(Joined(run.lines).find(c.said), std::string::npos) << c.arguments << "\n" << Joined(run.lines);
    }
    // Still a FIFO, so the refused game neither removed it nor put a fresh file in its place.
    EXPECT_EQ(std::filesystem::status(dir / "data" / "prefs.json").type(), std::filesystem::file_type::fifo);
    std::filesystem::remove_all(dir);
}

TEST(CleanStartTest, ASecondGameOnTheSameDataFolderIsRefusedBeforeTouchingIt) {
    const auto dir = std::filesystem::temp_directory_path() / OwnName("quizstage-two-games");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string dataDir = dir.string();
    const pid_t first = StartHeadlessGame(dataDir, "/dev/null");
    ASSERT_GT(first, 0);
    // The appearance of prefs.json is the sign that the first game has the folder in use; starting
    // the second sooner could let it get there first. The wait ends after about 30 seconds.
    for (int i = 0; i < 600 && !std::filesystem::exists(dir / "prefs.json"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const GameRun second = RunGame("--headless --frames 5 --data-dir " + dataDir);
    ::kill(first, SIGTERM);
    // The first game is stopped and collected before any result is checked, so a failed check
    // leaves no game running. The wait also makes sure it has let go of the folder before the
    // third one starts.
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_EQ(second.exitCode, 2) << Joined(second.lines);
    EXPECT_NE(Joined(second.lines).find("in use by another game or simulator"), std::string::npos)
        << Joined(second.lines);
    EXPECT_EQ(second.lines.size(), 1u) << "refused before anything else:\n" << Joined(second.lines);
    // Once the first has ended, the folder is free again.
    const GameRun third = RunGame("--headless --frames 5 --fast --data-dir " + dataDir);
    // The first game's prefs.json is still there, so this start also has to read what that one
    // saved.
    EXPECT_EQ(third.exitCode, 0) << Joined(third.lines);
    std::filesystem::remove_all(dir);
}

}  // namespace
