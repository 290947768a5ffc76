// QzUtils: general-purpose helpers: getting or adding a component, reading
// JSON arrays of one, two or three levels with a fallback text, weighted picks,
// line intersection, damped smoothing, logging collections and a small timer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CollectionExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"

class QzUtils {
public:
    // [SECTION] Components
    // The object's live component of type T, else a newly added one.
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // [SECTION] Numbers and geometry
    // The first value whose running sum of chances reaches the engine's random
    // float in [0, 1]; the first value when none does or the lengths differ;
    // the default when there are no values.
    template <class T>
    static T WeightedRandom(const std::vector<T>& values, const std::vector<float>& chances) {
        if (values.empty()) return T{};
        return values[WeightedIndex(chances, values.size(), engine::Random::value())];
    }
    // The index WeightedRandom takes for a drawn r.
    static std::size_t WeightedIndex(const std::vector<float>& chances, std::size_t count, float r);

    static bool LineLineIntersection(engine::Vec3& point, const engine::Vec3& p1, const engine::Vec3& d1,
                                     const engine::Vec3& p2, const engine::Vec3& d2);
    static engine::Vec3 LerpVec3(const engine::Vec3& a, const engine::Vec3& b, float w) { return a + (b - a) * w; }
    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t GetTimestamp();
    static engine::Quat GetRotationBetween(const engine::Vec3& a, const engine::Vec3& b);
    static engine::Vec3 RotateAroundPoint(const engine::Vec3& point, const engine::Vec3& pivot, const engine::Quat& r) {
        return r * (point - pivot) + pivot;
    }
    // Critically damped smoothing of each axis over this frame's time.
    static engine::Vec3 SmoothDampVec3(const engine::Vec3& current, const engine::Vec3& goal, engine::Vec3& velocity,
                                       float time);
    // The same for angles, the shorter way round.
    static engine::Vec3 SmoothDampVec3Angle(const engine::Vec3& current, const engine::Vec3& goal,
                                            engine::Vec3& velocity, float time);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    // [SECTION] Logging
    // One line: the message, then every element followed by ", ".
    template <class Seq>
    static void LogEnumerable(std::string_view message, const Seq& collection) {
        engine::Log::Info("core", std::string(message) + CollectionExtensions::JoinAll(collection));
    }
    template <class Seq>
    static void LogEnumerable(const Seq& collection) {
        LogEnumerable("", collection);
    }

    // [SECTION] JSON arrays
    // The engine's JSON reader takes only objects, so bare arrays and arrays of
    // arrays are wrapped and re-quoted until it can. Every failure is a warning
    // "Failed To parse <json>, with default <fallback>" and the fallback's
    // reading (or, without a fallback, what could be read).
    static constexpr const char* kWrapPrefix = "{ \"array\" : ";
    static constexpr const char* kWrapSuffix = " }";

    template <class T>
    struct JsonWrap {
        std::vector<T> array;
        QS_RECORD_IN(JsonWrap, array)

        static std::vector<T> FromJson(std::string_view json, std::string_view fallback);
    };

    struct Intermediate {
        std::vector<std::string> array;
        QS_RECORD_IN(Intermediate, array)
        // Every group followed by "  :  ".
        std::string ToString() const;
    };

    template <class T>
    struct JsonWrap2 {
        std::vector<std::vector<T>> array;
        static std::vector<std::vector<T>> FromJson(std::string_view json, std::string_view fallback);
    };

    template <class T>
    struct JsonWrap3 {
        std::vector<std::vector<std::vector<T>>> array;
        static std::vector<std::vector<std::vector<T>>> FromJson(std::string_view json, std::string_view fallback);
    };

    static void WarnParse(std::string_view json, std::string_view fallback, std::string_view error, bool withError);
    // The outer array's inside as one JSON text: [[1,0],[2]] -> ["[1,0],[2]"].
    static std::string QuoteOuter(std::string_view json);
    // Each "[...]" group of a text as its own JSON string; nullopt when a group is not closed.
    static std::optional<std::string> QuoteGroups(std::string text, bool countDepth);
    // The groups of a two- or three-level array as texts, or a failure message.
    static bool SplitGroups(std::string_view json, bool countDepth, std::vector<std::string>& groups,
                            std::string& error);

    // Calls back once each time the accumulated frame time passes the interval.
    struct Timer {
        float interval = 1;
        std::function<void()> call;
        float time = 0;
        void Run();
        void Run(float frameTime);
    };
};

template <class T>
std::vector<T> QzUtils::JsonWrap<T>::FromJson(std::string_view json, std::string_view fallback) {
    JsonWrap<T> record;
    std::string error;
    if (engine::FromJson(json, record, engine::JsonStrictness::Strict, &error)) return record.array;
    const std::string wrapped = std::string(kWrapPrefix) + std::string(json) + kWrapSuffix;
    record = {};
    error.clear();
    if (engine::FromJson(wrapped, record, engine::JsonStrictness::Strict, &error)) return record.array;
    WarnParse(json, fallback, error, true);
    if (!fallback.empty()) return FromJson(fallback, "");
    return {};
}

template <class T>
std::vector<std::vector<T>> QzUtils::JsonWrap2<T>::FromJson(std::string_view json, std::string_view fallback) {
    std::vector<std::vector<T>> rows;
    std::vector<std::string> groups;
    std::string error;
    bool ok = SplitGroups(json, false, groups, error);
    for (std::size_t i = 0; ok && i < groups.size(); ++i) {
        auto row = JsonWrap<T>::FromJson(groups[i], "");
        if (row.empty()) {
            error = "BAD PARSE";
            ok = false;
        } else {
            rows.push_back(std::move(row));
        }
    }
    if (ok) return rows;
    WarnParse(json, fallback, error, true);
    if (!fallback.empty()) return FromJson(fallback, "");
    return rows;
}

template <class T>
std::vector<std::vector<std::vector<T>>> QzUtils::JsonWrap3<T>::FromJson(std::string_view json,
                                                                         std::string_view fallback) {
    std::vector<std::vector<std::vector<T>>> out;
    std::vector<std::string> groups;
    std::string error;
    bool ok = SplitGroups(json, true, groups, error);
    for (std::size_t i = 0; ok && i < groups.size(); ++i) {
        auto group = JsonWrap2<T>::FromJson(groups[i], "");
        if (group.empty()) {
            ok = false;
        } else {
            out.push_back(std::move(group));
        }
    }
    if (ok) return out;
    WarnParse(json, fallback, error, false);
    if (!fallback.empty()) return FromJson(fallback, "");
    return out;
}
