// Frame time of the studio with its three people (the host and both
// contestants moving through their idle and cheer motions), drawn by the
// OpenGL renderer offscreen at 540 x 960. The people are skinned on the CPU
// every frame; the looks' meshes are built once. Prints the median and 99th
// percentile in milliseconds beside bench_render's goal of 8 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/core/Core.h"
#include "match/PeopleLibrary.h"
#include "match/Stage.h"
#include "scenes/StudioScene.h"

namespace {
using namespace engine;

void BM_StudioFrameOffscreen(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::ResetForTests();
    Log::SetQuiet(true);
    DesktopBackend backend;
    backend.SetRenderer(std::make_unique<GLRenderer>());
    DesktopBackend::Options o;
    if (!backend.Open(o)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    Engine::SetBackend(&backend);
    Stage* stage = nullptr;
    SceneManager::Register("Bench", [&stage](Scene&) {
        GameCore::save = std::make_unique<SaveData>();
        GameObject::Create("Resources")->AddComponent<GameResources>()->LoadFromAssets();
        stage = scenes::BuildStudio().stage;
    });
    SceneManager::LoadSceneNow("Bench");
    for (int i = 0; i < 5; ++i) Engine::Frame(1.f / 60.f);
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
        // Every two seconds the stage ends: both contestants move.
        if (stage && frame++ % 120 == 0) stage->OnEndLevel(frame % 240 == 1, false);
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Frame(1.f / 60.f);
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["goal_p99_ms"] = 8;
    }
    Engine::SetBackend(nullptr);
    GameCore::save.reset();
    PeopleLibrary::Unload();
    Engine::ResetForTests();
}
BENCHMARK(BM_StudioFrameOffscreen)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
