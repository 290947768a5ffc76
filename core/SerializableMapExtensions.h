// Counting operations on a key-to-integer map (the saved per-clue-kind play
// counts). Any std::map-like container serves; for other value types the
// changes do nothing and the read gives the value type's default.
#pragma once
#include <type_traits>

#include "core/MathUtils.h"
#include "engine/core/Saturating.h"

class SerializableMapExtensions {
public:
    // Adds the key with 0 when absent, then adds the amount.
    template <class Map, class Key>
    static void AddToValue(Map& map, const Key& key, int amount) {
        if constexpr (std::is_integral_v<typename Map::mapped_type>) {
            auto& value = map[key];
            value = engine::SaturatingAdd<typename Map::mapped_type>(value, amount);
        }
    }
    // Adds the key with 0 when absent, then value := PositiveMod(value + amount, modulus).
    template <class Map, class Key>
    static void AddToValueWrapped(Map& map, const Key& key, int amount, int modulus) {
        if constexpr (std::is_integral_v<typename Map::mapped_type>) {
            auto& value = map[key];
            value = MathUtils::PositiveMod(engine::SaturatingAdd<int>(value, amount), modulus);
        }
    }
    // The key's value, 0 when absent; never adds the key.
    template <class Map, class Key>
    static typename Map::mapped_type GetValueOrZero(const Map& map, const Key& key) {
        if constexpr (std::is_integral_v<typename Map::mapped_type>) {
            auto it = map.find(key);
            return it == map.end() ? 0 : it->second;
        } else {
            return {};
        }
    }
};
