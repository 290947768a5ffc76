// Random: the engine's global generator (xorshift128, seedable), random
// 128-bit identifiers and cryptographic random bytes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void InitState(std::int32_t seed);
    // Integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Quat rotation();

    struct StateData {
        std::uint32_t x, y, z, w;
    };
    static StateData state();
    static void SetState(const StateData& s);

private:
    static std::uint32_t Next();
};

// A random 128-bit identifier, independent of the seeded generator.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};
    static Guid NewGuid();
    // A run that must repeat (the headless simulator) draws identifiers from a
    // generator of its own, seeded here, instead of the system's source; the
    // engine's seeded generator is left alone either way. UseSystemSource()
    // goes back to the system's source.
    static void UseSeededSource(std::uint64_t seed);
    static void UseSystemSource();
    std::string ToString() const;  // 8-4-4-4-12 lowercase hex
    bool operator==(const Guid&) const = default;
    auto operator<=>(const Guid&) const = default;
};

// Bytes from the operating system's cryptographic source.
std::vector<std::uint8_t> CryptoRandomBytes(std::size_t count);

}  // namespace engine
