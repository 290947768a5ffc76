/*
 * Declares the simulator's options as data and turns a command line into a SimOptions.
 * ParseSimOptions first has engine::CommandLine::Check go over the arguments against the list, and
 * returns early when that asks for an exit. It then goes through the arguments again for the
 * values, replacing a default in the caller's struct just where the option was given. The player's
 * name is compared last, by hand, since the list holds it as plain text.
 */
#include "sim/SimOptions.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace sim {

using engine::OptionDef;
using Kind = OptionDef::Kind;

const std::vector<OptionDef>& SimOptionList() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. An option added here also needs a line in ParseSimOptions that reads its value.
    static const std::vector<OptionDef> options = {
        {"levels", Kind::Int, "N", "`1`", engine::Str("the levels to play, from 1 to ", kMaxLevels), 1, kMaxLevels},
        {"player", Kind::Text, "KIND", "`perfect`",
         "`perfect` taps a letter of the answer each turn, `random` any letter on offer, `idle` never taps; the "
         "first run's choice and every panel are answered by tapping their buttons"},
        {"seed", Kind::Int, "S", "`0`", "seeds every random source of the run: one seed, the same lines", -2147483647,
         2147483647},
        {"data-dir", Kind::Text, "DIR", "a fresh temporary folder",
         "where the saved game lives: a later `quizstage --data-dir DIR` goes on from it"},
        {"config", Kind::Text, "FILE", "none",
         "a remote configuration put in force as if downloaded (and cached in the data folder, as a download is)"},
    };
    return options;
}

engine::CommandLine::Result ParseSimOptions(const std::vector<std::string>& args, SimOptions& options) {
    auto result = engine::CommandLine::Check(args, SimOptionList(), "quizstage-sim", engine::Application::version());
    if (result.exit) {
        if (!result.output.empty())
            result.output +=
                "\nPrints one JSON line per level: {\"level\", \"won\", \"stages\", \"kinds\", \"player_score\", "
                "\"opponent_score\", \"frames\", \"game_seconds\"}, then a summary line: {\"levels\", \"won\", "
                "\"wall_seconds\", \"game_seconds\", \"ratio\", \"peak_rss_mb\"}. Exits with 0; 3 when the game "
                "makes no progress for 10 game minutes; 4 on a crash; 2 for a bad command line or configuration, or a "
                "data "
                "folder that cannot be used or is in use by another run; 1 when its saved game cannot be read.\n";
        return result;
    }
    // Takes both spellings, and the last one given wins: `--seed=1 --seed 2` ends with 2. For
    // `--seed=7` the value starts at 4 + 3 = 7, past the two dashes and the equals sign.
    auto value = [&args](const std::string& name) -> std::optional<std::string> {
        std::optional<std::string> found;
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--" + name && i + 1 < args.size())
                found = args[i + 1];
            else if (args[i].rfind("--" + name + "=", 0) == 0)
                found = args[i].substr(name.size() + 3);
        }
        return found;
    };
    // atoi reports no errors, so this relies on Check having refused a bad number above.
    if (auto v = value("levels")) options.levels = std::atoi(v->c_str());
    if (auto v = value("seed")) options.seed = std::atoi(v->c_str());
    if (auto v = value("data-dir")) options.dataDir = *v;
    if (auto v = value("config")) options.config = *v;
    // The other fields are already written when a bad name is refused here, so a caller must look
    // at result.exit before using the options.
    if (auto v = value("player")) {
        if (*v == "perfect")
            options.player = PlayerKind::Perfect;
        else if (*v == "random")
            options.player = PlayerKind::Random;
        else if (*v == "idle")
            options.player = PlayerKind::Idle;
        else {
            result.exit = true;
            result.exitCode = 2;
            result.error = "quizstage-sim: --player takes perfect, random or idle, not \"" + *v + "\"\n";
        }
    }
    return result;
}

}  // namespace sim
