// Tween update cost: 64,000 float tweens (getter and setter, endless yoyo
// loops so none finishes) advanced once per frame, plus the same through
// sequences and transform shortcuts. Prints tweens updated per microsecond
// (goal: at least 100), bytes allocated per tween created, and bytes
// allocated per frame (goal: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

// ---- allocation counting: every operator new of the program goes through here ----
// (The replaced operators pair malloc with free, which GCC cannot see through.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// The counters only grow, since no delete takes anything off them. The difference between two
// readings is therefore the bytes requested in between, not the bytes still held. Their initial
// values are constants, so they are ready even for allocations made while other globals are being
// constructed.
std::atomic<long long> gAllocatedBytes{0};
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocatedBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, which would be taken here for lack of memory, so
    // one byte is asked for instead. The counter still adds the zero that was requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The array forms forward to the single ones and do not count for themselves, or each array would
// be counted twice.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    gAllocatedBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
    // requires. For 100 bytes aligned to 64, (100 + 63) / 64 * 64 gives 128, while the counter has
    // added 100.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
// Memory from malloc and from aligned_alloc is both released with free, so every form of delete
// can do the same and ignore the size and alignment. If either operator new changes its allocator,
// all of these must change with it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kTweens = 64000;
constexpr float kFrame = 1.f / 60.f;

// A speed of zero means the benchmark has not run, and PrintFigures leaves such a row out.
struct Figures {
    double tweensPerMicrosecond = 0;
    double bytesPerTweenCreated = 0;
    double bytesPerFrame = 0;
};
// Kept outside the benchmarks so that the table can be printed after them. The library may call a
// benchmark several times while it looks for an iteration count; each call overwrites the figures,
// and the last one stays.
Figures gFloat, gFloatSmall, gSine, gSequence, gTransform, gReference;

// The capacity covers all that the caller is about to create, sequences included. It is set before
// the caller's first reading of the byte counter, so what it reserves is not charged to the
// tweens.
void Fresh(int capacity) {
    Engine::ResetForTests();
    Log::SetQuiet(true);
    tween::SetCapacity(capacity, capacity / 8);
}

// Times `state` frames of tween::Update and fills the figures.
void RunFrames(benchmark::State& state, int tweens, long long createdBytes, int created, Figures& out) {
    tween::Update(kFrame, kFrame);  // start-up: every tween reads its start value
    // Read after the start-up update, so anything that update allocates counts neither as creation
    // nor as a frame's cost.
    const long long before = gAllocatedBytes.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) tween::Update(kFrame, kFrame);
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const long long frameBytes = gAllocatedBytes.load() - before;
    const double iterations = static_cast<double>(state.iterations());
    // For example, 64,000 tweens updated in 640 microseconds a frame come to 100, which is just
    // the goal.
    out.tweensPerMicrosecond = tweens * iterations / micros;
    // The divisor is separate from the number of tweens updated because sequences are created too:
    // the sequence benchmark updates 64,000 but creates 96,000.
    out.bytesPerTweenCreated = static_cast<double>(createdBytes) / created;
    out.bytesPerFrame = static_cast<double>(frameBytes) / iterations;
    state.counters["tweens_per_us"] = out.tweensPerMicrosecond;
    state.counters["bytes_per_tween_created"] = out.bytesPerTweenCreated;
    state.counters["bytes_per_frame"] = out.bytesPerFrame;
}

void BM_FloatTweens(benchmark::State& state, Ease ease, Figures& out) {
    const int count = state.range(0) > 0 ? static_cast<int>(state.range(0)) : kTweens;
    Fresh(count);
    // Each tween keeps a raw pointer into this vector, so it must not grow after this point, and
    // it must outlive the tweens. The reset at the end of the function comes before the vector is
    // destroyed.
    std::vector<float> values(static_cast<std::size_t>(count), 0.f);
    // Taken after the vector is allocated, so only what creating the tweens requests is counted.
    const long long before = gAllocatedBytes.load();
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f + static_cast<float>(i % 7), 2.f)
            .SetEase(ease)
            .SetLoops(-1, LoopType::Yoyo);
    }
    const long long created = gAllocatedBytes.load() - before;
    RunFrames(state, count, created, count, out);
    benchmark::DoNotOptimize(values.data());
    Engine::ResetForTests();
}

void BM_FloatTweensOutQuad(benchmark::State& state) {
    // The argument chooses the row: 64,000 fills gFloat and any other count fills gFloatSmall, so
    // a third size would overwrite the second.
    BM_FloatTweens(state, Ease::Unset, state.range(0) == kTweens ? gFloat : gFloatSmall);
}
void BM_FloatTweensInOutSine(benchmark::State& state) { BM_FloatTweens(state, Ease::InOutSine, gSine); }

// 32,000 sequences of two float tweens each: 64,000 tweens through timelines.
void BM_SequencedFloatTweens(benchmark::State& state) {
    // Room for 64,000 tweens and the 32,000 sequences that hold them, 96,000 in all.
    Fresh(kTweens + kTweens / 2);
    std::vector<float> values(kTweens, 0.f);
    const long long before = gAllocatedBytes.load();
    for (int i = 0; i < kTweens; i += 2) {
        float* a = &values[static_cast<std::size_t>(i)];
        float* b = &values[static_cast<std::size_t>(i + 1)];
        // One pass lasts 1.5 seconds: the joined tweens share the first second, the shorter one
        // taking half of it, and the interval adds the rest.
        tween::NewSequence()
            .Append(tween::To([a] { return *a; }, [a](float x) { *a = x; }, 1.f, 1.f))
            .Join(tween::To([b] { return *b; }, [b](float x) { *b = x; }, 2.f, 0.5f))
            .AppendInterval(0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    const long long created = gAllocatedBytes.load() - before;
    RunFrames(state, kTweens, created, kTweens + kTweens / 2, gSequence);
    benchmark::DoNotOptimize(values.data());
    Engine::ResetForTests();
}

// 16,000 scene objects, each with a local move and a scale tween bound to its transform.
void BM_TransformTweens(benchmark::State& state) {
    constexpr int kObjects = 16000;
    Fresh(2 * kObjects);
    // The runner is never stepped. RunFrames calls tween::Update directly, so the figure holds the
    // tweens and their transform writes without the rest of a frame.
    HeadlessRunner runner;
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadSceneNow("Bench");
    std::vector<Transform*> transforms;
    // The objects are made before the byte counter is read, so their own memory stays out of the
    // bytes per tween.
    for (int i = 0; i < kObjects; ++i) transforms.push_back(GameObject::Create("o")->transform());
    const long long before = gAllocatedBytes.load();
    for (Transform* t : transforms) {
        tween::LocalMove(t, {0, 10, 0}, 1).SetLoops(-1, LoopType::Yoyo);
        tween::Scale(t, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    const long long created = gAllocatedBytes.load() - before;
    RunFrames(state, 2 * kObjects, created, 2 * kObjects, gTransform);
    Engine::ResetForTests();
}

// Not the library: the same ease and setter call over a plain array, as a
// measure of what this machine does at the moment (other loads slow both).
void BM_ReferenceLoop(benchmark::State& state) {
    struct Plain {
        double elapsed = 0;
        // One over a duration of two seconds, the same as in the float tweens.
        double invDuration = 0.5;
        float start = 0, change = 1;
        std::function<void(float)> set;
    };
    std::vector<float> values(kTweens, 0.f);
    std::vector<Plain> plain(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        plain[static_cast<std::size_t>(i)].set = [v](float x) { *v = x; };
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (Plain& p : plain) {
            p.elapsed += kFrame;
            const double x = p.elapsed * p.invDuration;
            // The whole part counts finished passes and the fraction is the place within the
            // current one; odd passes run backwards. At 2.5 seconds x is 1.25, so k is 1 and t is
            // 0.25, turned into 0.75, and the out-quad curve below gives 0.75 * 1.25 = 0.9375.
            const auto k = static_cast<long long>(x);
            float t = static_cast<float>(x - static_cast<double>(k));
            if (k & 1) t = 1 - t;
            p.set(p.start + p.change * (-t * (t - 2)));
        }
    }
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    gReference.tweensPerMicrosecond = kTweens * static_cast<double>(state.iterations()) / micros;
    state.counters["tweens_per_us"] = gReference.tweensPerMicrosecond;
    benchmark::DoNotOptimize(values.data());
}

// BM_FloatTweens reads range(0), so each benchmark built on it must be registered with an Arg. The
// sequence, transform and reference benchmarks have fixed sizes and need none.
BENCHMARK(BM_FloatTweensOutQuad)->Arg(kTweens)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatTweensInOutSine)->Arg(kTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SequencedFloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceLoop)->Unit(benchmark::kMicrosecond);

void PrintFigures() {
    std::printf("\n%-44s %14s %22s %16s\n", "tween update", "tweens per us", "bytes per tween made", "bytes per frame");
    // The rows refer to the global figures and do not copy them.
    const struct {
        const char* name;
        const Figures& f;
    } rows[] = {{"64,000 float tweens, out-quad (goal >= 100)", gFloat},
                {"4,000 float tweens, out-quad (in cache)", gFloatSmall},
                {"64,000 float tweens, in-out sine", gSine},
                {"64,000 float tweens in 32,000 sequences", gSequence},
                {"32,000 transform tweens on 16,000 objects", gTransform}};
    for (const auto& r : rows)
        if (r.f.tweensPerMicrosecond > 0)
            std::printf("%-44s %14.1f %22.1f %16.1f\n", r.name, r.f.tweensPerMicrosecond, r.f.bytesPerTweenCreated,
                        r.f.bytesPerFrame);
    // Printed apart from the table because the reference loop measures no bytes.
    if (gReference.tweensPerMicrosecond > 0)
        std::printf("%-44s %14.1f   (plain loop, not the library: the machine's pace now)\n",
                    "reference: 64,000 bare setter calls", gReference.tweensPerMicrosecond);
}

}  // namespace

// The table is handed over as a function, since its figures exist only once the benchmarks have
// run.
int main(int argc, char** argv) { return bench::Main(argc, argv, PrintFigures); }
