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

// The generator's state: 624 words and the index of the next word to temper
// (624: block used up, 625: never seeded).
struct MTState {
    std::int32_t mti = 625;
    std::array<std::uint32_t, 624> mt{};
};

class MTRandom {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    MTRandom();                                            // seed 5489
    explicit MTRandom(std::uint32_t seed);
    explicit MTRandom(const std::vector<std::uint32_t>& key);  // at least one word
    explicit MTRandom(bool systemSeeded);                  // the value is not read
    explicit MTRandom(double cryptoSeeded);                // the value is not read

    std::uint32_t NextUInt32();
    // The next output shifted right by one: 0 to 2147483647.
    std::int32_t Next();

    void InitGenrand(std::uint32_t seed);
    void InitByArray(const std::vector<std::uint32_t>& key);
    void SeedFromSystemRandom();
    void SeedFromCrypto();

    const MTState& state() const { return state_; }
    void SetState(const MTState& state) { state_ = state; }

private:
    void Generate();

    MTState state_;
    std::unique_ptr<std::mt19937_64> systemRandom_;  // made by the system-seeded form
};
