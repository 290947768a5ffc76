// One fuzz program per target: built with -DQS_FUZZ_TARGET="<name>" and
// linked with libFuzzer (clang only; `make fuzz`).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target* target = [] {
        fuzz::SetUpOnce();
        const fuzz::Target* t = fuzz::FindTarget(QS_FUZZ_TARGET);
        if (!t) {
            std::fprintf(stderr, "no fuzz target named %s\n", QS_FUZZ_TARGET);
            std::abort();
        }
        return t;
    }();
    target->run(data, size);
    return 0;
}
