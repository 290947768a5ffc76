// Engine: the frame loop. One frame, in order:
//   input (backend events, then Input hooks such as the UI event system),
//   Start of new components, fixed steps (FixedUpdate, Physics hooks),
//   Update, routines, Tween hooks, LateUpdate, end-of-frame routines,
//   deferred destroys and scene loads, Render hooks and the backend's render,
//   Audio hooks.
// Later modules plug into the phases through hooks, so the core knows none of them.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class FramePhase { Input, Physics, Tweens, Render, Audio, Count };

// Where a hook runs within its phase: lower first, equal ones in the order
// they were added. Every module's hook is listed here, so the order within a
// phase never depends on which module happened to be used first.
namespace PhaseOrder {
inline constexpr int kWebRequests = 100;  // Input: finished requests resume their routines,
inline constexpr int kUIEvents = 200;     //        then the pointer event system
inline constexpr int kPhysics3D = 100;    // Physics
inline constexpr int kPhysics2D = 200;
inline constexpr int kTweens = 100;      // Tweens: tweens move values,
inline constexpr int kAnimators = 200;   //         then animators pose bones
inline constexpr int kParticles = 100;   // Render: particles step,
inline constexpr int kCanvases = 200;    //         then canvases lay out, just before drawing
inline constexpr int kAudioMixer = 100;  // Audio
inline constexpr int kLinkOpener = 200;
inline constexpr int kDefault = 1000;  // hooks that declare no place run last
}  // namespace PhaseOrder

// What a platform backend provides (window and renderer, input, sound device).
class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Reads pending platform events into Input; false when the platform asks to quit.
    virtual bool PollEvents() = 0;
    virtual void Render() {}
    virtual bool headless() const { return true; }
    // Hands the next rendered frame (RGBA8, top row first) to `sink` once it
    // is drawn; false when this backend draws no frames (headless).
    using FrameSink = std::function<void(int width, int height, std::vector<std::uint8_t> rgba)>;
    virtual bool ReadNextFrame(FrameSink sink) {
        (void)sink;
        return false;
    }
};

class Engine {
public:
    static void SetBackend(Backend* backend);
    static Backend* backend();

    static ListenerId AddPhaseHook(FramePhase phase, std::function<void()> fn, int order = PhaseOrder::kDefault);
    static void RemovePhaseHook(FramePhase phase, ListenerId id);

    // Runs one frame that lasted `unscaledDelta` real seconds.
    static void Frame(float unscaledDelta);
    // The platform asked to quit (window closed, signal) or the game called Application::Quit.
    static bool quitRequested();
    // Raises application pause, then quit, then unloads every scene.
    static void Shutdown();
    // Back to a blank state between tests: scenes, objects, routines, time, input.
    static void ResetForTests();
    // Raised by ResetForTests, so that modules outside the core (tweens, UI,
    // audio...) forget their state too.
    static Event<>& resetting();
};

}  // namespace engine
