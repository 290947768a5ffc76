// The readers of outside input, each as one function of a byte buffer: the
// fuzz programs (tests/fuzz/FuzzMain.cpp, `make fuzz`) call them on mutated
// input, and the regression test runs them on every reproducer a fuzzer ever
// found (tests/data/fuzz/<target>/). A target must never crash, leak or trip
// a sanitizer, whatever the bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;
    void (*run)(const std::uint8_t* data, std::size_t size);
};

const std::vector<Target>& Targets();
const Target* FindTarget(const std::string& name);
// Quiet logs and a throwaway data folder; once per process.
void SetUpOnce();

}  // namespace fuzz
