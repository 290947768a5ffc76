/*
 * Holds the frame's time values in one static state, which BeginFrame and AdvanceFixed move
 * forward. Most getters return those stored values, while real time and the wall clock are read
 * from the injected clock at each call. TimeHold objects share a count that stops game time, and a
 * generation number ties each hold to the state it was counted in.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {
struct State {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    double start = 0;
    float delta = 0, unscaledDelta = 0;
    // Summed in double so that small frame steps are not lost as the totals grow; the getters
    // narrow them to float.
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float timeScale = 1, fixedDelta = 0.02f, maxDelta = 1.f / 3.f;
    long long frame = 0;
    int targetFps = -1;
    int holds = 0;
};
State& S() {
    static State s;
    return s;
}
// Bumped by every Reset, so a hold engaged before it is not counted after it.
long long& Generation() {
    // Kept outside State, which Reset replaces as a whole.
    static long long generation = 0;
    return generation;
}
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
}  // namespace

double SystemClock::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
std::int64_t SystemClock::UtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
double SystemClock::UtcSecondsExact() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
std::int64_t SystemClock::UtcOffsetSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with any daylight saving in force now included.
    return local.tm_gmtoff;
}

float Time::deltaTime() { return S().delta; }
float Time::time() { return static_cast<float>(S().time); }
float Time::unscaledDeltaTime() { return S().unscaledDelta; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(S().clock->MonotonicSeconds() - S().start); }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.f, scale); }
bool Time::held() { return S().holds > 0; }
float Time::fixedDeltaTime() { return S().fixedDelta; }
// The lower bound keeps the step above zero.
void Time::SetFixedDeltaTime(float step) { S().fixedDelta = std::max(1e-4f, step); }
float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::maximumDeltaTime() { return S().maxDelta; }
long long Time::frameCount() { return S().frame; }

std::int64_t Time::UtcNowSeconds() { return S().clock->UtcSeconds(); }
double Time::UtcNowSecondsExact() { return S().clock->UtcSecondsExact(); }
std::int64_t Time::UtcNowTicks() {
    // Sub-second part from the monotonic clock keeps ticks moving within a second.
    return kUnixEpochTicks + S().clock->UtcSeconds() * kTicksPerSecond;
}
std::int64_t Time::LocalNowTicks() {
    const double mono = S().clock->MonotonicSeconds();
    // The fraction of the monotonic reading in ticks: 12.25 seconds gives 2,500,000.
    const auto frac = static_cast<std::int64_t>((mono - static_cast<double>(static_cast<std::int64_t>(mono))) * 1e7);
    return kUnixEpochTicks + (S().clock->UtcSeconds() + S().clock->UtcOffsetSeconds()) * kTicksPerSecond + frac;
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
    S().clock = std::move(clock);
    // Two clocks need not share an origin, so the start is taken anew and realtimeSinceStartup
    // begins again at 0. The clock must not be null, as it is read here.
    S().start = S().clock->MonotonicSeconds();
}
Clock& Time::clock() { return *S().clock; }

void Time::BeginFrame(float unscaledDelta) {
    State& s = S();
    s.frame += 1;
    // A stall of 2 seconds counts as a third of a second, and a negative length as 0. Unscaled
    // time can therefore fall behind realtimeSinceStartup.
    s.unscaledDelta = std::clamp(unscaledDelta, 0.f, s.maxDelta);
    // A hold zeroes the step without touching timeScale, so the scale set applies again once the
    // holds are gone. At scale 0.5, an unscaled step of 0.02 gives 0.01.
    s.delta = s.holds > 0 ? 0.f : s.unscaledDelta * s.timeScale;
    s.unscaledTime += s.unscaledDelta;
    s.time += s.delta;
}

void Time::AdvanceFixed() { S().fixedTime += S().fixedDelta; }

void Time::Reset() {
    State& s = S();
    // Saved first, since a fresh State comes with a SystemClock and would lose the injected one.
    auto clock = s.clock;
    s = State{};
    s.clock = clock;
    s.start = clock->MonotonicSeconds();
    ++Generation();
}

void TimeHold::Engage() {
    // A second Engage is not counted, so one Release is enough to undo it.
    if (engaged()) return;
    generation_ = Generation();
    ++S().holds;
}

void TimeHold::Release() {
    // Only a hold counted in the current state is taken off. One engaged at generation 0 and
    // released after a Reset finds generation 1 and leaves the count at 0 instead of -1.
    if (engaged()) --S().holds;
    generation_ = -1;
}

bool TimeHold::engaged() const { return generation_ >= 0 && generation_ == Generation(); }

int FrameRate::target() { return S().targetFps; }
void FrameRate::SetTarget(int fps) { S().targetFps = fps; }

}  // namespace engine
