/*
 * Generates pseudo-random 32-bit numbers with the Mersenne Twister MT19937. The state of 624 words
 * is filled from a seed, a key array, a saved file or system randomness. Seeding leaves mti at
 * 624, meaning all words are used up, so the first draw runs Generate; NextUInt32 then hands out
 * one word per call until the block is spent.
 */
#include "core/MTRandom.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TextFile.h"
#include "engine/io/Xml.h"

namespace {
constexpr int kN = 624;
constexpr int kM = 397;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
constexpr std::array<std::uint32_t, 2> kMag01 = {0x0u, 0x9908b0dfu};
}  // namespace

MTRandom::MTRandom() { InitGenrand(kDefaultSeed); }
MTRandom::MTRandom(std::uint32_t seed) { InitGenrand(seed); }
MTRandom::MTRandom(const std::vector<std::uint32_t>& key) { InitByArray(key); }
// The argument's value is ignored; its type alone picks the seeding: bool for the system
// generator, double for cryptographic bytes.
MTRandom::MTRandom(bool) { SeedFromSystemRandom(); }
MTRandom::MTRandom(double) { SeedFromCrypto(); }
MTRandom::MTRandom(const std::string& statePath) { loadState(statePath); }

void MTRandom::loadState(const std::string& path) {
    // Read into a local first, so a failed read throws and leaves the current state untouched.
    MTState loaded;
    std::string why;
    if (!engine::ReadXmlFile(path, "MTState", loaded, &why))
        throw GeneratorStateException(why.empty() ? "unreadable file " + path : why, "at MTRandom::loadState");
    state_ = loaded;
}

void MTRandom::saveState(const std::string& path) const {
    if (!engine::WriteXmlFile(path, "MTState", state_))
        throw GeneratorSaveException("could not write " + path, "at MTRandom::saveState");
}

void MTRandom::InitGenrand(std::uint32_t seed) {
    auto& mt = state_.mt;
    mt[0] = seed;
    for (int i = 1; i < kN; ++i) {
        const std::uint32_t prev = mt[static_cast<std::size_t>(i - 1)];
        mt[static_cast<std::size_t>(i)] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    state_.mti = kN;
}

void MTRandom::InitByArray(const std::vector<std::uint32_t>& key) {
    InitGenrand(19650218u);
    if (key.empty()) {
        // The reference routine reads the first word; an empty key stays at the base seeding.
        engine::Log::Error("core", "MTRandom needs a key of at least one word");
        return;
    }
    auto& mt = state_.mt;
    const int length = static_cast<int>(key.size());
    int i = 1, j = 0;
    // Enough rounds to use each key word and reach each state word: a 4-word key takes 624 rounds
    // with j cycling 0 to 3, a 1000-word key takes 1000.
    for (int k = std::max(kN, length); k > 0; --k) {
        const std::uint32_t prev = mt[static_cast<std::size_t>(i - 1)];
        mt[static_cast<std::size_t>(i)] = (mt[static_cast<std::size_t>(i)] ^ ((prev ^ (prev >> 30)) * 1664525u)) +
                                          key[static_cast<std::size_t>(j)] + static_cast<std::uint32_t>(j);
        ++i;
        ++j;
        if (i >= kN) {
            // Word 0 takes the last word's value so that the next round, at i = 1, chains on from
            // it.
            mt[0] = mt[kN - 1];
            i = 1;
        }
        if (j >= length) j = 0;
    }
    for (int k = kN - 1; k > 0; --k) {
        const std::uint32_t prev = mt[static_cast<std::size_t>(i - 1)];
        mt[static_cast<std::size_t>(i)] =
            (mt[static_cast<std::size_t>(i)] ^ ((prev ^ (prev >> 30)) * 1566083941u)) - static_cast<std::uint32_t>(i);
        ++i;
        if (i >= kN) {
            mt[0] = mt[kN - 1];
            i = 1;
        }
    }
    // The set top bit keeps the state from being all zero, which would yield zeros forever.
    mt[0] = 0x80000000u;
}

void MTRandom::SeedFromSystemRandom() {
    systemRandom_ = std::make_unique<std::mt19937_64>(std::random_device{}());
    // [-2^31, 2^31 - 1) shifted up by 2^31: 0 to 2^32 - 2.
    std::uniform_int_distribution<std::int64_t> draw(std::numeric_limits<std::int32_t>::min(),
                                                     std::int64_t{std::numeric_limits<std::int32_t>::max()} - 1);
    InitGenrand(static_cast<std::uint32_t>(draw(*systemRandom_) + 2147483648LL));
}

void MTRandom::SeedFromCrypto() {
    const auto bytes = engine::CryptoRandomBytes(4 * kN + 1);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kN); ++i) {
        state_.mt[i] = static_cast<std::uint32_t>(bytes[4 * i]) | (static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8) |
                       (static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16) |
                       (static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24);
    }
    state_.mti = kN;
}

void MTRandom::Generate() {
    auto& mt = state_.mt;
    int k = 0;
    for (; k < kN - kM; ++k) {
        const std::uint32_t y =
            (mt[static_cast<std::size_t>(k)] & kUpperMask) | (mt[static_cast<std::size_t>(k + 1)] & kLowerMask);
        mt[static_cast<std::size_t>(k)] = mt[static_cast<std::size_t>(k + kM)] ^ (y >> 1) ^ kMag01[y & 1u];
    }
    // From k = 227 on, k + 397 would pass the end, so the index goes back by 227 to words already
    // renewed in this call: k = 227 reads word 0. The loops must therefore run upwards.
    for (; k < kN - 1; ++k) {
        const std::uint32_t y =
            (mt[static_cast<std::size_t>(k)] & kUpperMask) | (mt[static_cast<std::size_t>(k + 1)] & kLowerMask);
        mt[static_cast<std::size_t>(k)] = mt[static_cast<std::size_t>(k + (kM - kN))] ^ (y >> 1) ^ kMag01[y & 1u];
    }
    const std::uint32_t y = (mt[kN - 1] & kUpperMask) | (mt[0] & kLowerMask);
    mt[kN - 1] = mt[kM - 1] ^ (y >> 1) ^ kMag01[y & 1u];
    state_.mti = 0;
}

std::uint32_t MTRandom::NextUInt32() {
    // An mti of 625 marks a state not yet seeded. InitGenrand sets it to 624, so this test must
    // come before the next one, which then generates the block.
    if (state_.mti == kN + 1) InitGenrand(kDefaultSeed);
    if (state_.mti >= kN || state_.mti < 0) Generate();
    std::uint32_t y = state_.mt[static_cast<std::size_t>(state_.mti++)];
    // Tempering mixes the bits of the copy in y; the stored word stays as it is, because Generate
    // builds on the untempered values.
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= (y >> 18);
    return y;
}

// Dropping the lowest bit leaves 31 bits, so the result runs from 0 to 2147483647 and is never
// negative.
std::int32_t MTRandom::Next() { return static_cast<std::int32_t>(NextUInt32() >> 1); }
