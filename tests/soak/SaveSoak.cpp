// `make soak`: a loop of saves killed with SIGKILL at random moments. A child
// process starts as the game does (data folder, preference store, saved game),
// then saves its progress over and over, telling the parent each level it has
// saved. The parent kills it after a random few milliseconds and checks the
// file: it must be the old or the new complete text (the last level reported
// or the one in flight), never empty, truncated or behind. Prints the counts;
// exits non-zero on any broken file or lost progress.
//
//   soak_saves [--kills N (200)] [--dir FOLDER (a fresh temporary one)] [--max-ms M (40)]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/GameCore.h"
#include "core/GameCoreJson.h"
#include "core/SaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"

namespace {
namespace fs = std::filesystem;

// The child: start as the game does, then save level after level.
[[noreturn]] void SaveLoop(const std::string& dir, int ack) {
    engine::Log::SetQuiet(true);
    engine::Settings::Init({"--data-dir", dir});
    engine::DataFolder::Init(false);  // also clears what earlier kills left
    SaveData save;
    const std::string text = engine::PlayerPrefs::GetString(GameCore::kSaveKey);
    if (text.empty() || !engine::FromJson(text, save)) save.ResetSave();
    while (true) {
        save.NextLevel();
        save.cash = save.level % 1000;
        GameCore::SaveObject(save, GameCore::kSaveKey);  // written through at once
        if (!engine::PlayerPrefs::Save()) ::_exit(3);
        const std::int32_t level = save.level;
        if (::write(ack, &level, sizeof level) != sizeof level) ::_exit(4);
    }
}

// The level of the saved game in the folder; -1 when there is no file, -2 when
// the file or the saved game in it does not read whole.
int SavedLevel(const std::string& dir) {
    const auto text = engine::TextFile::Read(dir + "/prefs.json");
    if (!text) return -1;
    const auto prefs = nlohmann::json::parse(*text, nullptr, false);
    if (prefs.is_discarded() || !prefs.is_object() || !prefs.contains(GameCore::kSaveKey) ||
        !prefs[GameCore::kSaveKey].is_string())
        return -2;
    SaveData save;
    if (!engine::FromJson(prefs[GameCore::kSaveKey].get<std::string>(), save)) return -2;
    return save.level;
}

int TemporaryFiles(const std::string& dir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp") ++n;
    return n;
}

std::string Arg(int argc, char** argv, const char* name, const char* fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
    return fallback;
}
}  // namespace

int main(int argc, char** argv) {
    const int kills = std::atoi(Arg(argc, argv, "--kills", "200").c_str());
    const int maxMs = std::max(1, std::atoi(Arg(argc, argv, "--max-ms", "40").c_str()));
    std::string dir = Arg(argc, argv, "--dir", "");
    const bool ownFolder = dir.empty();
    if (ownFolder) {
        std::string tmpl = (fs::temp_directory_path() / "quizstage-soak-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) return 2;
        dir = tmpl;
    }
    engine::Log::SetQuiet(true);
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> wait(0, maxMs * 1000);

    int acked = 0;  // the last level a child reported saved
    int unchanged = 0, inFlight = 0, broken = 0, lost = 0, tempLeft = 0, maxTemp = 0, saves = 0;
    for (int k = 0; k < kills; ++k) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return 2;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveLoop(dir, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(rng)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::int32_t level = 0;
        while (::read(pipeFds[0], &level, sizeof level) == sizeof level) {
            acked = level;
            ++saves;
        }
        ::close(pipeFds[0]);

        const int onDisk = SavedLevel(dir);
        const int temps = TemporaryFiles(dir);
        if (temps > 0) ++tempLeft;
        maxTemp = std::max(maxTemp, temps);
        if (onDisk == -2 || (onDisk == -1 && acked > 0)) {
            ++broken;
            std::printf("kill %d: the saved game does not read whole\n", k + 1);
        } else if (onDisk == acked || (onDisk == -1 && acked == 0)) {
            ++unchanged;
        } else if (onDisk == acked + 1) {
            ++inFlight;  // the save under way had landed when the kill came
            acked = onDisk;
        } else {
            ++lost;
            std::printf("kill %d: saved level %d, but level %d was reported saved\n", k + 1, onDisk, acked);
        }
    }
    // One more start-up, as the next run of the game: it clears what the kills left.
    engine::Settings::Init({"--data-dir", dir});
    engine::DataFolder::Init(false);
    const int tempAfterStart = TemporaryFiles(dir);

    std::printf("save soak: %d kills, %d saves completed, last level saved %d\n", kills, saves, acked);
    std::printf("  file as last reported: %d, in-flight save landed: %d, broken: %d, progress lost: %d\n", unchanged,
                inFlight, broken, lost);
    std::printf("  kills that left a temporary file: %d (at most %d at once); left after the next start-up: %d\n",
                tempLeft, maxTemp, tempAfterStart);
    std::printf("  folder: %s\n", dir.c_str());
    const bool ok = broken == 0 && lost == 0 && tempAfterStart == 0;
    std::printf("%s\n", ok ? "PASSED" : "FAILED");
    if (ok && ownFolder) fs::remove_all(dir);
    return ok ? 0 : 1;
}
