// FramePacer: holds a frame loop to a target rate with sleeps, for displays
// without vertical sync (and offscreen runs). Deadlines advance by whole
// periods, so the rate holds on average; a loop that fell more than a frame
// behind starts afresh instead of rushing to catch up.
#pragma once
#include <functional>

#include "engine/core/Time.h"

namespace engine {

class FramePacer {
public:
    using Sleep = std::function<void(double seconds)>;

    // `sleep` defaults to the thread sleeping for real.
    explicit FramePacer(Clock& clock, Sleep sleep = {});

    // Frames a second; 0 or less turns pacing off (Wait returns at once).
    void SetTarget(int fps);
    int target() const { return fps_; }
    // Call once a frame, after it was presented: sleeps until the next frame is due.
    void Wait();

private:
    Clock& clock_;
    Sleep sleep_;
    int fps_ = 60;
    double next_ = -1;
};

}  // namespace engine
