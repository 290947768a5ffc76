// Time: every clock the game reads comes from one injectable source, so a
// headless run can step whole levels deterministically in milliseconds.
#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Where wall-clock readings come from.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary start.
    virtual double MonotonicSeconds() = 0;
    // Seconds since 1970-01-01 UTC.
    virtual std::int64_t UtcSeconds() = 0;
    // The same with its fraction of a second.
    virtual double UtcSecondsExact() { return static_cast<double>(UtcSeconds()); }
    // Local time zone offset from UTC, in seconds.
    virtual std::int64_t UtcOffsetSeconds() = 0;
};

// The machine's clocks.
class SystemClock : public Clock {
public:
    double MonotonicSeconds() override;
    std::int64_t UtcSeconds() override;
    double UtcSecondsExact() override;
    std::int64_t UtcOffsetSeconds() override;
};

// A clock that moves only when told to (headless runs and tests).
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t startUtcSeconds = 1798675200 /* 2027-01-01 */, std::int64_t utcOffset = 0)
        : startUtc_(startUtcSeconds), offset_(utcOffset) {}
    void Advance(double seconds) { now_ += seconds; }
    double MonotonicSeconds() override { return now_; }
    std::int64_t UtcSeconds() override { return startUtc_ + static_cast<std::int64_t>(now_); }
    double UtcSecondsExact() override { return static_cast<double>(startUtc_) + now_; }
    std::int64_t UtcOffsetSeconds() override { return offset_; }

private:
    double now_ = 0;
    std::int64_t startUtc_;
    std::int64_t offset_;
};

class Time {
public:
    // Game time (scaled), seconds.
    static float deltaTime();
    static float time();
    // Unscaled time, seconds.
    static float unscaledDeltaTime();
    static float unscaledTime();
    // Real seconds since start-up, read from the clock now (not per frame).
    static float realtimeSinceStartup();

    // The scale set; game time also stands still while a TimeHold is engaged.
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    // Some TimeHold is engaged: game time stands still whatever the scale.
    static bool held();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static float maximumDeltaTime();
    static long long frameCount();

    // Wall clock.
    static std::int64_t UtcNowSeconds();
    static double UtcNowSecondsExact();
    // Local time in ticks of 100 ns since 0001-01-01.
    static std::int64_t LocalNowTicks();
    static std::int64_t UtcNowTicks();

    // Frame loop side.
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& clock();
    // Starts a frame that lasted `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta);
    static void AdvanceFixed();  // one fixed step of game time for FixedUpdate
    static void Reset();
};

// Stops game time while engaged, whatever the time scale, which stays as it
// was set: for whatever covers the whole game the way a phone's putting the
// app in the background would (a full-screen advert). Holds nest: game time
// runs again when the last one is released. Unscaled and real time go on, so
// what is shown over the game still moves. A hold released by its
// destructor can't be forgotten; one taken before Time::Reset counts no more.
//
//   TimeHold hold;
//   hold.Engage();   // game time stops
//   hold.Release();  // and runs on (also when `hold` goes)
class TimeHold {
public:
    TimeHold() = default;
    ~TimeHold() { Release(); }
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;

    // Each does nothing when the hold is already in that state.
    void Engage();
    void Release();
    bool engaged() const;

private:
    long long generation_ = -1;  // Time's generation when engaged; -1 when released
};

// Application-wide frame pacing (target frame rate; -1 means unlimited).
class FrameRate {
public:
    static int target();
    static void SetTarget(int fps);
};

}  // namespace engine
