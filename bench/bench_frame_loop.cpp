// Frame loop cost: a scene of 2,000 objects with one updating component each.
// Prints nanoseconds per component update (goal: at most 50).
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime() * 90.f; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    using namespace engine;
    Engine::ResetForTests();
    Log::SetQuiet(true);
    HeadlessRunner runner;
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<Spinner>();
    runner.Step();
    for (auto _ : state) runner.Step();
    state.counters["ns_per_component_update"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
