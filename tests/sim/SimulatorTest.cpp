// The simulator run as its users run it: whole levels played by a perfect,
// a random and an idle player, the saved game they leave behind, the same
// lines for one seed, and a hang or a bad configuration told as such.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "core/HintMode.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/io/AssetFolder.h"
#include "sim/SimOptions.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What one run of the simulator left. Entry i of lines is the parsed form of text[i], so a failed
// check can print the raw line. The defaults stand when the command cannot be started: -1 and no
// lines, which the exit code checks then catch.
struct SimRun {
    int exitCode = -1;
    std::vector<json> lines;  // every stdout line, parsed
    std::vector<std::string> text;
    std::string error;
};

// Gives each test a folder of its own for the data folder, the configuration and the captured
// stderr. Sim() runs the simulator as a separate process, so two runs in one test share nothing in
// memory: what the second knows of the first comes through the data folder.
class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("quizstage-sim-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by an interrupted run is cleared before
        // use.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The shipped configuration with some game settings changed, written to a file.
    std::string Config(const json& gameSettings) {
        const auto shipped =
            engine::AssetFolder::ReadText("sdk/plovikkit_zentrka_" + engine::Application::version() + ".txt");
        json config = shipped ? json::parse(*shipped) : json::object();
        // Replaces single settings and leaves the other shipped ones as they are. Without a
        // shipped file the configuration holds just the settings given here.
        for (const auto& [key, value] : gameSettings.items()) config["game_settings"][key] = value;
        const fs::path file = dir / "config.json";
        std::ofstream(file) << config.dump();
        return file.string();
    }

    // Runs the simulator through the shell and collects its exit code, stdout and stderr. The
    // shell splits args at spaces, so a path passed in them must not contain any.
    SimRun Sim(const std::string& args) {
        const std::string errFile = (dir / "stderr.txt").string();
        // popen hands over stdout alone, so stderr goes to a file that is read once the process
        // has ended.
        const std::string command = std::string(QS_SIM_BINARY) + " " + args + " 2>" + errFile;
        SimRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        std::string out;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // pclose waits for the process to end. The pipe has been read to its end by now, so the
        // simulator cannot be stuck writing to a full one.
        const int status = pclose(pipe);
        // A process ended by a signal has no exit status; it is given as -1, which matches none of
        // the codes the tests expect.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            run.text.push_back(line);
            // The last argument turns exceptions off: a line that is not JSON, such as one of the
            // --help text, becomes a discarded value and the run is still returned.
            run.lines.push_back(json::parse(line, nullptr, false));
        }
        std::ifstream errors(errFile);
        run.error.assign(std::istreambuf_iterator<char>(errors), {});
        return run;
    }
    std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
    // The saved game the run left in the data folder.
    json SavedGame() const {
        std::ifstream file(dir / "data" / "prefs.json");
        const json prefs = json::parse(file, nullptr, false);
        if (!prefs.is_object() || !prefs.contains("save_game")) return json();
        // The saved game is JSON kept as a string inside the JSON of the preferences, so it takes
        // a second parse. Callers check is_object() first, since a missing game gives null and a
        // damaged one a discarded value.
        return json::parse(prefs["save_game"].get<std::string>(), nullptr, false);
    }

    fs::path dir;
};

// Short levels: two stages won, so that a test plays several in a few seconds.
const json kShortLevels = {{"win_requirement", 2}};

TEST_F(SimulatorTest, APerfectPlayerWinsEveryLevelAndTheSavedGameGoesOnFromTheNextOne) {
    const std::string config = Config(kShortLevels);
    SimRun run = Sim("--levels 3 --player perfect --seed 7 --config " + config + " " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // One line for each of the three levels and the summary after them.
    ASSERT_EQ(run.lines.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const json& level = run.lines[static_cast<std::size_t>(i)];
        // Stops the test before the lookups below, which need an object.
        ASSERT_FALSE(level.is_discarded()) << run.text[static_cast<std::size_t>(i)];
        EXPECT_EQ(level["level"], i + 1);
        EXPECT_EQ(level["won"], true);
        EXPECT_EQ(level["player_score"], 2);
        EXPECT_LT(level["opponent_score"].get<int>(), 2);
        // Each stage gives its point to one side: a level won 2 to 1 has three stages, and kinds
        // then lists three entries.
        EXPECT_EQ(level["stages"].get<int>(), level["player_score"].get<int>() + level["opponent_score"].get<int>());
        EXPECT_EQ(level["kinds"].size(), level["stages"].get<std::size_t>());
        EXPECT_GT(level["frames"].get<int>(), 0);
        // The game runs at 60 frames for each game second, so 600 frames have to be told as 10
        // seconds.
        EXPECT_NEAR(level["game_seconds"].get<double>(), level["frames"].get<int>() / 60.0, 0.01);
    }
    const json& summary = run.lines.back();
    EXPECT_EQ(summary["levels"], 3);
    EXPECT_EQ(summary["won"], 3);
    EXPECT_GT(summary["ratio"].get<double>(), 0);
    EXPECT_GT(summary["peak_rss_mb"].get<double>(), 0);
    for (const char* key : {"wall_seconds", "game_seconds"}) EXPECT_TRUE(summary.contains(key)) << key;

    // A later run on the folder starts where this one stopped (the configuration came with it).
    SimRun later = Sim("--levels 1 --player perfect --seed 7 " + DataDir());
    ASSERT_EQ(later.exitCode, 0) << later.error;
    // Levels 1 to 3 were won above, so the saved game goes on at 4. In an empty folder this run
    // would start at 1.
    EXPECT_EQ(later.lines.at(0)["level"], 4);
    EXPECT_EQ(later.lines.at(0)["stages"].get<int>(),
              later.lines.at(0)["player_score"].get<int>() + later.lines.at(0)["opponent_score"].get<int>());
}

TEST_F(SimulatorTest, WithTheShippedConfigurationEveryRewardScreenIsAnsweredOnTheWay) {
    // Three full levels: the chest room on the third key, the slot machine after a won level
    // and the gift box at the start of a stage all come up, and each is answered by its buttons.
    SimRun run = Sim("--levels 3 --player perfect --seed 5 " + DataDir());
    // A reward screen that nobody answers would hold up the run, which then ends with the code for
    // a hang instead of 0.
    ASSERT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines.back()["won"], 3);
    const json save = SavedGame();
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["level"], 4);
    EXPECT_GE(save["progress"]["chest_room_offset"].get<int>(), 1) << "the chest room was visited";
    EXPECT_LT(save["keys"].get<int>(), 3) << "its keys were spent";
    EXPECT_GT(save["cash"].get<int>(), 0) << "on suitcases that held cash";
    // The gift and the slot machine declined: nothing unlocked for an advert or bought with cash.
    EXPECT_EQ(save["progress"]["unlocked_male_accessories"], json::array({0}));
    EXPECT_EQ(save["progress"]["unlocked_female_accessories"], json::array({0}));
    EXPECT_EQ(save["slotMachineSpins"], 0);
}

// Works out from the shipped unlock table how many levels it takes to meet every kind, plays that
// many and goes through the printed levels in order. Two maps keep, for each kind, the level where
// its card showed and the level where it was first played; the rules on order, tutorials and
// repeated cards are checked against them.
TEST_F(SimulatorTest, WithTheShippedConfigurationEveryClueKindIsMetOneAtATimeAfterItsCard) {
    // The unlock table of the configuration the game ships with, and the kinds' names and pictures.
    const auto shipped =
        engine::AssetFolder::ReadText("sdk/plovikkit_zentrka_" + engine::Application::version() + ".txt");
    ASSERT_TRUE(shipped);
    const json settings = json::parse(*shipped)["game_settings"];
    ASSERT_TRUE(settings.contains("game_mode_requirements")) << "the shipped configuration sets no unlock table";
    // The table is itself JSON inside a string setting: a list of pairs, each a kind's number and
    // a count of levels.
    const json table = json::parse(settings["game_mode_requirements"].get<std::string>());
    const json kinds = json::parse(*engine::AssetFolder::ReadText("data/words/clue_kinds.json"))["kinds"];
    struct Kind {
        std::string title, picture;
        // 0 means unlocked from the start. -1 remains for a kind the table does not name: it is
        // not asked for a card at the end, but if it is played it needs one first.
        int levels = -1;
    };
    std::map<std::string, Kind> byName;  // by the name the simulator prints
    // Turns a kind's number into the enum name that the simulator prints, so that both sides use
    // the same key. A number without a name throws and fails the test.
    auto printed = [](const json& kind) {
        return std::string(EnumName(static_cast<HintMode>(kind.get<int>())).value());
    };
    for (const json& k : kinds) {
        std::string title = k["name"].get<std::string>();
        for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A kind named "Sound" with the icon "pics/sound.png" would be stored as "SOUND UNLOCKED!"
        // and "sound", the forms in which a card is printed.
        byName[printed(k["kind"])] = {title + " UNLOCKED!", fs::path(k["icon"].get<std::string>()).stem().string()};
    }
    // One level more than the sum of the counts. With counts of 0, 2 and 3 the last card may come
    // as late as level 5, and its kind has to be played in a later level, so six are needed.
    int levelsToUnlockAll = 1;
    for (const json& pair : table) {
        // at() throws for a kind that clue_kinds.json does not list, so the two files have to
        // agree.
        byName.at(printed(pair[0])).levels = pair[1].get<int>();
        levelsToUnlockAll += pair[1].get<int>();
    }

    SimRun run = Sim("--levels " + std::to_string(levelsToUnlockAll) + " --player perfect --seed 3 " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(levelsToUnlockAll) + 1);
    std::map<std::string, int> cardLevel, firstLevel;
    // Stops one short of the end, because the last line is the summary and has no kinds.
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
        const json& line = run.lines[i];
        const int level = line["level"].get<int>();
        int newKinds = 0;
        for (const json& played : line["kinds"]) {
            const std::string name = played.get<std::string>();
            // Only a kind's first appearance is checked; later ones need no card or tutorial.
            if (firstLevel.count(name)) continue;
            firstLevel[name] = level;
            ++newKinds;
            const Kind& kind = byName.at(name);
            if (kind.levels == 0) continue;  // unlocked from the start: no card, no tutorial
            // The card must come from an earlier level: one shown in level 4 allows the kind from
            // level 5 on, not in level 4 itself.
            EXPECT_TRUE(cardLevel.count(name) && cardLevel[name] < level)
                << name << " was played in level " << level << " before its card showed";
            EXPECT_NE(std::find(line["tutorials"].begin(), line["tutorials"].end(), played), line["tutorials"].end())
                << name << "'s first stage came without its tutorial: " << run.text[i];
        }
        // Kinds unlocked from the start count here too, since the counter goes up before they are
        // skipped, so even the first level may bring in one kind at most.
        EXPECT_LE(newKinds, 1) << "more than one new kind at once: " << run.text[i];
        for (const json& card : line["new_kind_cards"]) {
            // A card carries no kind, so its title leads back to one. The picture is then compared
            // with that kind's own icon.
            const auto kind = std::find_if(byName.begin(), byName.end(),
                                           [&](const auto& k) { return k.second.title == card["title"]; });
            // The iterator is dereferenced right below, so a title that belongs to no kind has to
            // end the test here.
            ASSERT_NE(kind, byName.end()) << card.dump();
            EXPECT_EQ(card["picture"], kind->second.picture) << kind->first << " shows another kind's picture";
            EXPECT_FALSE(cardLevel.count(kind->first)) << kind->first << "'s card showed twice";
            cardLevel[kind->first] = level;
        }
    }
    EXPECT_EQ(firstLevel.size(), 10u) << "every clue kind is played";
    for (const auto& [name, kind] : byName) {
        if (kind.levels > 0) {
            EXPECT_TRUE(cardLevel.count(name)) << name << " never showed its card";
        }
    }
}

TEST_F(SimulatorTest, AnIdlePlayerLosesTheFirstLevelAndKeepsIt) {
    const std::string config = Config(kShortLevels);
    SimRun run = Sim("--levels 2 --player idle --seed 3 --config " + config + " " + DataDir());
    ASSERT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(run.lines.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // A lost level is played again: both lines say level 1, where a win would have moved the
        // second to level 2.
        EXPECT_EQ(run.lines[static_cast<std::size_t>(i)]["level"], 1) << run.text[static_cast<std::size_t>(i)];
        EXPECT_EQ(run.lines[static_cast<std::size_t>(i)]["won"], false);
        // The opponent wins by reaching the two stages that the short configuration asks for.
        EXPECT_EQ(run.lines[static_cast<std::size_t>(i)]["opponent_score"], 2);
    }
    EXPECT_EQ(run.lines.back()["won"], 0);
}

TEST_F(SimulatorTest, TwoRunsWithOneSeedPrintTheSameLines) {
    const std::string config = Config(kShortLevels);
    // Plays two levels with the given seed and returns the lines without the values that differ
    // from run to run.
    auto lines = [&](int seed) {
        // The first call leaves a saved game behind. Without a fresh folder the second would go on
        // from it and print different lines, even with the same seed.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        SimRun run =
            Sim("--levels 2 --player random --seed " + std::to_string(seed) + " --config " + config + " " + DataDir());
        // EXPECT and not ASSERT: the latter returns without a value, which a lambda that returns
        // the lines cannot do.
        EXPECT_EQ(run.exitCode, 0) << run.error;
        if (!run.lines.empty()) {
            run.lines.back().erase("wall_seconds");  // the machine's, not the game's
            run.lines.back().erase("peak_rss_mb");
            run.lines.back().erase("ratio");
        }
        return run.lines;
    };
    const auto first = lines(11);
    // Two runs that printed nothing would also be equal, so the number of lines is settled first:
    // two levels and the summary.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(lines(11), first);
}

TEST_F(SimulatorTest, EndlessTurnsAreReportedAsAHang) {
    // An idle player's turn that never runs out: nothing happens for ever.
    const std::string config = Config({{"initial_turn_time", 100000}, {"player_turn", 100000}});
    SimRun run = Sim("--levels 1 --player idle --seed 1 --config " + config + " " + DataDir());
    // Code 3 is for a hang and sets it apart from refused input, which ends with 2.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.error.find("no progress for 10 game minutes in level 1"), std::string::npos) << run.error;
    EXPECT_NE(run.error.find("panels open: none"), std::string::npos) << "it says what was on screen: " << run.error;
    EXPECT_TRUE(run.lines.empty()) << "no summary for a run that hung";
}

TEST_F(SimulatorTest, BadInputIsRefusedWithAClearMessage) {
    std::ofstream(dir / "broken.json") << "{\"game_settings\": 3}";
    // A string and an array stand where numbers are expected; the message looked for below names
    // player_turn, the array.
    std::ofstream(dir / "wrong-types.json") << R"({"game_settings": {"win_requirement": "9", "player_turn": []}})";
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);  // would block a plain open for ever
    struct Case {
        std::string args;
        std::string message;
    };
    // Each message is only a fragment to be found in stderr, so the wording around it may change.
    // For "--levels 0" it is enough that the option is named.
    const std::vector<Case> cases = {
        {"--player lucky", "--player takes perfect, random or idle"},
        {"--levels 0", "--levels"},
        {"--config " + (dir / "missing.json").string(), "cannot be read"},
        {"--config " + (dir / "broken.json").string(), "rejected (game_settings is not an object"},
        {"--config " + (dir / "wrong-types.json").string(), "rejected ('game_settings.player_turn' is not a number"},
        {"--config " + (dir / "fifo.json").string(), "cannot be read"},
    };
    for (const auto& c : cases) {
        SimRun run = Sim(c.args + " " + DataDir());
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.error.find(c.message), std::string::npos) << c.args << ": " << run.error;
    }
    SimRun help = Sim("--help");
    // README shows the very table --help prints.
    std::ifstream readme(std::string(QS_ASSETS_DIR) + "/../README.md");
    const std::string readmeText{std::istreambuf_iterator<char>(readme), {}};
    const std::string table = engine::CommandLine::HelpTable(sim::SimOptionList());
    // The table is looked for as one piece, so README has to match it to the character, spacing
    // and line breaks included. After a change to the options it must be copied there again. A
    // README that cannot be opened reads as empty text and fails here too.
    EXPECT_NE(readmeText.find(table), std::string::npos) << "README's simulator table differs from --help:\n" << table;
    EXPECT_EQ(help.exitCode, 0);
    std::string text;
    // Sim() has split the output into lines, which are joined again so that each word can be
    // looked for in the whole text.
    for (const auto& line : help.text) text += line + "\n";
    for (const char* word : {"--levels", "--player", "--seed", "--data-dir", "--config", "peak_rss_mb"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
