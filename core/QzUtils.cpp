/*
 * Picks weighted indexes, intersects lines, damps values over time and breaks nested JSON arrays
 * into texts a flat reader can take. For nested arrays, SplitGroups is the hub: QuoteOuter hides
 * the inside of the outer array in one string, QuoteGroups cuts that string into groups, and the
 * header's templates parse the groups. The damping velocity belongs to the caller, who has to pass
 * the same one back each frame.
 */
#include "core/QzUtils.h"

#include <cmath>

#include "engine/core/Time.h"

// [SECTION] Numbers and geometry

std::size_t QzUtils::WeightedIndex(const std::vector<float>& chances, std::size_t count, float r) {
    if (chances.size() != count) return 0;
    float sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        // Chances 0.2, 0.3, 0.5 with r = 0.4 give running sums 0.2 and 0.5, so index 1 is taken.
        if (sum >= r) return i;
    }
    return 0;
}

bool QzUtils::LineLineIntersection(engine::Vec3& point, const engine::Vec3& p1, const engine::Vec3& d1,
                                   const engine::Vec3& p2, const engine::Vec3& d2) {
    const engine::Vec3 d3 = p2 - p1;
    const engine::Vec3 c12 = glm::cross(d1, d2);
    const engine::Vec3 c32 = glm::cross(d3, d2);
    const float planar = glm::dot(d3, c12);
    const float sq = glm::dot(c12, c12);
    // The lines must share a plane (planar near 0) and not be parallel (sq not near 0). Both
    // limits are absolute, so very short directions also count as parallel.
    if (std::fabs(planar) < 0.0001f && sq > 0.0001f) {
        // From the origin along x, against a line through (2,-1,0) along y, c12 is (0,0,1) and c32
        // is (0,0,2): the factor is 2 and the point (2,0,0).
        point = p1 + d1 * (glm::dot(c32, c12) / sq);
        return true;
    }
    point = {0, 0, 0};
    return false;
}

std::int64_t QzUtils::GetTimestamp() { return engine::Time::UtcNowSeconds(); }

engine::Quat QzUtils::GetRotationBetween(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = b - a;
    if (engine::math::Approximately(glm::dot(d, d), 0.f)) return engine::Quat(1, 0, 0, 0);
    return engine::math::LookRotation(d, engine::math::Up());
}

float QzUtils::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return engine::math::SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

engine::Vec3 QzUtils::SmoothDampVec3(const engine::Vec3& current, const engine::Vec3& goal, engine::Vec3& velocity,
                                     float time) {
    const float dt = engine::Time::deltaTime();
    return {SmoothDamp(current.x, goal.x, velocity.x, time, dt), SmoothDamp(current.y, goal.y, velocity.y, time, dt),
            SmoothDamp(current.z, goal.z, velocity.z, time, dt)};
}

engine::Vec3 QzUtils::SmoothDampVec3Angle(const engine::Vec3& current, const engine::Vec3& goal, engine::Vec3& velocity,
                                          float time) {
    // Moves the goal to the turn nearest to current: from 350 to 10 the difference is 20, so
    // damping runs towards 370. Results can therefore leave 0 to 360.
    const engine::Vec3 nearGoal(current.x + engine::math::DeltaAngle(current.x, goal.x),
                                current.y + engine::math::DeltaAngle(current.y, goal.y),
                                current.z + engine::math::DeltaAngle(current.z, goal.z));
    return SmoothDampVec3(current, nearGoal, velocity, time);
}

// [SECTION] JSON arrays

void QzUtils::WarnParse(std::string_view json, std::string_view fallback, std::string_view error, bool withError) {
    std::string line = engine::Str("Failed To parse ", json, ", with default ", fallback);
    if (withError) line += engine::Str("\nEXCEPTION:\n", error);
    engine::Log::Warning("core", line);
}

std::string QzUtils::Intermediate::ToString() const {
    std::string out;
    for (const auto& e : array) out += e + "  :  ";
    return out;
}

std::string QzUtils::QuoteOuter(std::string_view json) {
    const std::size_t first = json.find('[');
    const std::size_t last = json.rfind(']');
    if (first == std::string_view::npos || last == std::string_view::npos || last < first) return "";
    std::string s(json);
    // The later quote goes in first; the other order would shift last by one.
    s.insert(last, "\"");
    s.insert(first + 1, "\"");
    return s;
}

std::optional<std::string> QzUtils::QuoteGroups(std::string s, bool countDepth) {
    constexpr int kMaxSteps = 1000001;
    std::size_t pos = 0;
    if (!countDepth) {
        for (int step = 0; step < kMaxSteps; ++step) {
            const std::size_t open = s.find('[', pos);
            if (open == std::string::npos) break;
            s.insert(open, "\"");
            // The inserted quote moved the bracket to open + 1, so the search starts just behind
            // it. The first ']' ends the group, so this mode suits groups without inner arrays.
            const std::size_t close = s.find(']', open + 2);
            if (close == std::string::npos) return std::nullopt;
            s.insert(close + 1, "\"");
            pos = close + 2;
        }
        return s;
    }
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') {
            // Stepping i past the quote keeps this bracket from being counted twice. Quotes go in
            // at depth 0 only: [[1],[2]],[[3]] becomes "[[1],[2]]","[[3]]".
            if (depth == 0) s.insert(i++, "\"");
            ++depth;
        } else if (s[i] == ']') {
            if (--depth == 0) s.insert(++i, "\"");
        }
    }
    if (depth != 0) return std::nullopt;
    return s;
}

bool QzUtils::SplitGroups(std::string_view json, bool countDepth, std::vector<std::string>& groups,
                          std::string& error) {
    Intermediate record;
    const std::string wrapped = std::string(kWrapPrefix) + QuoteOuter(json) + kWrapSuffix;
    if (!engine::FromJson(wrapped, record, engine::JsonStrictness::Strict, &error)) return false;
    if (record.array.size() != 1) {
        error = "the outer array does not hold one group list";
        return false;
    }
    auto quoted = QuoteGroups(record.array[0], countDepth);
    if (!quoted) {
        error = "a group is not closed";
        return false;
    }
    groups = JsonWrap<std::string>::FromJson("[" + *quoted + "]", "");
    // An empty outer array also ends here, so it counts as a failure and leads to the fallback.
    if (groups.empty()) {
        error = "Bad Parse";
        return false;
    }
    return true;
}

// [SECTION] Timer

void QzUtils::Timer::Run() { Run(engine::Time::deltaTime()); }

void QzUtils::Timer::Run(float frameTime) {
    time += frameTime;
    if (time > interval) {
        // Subtracting keeps the remainder: 0.9 + 0.3 with interval 1 leaves 0.2. One Run calls
        // back at most once, so a long frame's surplus is worked off over later runs.
        time -= interval;
        if (call) call();
    }
}
