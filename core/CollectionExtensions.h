// CollectionExtensions: shuffles, random picks and index-safe element access
// on sequences, and reading one number out of a separated text.
//
// Random sources are part of the contract: RandomElement uses the engine's
// seedable generator, Shuffle orders by fresh random 128-bit identifiers and
// so never depends on that generator's seed.
#pragma once
#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace collection_detail {
template <class T>
concept HasEnumName = requires(T v) {
    EnumName(v);
};

// The text of an element, as a log line shows it (enumerators by name).
template <class T>
std::string TextOf(const T& value) {
    if constexpr (HasEnumName<T>) {
        if (auto name = EnumName(value)) return std::string(*name);
        return engine::Str(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return engine::Str(value);
    }
}

template <class Seq>
using Element = std::remove_cvref_t<std::ranges::range_value_t<Seq>>;
}  // namespace collection_detail

class CollectionExtensions {
public:
    // The same elements in a uniformly random order.
    template <class Seq>
    static std::vector<collection_detail::Element<Seq>> Shuffle(const Seq& sequence) {
        using T = collection_detail::Element<Seq>;
        std::vector<std::pair<engine::Guid, T>> keyed;
        for (const auto& e : sequence) keyed.emplace_back(engine::Guid::NewGuid(), e);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(keyed.size());
        for (auto& k : keyed) out.push_back(std::move(k.second));
        return out;
    }

    // An element at the engine's random index; a seed other than 0 re-seeds the
    // engine's generator first (for every later draw of the game too). An empty
    // sequence logs an error and gives the type's default.
    template <class Seq>
    static collection_detail::Element<Seq> RandomElement(const Seq& sequence, int seed = 0) {
        if (seed != 0) engine::Random::InitState(seed);
        const int count = static_cast<int>(std::ranges::size(sequence));
        if (count == 0) {
            engine::Log::Error("core", "Can't pick a random element of an empty list");
            return {};
        }
        return *std::next(std::ranges::begin(sequence), engine::Random::Range(0, count));
    }

    // The element at index modulo the count. An empty sequence logs
    // "No elements in the list!" and gives the type's default.
    template <class Seq>
    static collection_detail::Element<Seq> ElementAtWrapped(const Seq& sequence, int index) {
        const int count = static_cast<int>(std::ranges::size(sequence));
        if (count == 0) {
            engine::Log::Error("core", "No elements in the list!");
            return {};
        }
        int at = index % count;
        if (at < 0) at += count;  // a negative play index still lands in the list
        return *std::next(std::ranges::begin(sequence), at);
    }

    // The element at min(index, count - 1). A negative index or an empty
    // sequence is the caller's error: it is logged and gives the default.
    template <class Seq>
    static collection_detail::Element<Seq> ElementAtClamped(const Seq& sequence, int index) {
        const int count = static_cast<int>(std::ranges::size(sequence));
        if (count == 0 || index < 0) {
            engine::Log::Error("core", engine::Str("Index ", index, " is out of range of a list of ", count));
            return {};
        }
        return *std::next(std::ranges::begin(sequence), std::min(index, count - 1));
    }

    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }

    // One log line: every element's text followed by ", ".
    template <class Seq>
    static void LogAll(const Seq& sequence) {
        engine::Log::Info("core", JoinAll(sequence));
    }

    template <class Seq>
    static std::string JoinAll(const Seq& sequence) {
        std::string line;
        for (const auto& e : sequence) line += collection_detail::TextOf(e) + ", ";
        return line;
    }

    // The number at min(index, parts - 1) of a separated text; nullopt when that
    // part is no decimal integer or the index is negative.
    static std::optional<int> ParseIntAt(std::string_view text, int index, char separator);
};
