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

    // Calls back once each time the accumulated frame time passes the interval.
    struct Timer {
        float interval = 1;
        std::function<void()> call;
        float time = 0;
        void Run();
        void Run(float frameTime);
    };
};
