// Frame time of the studio with its three people (the host and both
// contestants moving through their idle and cheer motions), drawn by the
// OpenGL renderer offscreen at 540 x 960. The people are skinned by the
// vertex shader; the looks' meshes are built and uploaded once. Prints the median and 99th
// percentile in milliseconds beside bench_render's goal of 8 ms.
#include <benchmark/benchmark.h>

#include "bench/OffscreenFrames.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "people/PeopleLibrary.h"
#include "match/Stage.h"
#include "scenes/StudioScene.h"

namespace {
using namespace engine;

void BM_StudioFrameOffscreen(benchmark::State& state) {
    DesktopBackend backend;
    if (!bench_support::OpenOffscreen(backend, state)) return;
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
        ms.push_back(bench_support::TimedFrame());
    }
    bench_support::ReportFrameTimes(state, std::move(ms));
    state.counters["goal_p99_ms"] = 8;
    Engine::SetBackend(nullptr);
    GameCore::save.reset();
    PeopleLibrary::Unload();
    Engine::ResetForTests();
}
BENCHMARK(BM_StudioFrameOffscreen)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
