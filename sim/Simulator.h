// Simulator: plays whole levels headless, as fast as the machine allows, with
// a scripted player that taps through the event system as a person would.
// The clock is the headless runner's fixed one and every random source is
// seeded from the run's seed, so one seed prints the same lines.
#pragma once
#include <iosfwd>

#include "sim/SimOptions.h"

namespace sim {

// Exit codes besides 0.
constexpr int kExitIoError = 1;   // the saved game is there but cannot be read
constexpr int kExitBadInput = 2;  // the command line, the configuration file or the data folder
constexpr int kExitHang = 3;      // no progress for kHangGameSeconds
constexpr int kExitCrash = 4;

// Ten game minutes without a stage's outcome or the panel the player waits for: a hang.
constexpr float kHangGameSeconds = 10 * 60;

// Plays the run; the JSON lines go to `out`, a hang or bad input is told on `err`.
int Run(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace sim
