// quizstage-sim: plays whole levels headless as fast as the machine allows.
// `quizstage-sim --help` lists the options.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#include "sim/Simulator.h"

namespace {
// A crash is told as one, not as a silent stop.
void OnCrash(int signal) {
    const char* text = signal == SIGSEGV   ? "quizstage-sim: crashed (segmentation fault)\n"
                       : signal == SIGABRT ? "quizstage-sim: crashed (aborted)\n"
                                           : "quizstage-sim: crashed\n";
    std::size_t length = 0;
    while (text[length]) ++length;
    if (write(STDERR_FILENO, text, length) < 0) {}
    _exit(sim::kExitCrash);
}
}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    sim::SimOptions options;
    const auto checked = sim::ParseSimOptions(args, options);
    if (checked.exit) {
        std::fputs(checked.output.c_str(), stdout);
        std::fputs(checked.error.c_str(), stderr);
        return checked.exitCode;
    }
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnCrash);
    try {
        return sim::Run(options, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "quizstage-sim: crashed: " << e.what() << "\n";
        return sim::kExitCrash;
    }
}
