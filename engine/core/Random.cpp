/*
 * Draws numbers from one process-wide state, gState, which the shape helpers advance through value
 * and Range; saving that state and setting it again replays the same sequence. Identifiers have a
 * separate source: system bytes by default, or a splitmix64 stream after UseSeededSource, where
 * the same seed repeats the same identifiers.
 */
#include "engine/core/Random.h"

#include <sys/random.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {
Random::StateData gState{123456789u, 362436069u, 521288629u, 88675123u};

// The identifiers' own generator, when a run seeds it (splitmix64).
bool gGuidSeeded = false;
std::uint64_t gGuidState = 0;
std::uint64_t NextGuidWord() {
    std::uint64_t z = (gGuidState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(std::int32_t seed) {
    // Fill the four words from the seed with a small LCG so that nearby seeds differ.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    gState.x = s;
    // The + 1 keeps the four words from all being zero, a state xorshift could never leave: seed 0
    // gives x = 0 but y = 1.
    gState.y = gState.x * 1812433253u + 1u;
    gState.z = gState.y * 1812433253u + 1u;
    gState.w = gState.z * 1812433253u + 1u;
}

std::uint32_t Random::Next() {
    std::uint32_t t = gState.x ^ (gState.x << 11);
    gState.x = gState.y;
    gState.y = gState.z;
    gState.z = gState.w;
    gState.w = gState.w ^ (gState.w >> 19) ^ t ^ (t >> 8);
    return gState.w;
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw, so the sequence does not advance.
    if (max <= min) return min;
    // The difference is taken in 64 bits because it can exceed an int, as from -2000000000 to
    // 2000000000.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// Keeps 23 bits, which a float holds exactly, and divides by the largest such number, so both 0
// and 1 can come out.
float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vec2 Random::insideUnitCircle() {
    const float angle = value() * 2.f * math::kPi;
    // The square root spreads points evenly over the area; with plain value() half of them would
    // land within radius 0.5, which covers only a quarter of the disc.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vec3 Random::onUnitSphere() {
    const float z = Range(-1.f, 1.f);
    const float a = value() * 2.f * math::kPi;
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
// centre.
Vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quat Random::rotation() { return math::Euler(Range(0.f, 360.f), Range(0.f, 360.f), Range(0.f, 360.f)); }

Random::StateData Random::state() { return gState; }
void Random::SetState(const StateData& s) { gState = s; }

std::vector<std::uint8_t> CryptoRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    std::size_t got = 0;
    while (got < count) {
        // getrandom may deliver fewer bytes than asked for, so each pass continues at got, and the
        // fallback also keeps what has arrived.
        const ssize_t n = getrandom(out.data() + got, count - got, 0);
        if (n <= 0) {
            // The system source failed: fall back to std::random_device, logged.
            Log::Warning("random", "getrandom failed; using std::random_device");
            std::random_device rd;
            for (; got < count; ++got) out[got] = static_cast<std::uint8_t>(rd());
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return out;
}

void Guid::UseSeededSource(std::uint64_t seed) {
    gGuidSeeded = true;
    gGuidState = seed;
}

void Guid::UseSystemSource() { gGuidSeeded = false; }

Guid Guid::NewGuid() {
    Guid g;
    if (gGuidSeeded) {
        for (int half = 0; half < 2; ++half) {
            const std::uint64_t word = NextGuidWord();
            for (int i = 0; i < 8; ++i)
                g.bytes[static_cast<std::size_t>(half * 8 + i)] = static_cast<std::uint8_t>(word >> (8 * i));
        }
    } else {
        auto bytes = CryptoRandomBytes(16);
        std::copy(bytes.begin(), bytes.end(), g.bytes.begin());
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group of the text starts with
    // 4.
    g.bytes[6] = static_cast<std::uint8_t>((g.bytes[6] & 0x0F) | 0x40);  // version 4
    g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // variant 1
    return g;
}

std::string Guid::ToString() const {
    // Room for 32 hex digits, 4 hyphens and the terminating null.
    char buf[37];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return buf;
}

}  // namespace engine
