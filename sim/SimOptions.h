// The simulator's command-line options, in one list: the command line is
// checked against it and `--help` prints it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"

namespace sim {

enum class PlayerKind { Perfect, Random, Idle };

struct SimOptions {
    int levels = 1;
    PlayerKind player = PlayerKind::Perfect;
    int seed = 0;
    std::string dataDir;  // empty: a fresh temporary folder
    std::string config;   // empty: the cached or built-in configuration
};

const std::vector<engine::OptionDef>& SimOptionList();

// Checks the command line; handles --help and --version. On success `options` holds the run.
engine::CommandLine::Result ParseSimOptions(const std::vector<std::string>& args, SimOptions& options);

constexpr int kMaxLevels = 100000;

}  // namespace sim
