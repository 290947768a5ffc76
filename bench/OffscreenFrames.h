// Shared by the frame-time benchmarks: an offscreen OpenGL window set as the
// engine's backend, and the median and 99th percentile of measured frames.
#pragma once
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/core/Core.h"

namespace bench_support {

// A fresh engine drawing offscreen into `backend`; false (the benchmark
// skipped) when no OpenGL context opens.
inline bool OpenOffscreen(engine::DesktopBackend& backend, benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Engine::ResetForTests();
    engine::Log::SetQuiet(true);
    backend.SetRenderer(std::make_unique<engine::GLRenderer>());
    engine::DesktopBackend::Options o;
    if (!backend.Open(o)) {
        state.SkipWithError("no OpenGL context");
        return false;
    }
    engine::Engine::SetBackend(&backend);
    return true;
}

// The game's window (its canvas boxed as the game opens it) with the OpenGL
// renderer, not yet the engine's backend; false when no context opens.
inline bool OpenGameWindow(engine::DesktopBackend& backend) {
    backend.SetRenderer(std::make_unique<engine::GLRenderer>());
    engine::DesktopBackend::Options o;
    o.canvasWidth = 1080;
    o.canvasHeight = 1920;
    return backend.Open(o);
}

// One engine frame of 1/60 s with the GPU's (llvmpipe's) work, in milliseconds.
inline double TimedFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    engine::Engine::Frame(1.f / 60.f);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

}  // namespace bench_support
