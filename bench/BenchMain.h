// The main of a benchmark program: runs the benchmarks, then prints the
// program's own table of figures beside their goals.
#pragma once
#include <benchmark/benchmark.h>

namespace bench {

inline int Main(int argc, char** argv, void (*printFigures)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFigures();
    return 0;
}

}  // namespace bench
