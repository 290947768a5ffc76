// MTRandom: MT19937, the 32-bit Mersenne Twister, with the reference seeding
// routines (one seed, or a key array) and the reference tempered output.
// The reward cooldowns draw their lengths from a freshly made default-state
// generator (see Utilities::RandomRange).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Record.h"

// The generator's state: 624 words and the index of the next word to temper
// (624: block used up, 625: never seeded).
struct MTState {
    std::int32_t mti = 625;
    std::array<std::uint32_t, 624> mt{};
};
QS_RECORD(MTState, mti, mt)

// Raised when a state file cannot be read or written.
class GeneratorStateException : public std::runtime_error {
public:
    GeneratorStateException(const std::string& cause, std::string stackTrace)
        : std::runtime_error("Failed to load generator state in MTRandom.loadState:\n" + cause),
          stackTrace_(std::move(stackTrace)) {}
    const std::string& stackTrace() const { return stackTrace_; }

private:
    std::string stackTrace_;
};

class GeneratorSaveException : public std::runtime_error {
public:
    GeneratorSaveException(const std::string& cause, std::string stackTrace)
        : std::runtime_error("Failed to save generator state in MTRandom.saveState:\n" + cause),
          stackTrace_(std::move(stackTrace)) {}
    const std::string& stackTrace() const { return stackTrace_; }

private:
    std::string stackTrace_;
};

class MTRandom {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    MTRandom();  // seed 5489
    explicit MTRandom(std::uint32_t seed);
    explicit MTRandom(const std::vector<std::uint32_t>& key);  // at least one word
    explicit MTRandom(bool systemSeeded);                      // the value is not read
    explicit MTRandom(double cryptoSeeded);                    // the value is not read
    // From a state file; throws GeneratorStateException when it can't be read.
    explicit MTRandom(const std::string& statePath);
    explicit MTRandom(const char* statePath) : MTRandom(std::string(statePath)) {}

    std::uint32_t NextUInt32();
    // The next output shifted right by one: 0 to 2147483647.
    std::int32_t Next();

    void InitGenrand(std::uint32_t seed);
    void InitByArray(const std::vector<std::uint32_t>& key);
    void SeedFromSystemRandom();
    void SeedFromCrypto();

    // The state as an XML file (root "MTState", children mti and mt). Nothing
    // in the game calls these; callers catch the exceptions.
    void loadState(const std::string& path);
    void saveState(const std::string& path) const;

    const MTState& state() const { return state_; }
    void SetState(const MTState& state) { state_ = state; }

private:
    void Generate();

    MTState state_;
    std::unique_ptr<std::mt19937_64> systemRandom_;  // made by the system-seeded form
};
