// A normal start, headless and in a window, logs no line at error or warning
// level: every later change to the game keeps it that way.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};

GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    GameRun run;
    const std::string command = environment + " " + QS_GAME_BINARY + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::string line;
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Complaints(const GameRun& run) {
    std::vector<std::string> out;
    for (const auto& l : run.lines) {
        const bool complaint = l.find("] error:") != std::string::npos || l.find("] warning:") != std::string::npos ||
                               l.rfind("ALSA lib", 0) == 0;
        if (complaint) out.push_back(l);
    }
    return out;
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
    int silentLines = 0;
    for (const auto& l : run.lines) silentLines += l.find("no sound device") != std::string::npos;
    EXPECT_EQ(silentLines, 1) << "a machine without sound is one info line";
}

TEST(CleanStartTest, AStartInAWindowLogsNoErrorOrWarningEither) {
    const auto dir = std::filesystem::temp_directory_path() / "quizstage-clean-start";
    std::filesystem::remove_all(dir);
    const GameRun run = RunGame("--frames 200 --fast --data-dir " + dir.string(), "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_EQ(Complaints(run), std::vector<std::string>{}) << Joined(run.lines);
    std::filesystem::remove_all(dir);
}

TEST(CleanStartTest, ABadCommandLineStopsBeforeAnythingStarts) {
    const GameRun run = RunGame("--framse 10");
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines[0].find("unknown option '--framse'"), std::string::npos) << Joined(run.lines);
    EXPECT_EQ(run.lines.size(), 2u) << "only the message and the pointer to --help:\n" << Joined(run.lines);
}

}  // namespace
