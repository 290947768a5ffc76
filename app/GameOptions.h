// The game's command-line options, in one list: main() checks the command line
// against it, `--help` prints it, and README.md's options table is this list
// (a test compares the two).
#pragma once
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"

namespace app {

const std::vector<engine::OptionDef>& GameOptions();

// Checks the command line and the QUIZSTAGE_* environment against the list;
// handles --help and --version.
engine::CommandLine::Result CheckGameOptions(const std::vector<std::string>& args);

// The smallest and largest window side --size accepts.
constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxFrames = 100000000;

}  // namespace app
