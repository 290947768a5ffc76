// Small types shared by the tween headers: loop kinds, time modes, rotation
// modes, ids, and the getter and setter signatures.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

// How a tween with more than one loop repeats.
enum class LoopType : std::uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last ended (the change adds up)
};

// Which clock advances a tween.
enum class TimeMode : std::uint8_t {
    Game,  // scaled game time: stops while the time scale is 0
    Real,  // unscaled time: runs on while the game is paused
};

// How a rotation tween given in Euler angles turns.
enum class RotateMode : std::uint8_t {
    Fast,           // the shortest way to the end orientation (never more than 180 degrees)
    FastBeyond360,  // the full angles given: 0 to 720 about one axis is two whole turns
};

// An id that tweens can be tagged with and killed by: a number or a name.
struct TweenId {
    std::uint64_t value = 0;

    constexpr TweenId() = default;
    template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
    constexpr TweenId(I number) : value(static_cast<std::uint64_t>(number) & ~kNameBit) {}
    constexpr TweenId(std::string_view name) : value(Hash(name) | kNameBit) {}
    constexpr TweenId(const char* name) : TweenId(std::string_view(name)) {}

    constexpr bool operator==(const TweenId&) const = default;

private:
    static constexpr std::uint64_t kNameBit = 1ull << 63;
    // FNV-1a: names are hashed so that a tween carries no string.
    static constexpr std::uint64_t Hash(std::string_view s) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h;
    }
};

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;
using TweenCallback = std::function<void()>;

}  // namespace engine
