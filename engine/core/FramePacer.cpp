#include "engine/core/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

FramePacer::FramePacer(Clock& clock, Sleep sleep) : clock_(clock), sleep_(std::move(sleep)) {
    if (!sleep_) sleep_ = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

void FramePacer::SetTarget(int fps) {
    fps_ = fps;
    next_ = -1;
}

void FramePacer::Wait() {
    if (fps_ <= 0) return;
    const double period = 1.0 / fps_;
    const double now = clock_.MonotonicSeconds();
    if (next_ < 0 || now - next_ > period) {
        // First frame, or far behind (a slow frame, a stop in a debugger): the next
        // frame is due now, and the rhythm starts afresh from it.
        next_ = now;
    } else {
        next_ += period;
    }
    const double wait = next_ - now;
    if (wait > 0) sleep_(wait);
}

}  // namespace engine
