// Offscreen frames compared with reference pictures kept under tests/data.
// Set QS_UPDATE_REFERENCES=1 to write new pictures after a deliberate change.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DesktopBackend;
}

namespace testing_support {

struct FrameDiff {
    double mean = 0;      // mean difference per colour channel, 0 to 255
    double shareOff = 0;  // share of pixels whose worst channel is off by more than 24
};

// A window on SDL's offscreen video driver with the OpenGL renderer, set as
// the engine's backend; null (with a test failure) when none opens.
std::unique_ptr<engine::DesktopBackend> OpenOffscreenBackend(int width, int height);

// Captures the frame that `step` renders and compares it with
// tests/data/<reference> (a path such as "render/studio_scene.png"). Writes the
// reference instead when it is missing (a failure) or when updating (nullopt).
std::optional<FrameDiff> CompareFrameWithReference(engine::DesktopBackend& backend, const std::function<void()>& step,
                                                   const std::string& reference);

// The frame one engine frame of 1/60 s renders, within the usual tolerance of a
// reference: a mean difference below 2 and under 1 % of the pixels off.
void ExpectFrameMatchesReference(engine::DesktopBackend& backend, const std::string& reference);

}  // namespace testing_support
