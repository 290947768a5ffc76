// Frame loop cost: a scene of 2,000 objects with one updating component each
// (goal: at most 50 ns per component update), and a still interface of 200
// laid-out rows, whose frames lay nothing out (goal: no layout rebuilt per
// frame while nothing changes) beside one row changing every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/BenchMain.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"

namespace {

using namespace engine;

// The smallest useful update, one multiply and one add, so the measured time is mostly the
// engine's cost of reaching each component.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime() * 90.f; }
};

// Stays 0 when the benchmark is filtered out, and PrintFigures then leaves its line out.
double gNsPerComponent = 0;
struct InterfaceFigures {
    // Starts at -1 because 0 layouts is a real result, the very goal of the still interface.
    double microsPerFrame = -1;
    double layoutsPerFrame = -1;
};
InterfaceFigures gStill, gOneRowChanging;

// A fresh engine with an empty scene, quiet.
void EmptyScene() {
    Engine::ResetForTests();
    Log::SetQuiet(true);
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
}

// Times whole frames and shares the cost among the components, so the figure includes the frame's
// fixed work.
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    EmptyScene();
    HeadlessRunner runner;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<Spinner>();
    // One frame runs untimed, which keeps the new components' first-frame work out of the figure.
    runner.Step();
    // A separate clock is read because PrintFigures needs the number after the benchmark library
    // has finished its own report.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) runner.Step();
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // For example, 100 frames over 2,000 components in 8 ms are 8,000,000 ns / 200,000 = 40 ns.
    gNsPerComponent = ns / (static_cast<double>(count) * static_cast<double>(state.iterations()));
    state.counters["ns_per_component_update"] = gNsPerComponent;
    Engine::ResetForTests();
}
// PrintFigures spells out 2,000 objects in its text, so a change of this argument has to be made
// there too.
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 200 rows, each a horizontal group of a label and four boxes, in a column.
// Argument 1: one box of one row changes its preferred width every frame.
void BM_InterfaceFrame(benchmark::State& state) {
    EmptyScene();
    HeadlessRunner runner;
    Canvas* canvas = Canvas::Create("Canvas");
    RectTransform* column = RectTransform::Create("Column", canvas->rectTransform());
    column->SetSizeDelta({1000, 1800});
    column->gameObject()->AddComponent<VerticalLayoutGroup>();
    LayoutElement* changing = nullptr;
    for (int r = 0; r < 200; ++r) {
        RectTransform* row = RectTransform::Create("Row", column);
        row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
        RectTransform::Create("Label", row)->gameObject()->AddComponent<Text>()->SetText("Row");
        for (int i = 0; i < 4; ++i) {
            auto* e = RectTransform::Create("Box", row)->gameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(40.f + static_cast<float>(i));
            // Keeps the first box of the first row, whose preferred width is 40.
            if (!changing) changing = e;
        }
    }
    // The first layout of the new rows happens in these frames, before the rebuild count is read,
    // so it isn't charged to the measured ones.
    for (int i = 0; i < 3; ++i) runner.Step();
    const bool change = state.range(0) != 0;
    const std::uint64_t before = LayoutRebuilder::rebuildCount();
    // Matches the width the changing box already has, so the first measured frame sets 60 and is a
    // real change; later frames alternate between 40 and 60.
    float width = 40;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (change) changing->SetPreferredWidth(width = width == 40 ? 60.f : 40.f);
        runner.Step();
    }
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    InterfaceFigures& out = change ? gOneRowChanging : gStill;
    // The counter is a running total, so only the difference counts: 500 rebuilds over 1,000
    // frames give 0.5.
    out.layoutsPerFrame = static_cast<double>(LayoutRebuilder::rebuildCount() - before) / frames;
    state.counters["layouts_per_frame"] = out.layoutsPerFrame;
    out.microsPerFrame = micros / frames;
    state.counters["us_per_frame"] = out.microsPerFrame;
    Engine::ResetForTests();
}
// Argument 0 fills gStill and 1 fills gOneRowChanging, so neither run overwrites the other's
// figures.
BENCHMARK(BM_InterfaceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void PrintFigures() {
    if (gNsPerComponent > 0)
        std::printf("\ncomponent update, 2,000 objects: %.1f ns per component (goal <= 50) %s\n", gNsPerComponent,
                    gNsPerComponent <= 50 ? "(met)" : "(NOT met)");
    // The goal is tested on the exact value, not the rounded one: a single rebuild in 1,000 frames
    // prints as 0.00 yet counts as not met.
    if (gStill.layoutsPerFrame >= 0)
        std::printf("still interface of 200 rows: %.2f layouts rebuilt per frame (goal 0) %s, %.1f us per frame\n",
                    gStill.layoutsPerFrame, gStill.layoutsPerFrame == 0 ? "(met)" : "(NOT met)", gStill.microsPerFrame);
    if (gOneRowChanging.layoutsPerFrame >= 0)
        std::printf("one of its rows changing every frame: %.2f layouts rebuilt per frame, %.1f us per frame\n",
                    gOneRowChanging.layoutsPerFrame, gOneRowChanging.microsPerFrame);
}

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, PrintFigures); }
