// Our tweens beside a peer library (tweeny, Debian's libtweeny-dev) on the
// same work in one process: 64,000 out-quad float tweens of two seconds that
// play back and forth, stepped a frame at a time, and the same number created
// and started. Each iteration times one side and then the other, so that both
// see the same load and the same cold caches (each side's data pushes the
// other's out, as the rest of a frame does in the game); the figures are
// each side's total thread CPU time, which other processes on a shared
// machine disturb less than the wall clock. Prints both,
// the ratio and the goals: at least 100 tweens updated per microsecond and
// twice the peer's pace, and creating and starting them faster than the peer.
// Without the peer's headers the comparison is skipped with a message.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdint>  // before the peer's headers, which use its types without it
#include <cstdio>
#include <vector>

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>
#define QS_HAVE_TWEENY 1
#else
#define QS_HAVE_TWEENY 0
#endif

#include "bench/BenchMain.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

namespace {

#if QS_HAVE_TWEENY

using namespace engine;

constexpr int kTweens = 64000;
constexpr float kFrame = 1.f / 60.f;
constexpr int kFrameMs = 17;  // the peer counts whole milliseconds
constexpr float kDuration = 2.f;

float EndOf(int i) { return 1.f + static_cast<float>(i % 7); }

struct Side {
    double micros = 0;
    double count = 0;  // tweens handled in that time
    double perMicrosecond() const { return micros > 0 ? count / micros : 0; }
    double millisPer(double n) const { return count > 0 ? micros / count * n / 1000.0 : 0; }
};
Side gOursUpdate, gPeerUpdate, gOursCreate, gPeerCreate;

// This thread's CPU time, in microseconds.
double Now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}
double Since(double t) { return Now() - t; }

void Fresh() {
    Engine::ResetForTests();
    Log::SetQuiet(true);
    tween::SetCapacity(kTweens, kTweens / 8);
}

void MakeOurs(std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        tween::To([v] { return *v; }, [v](float x) { *v = x; }, EndOf(i), kDuration)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

using PeerTween = tweeny::tween<float>;

void MakePeer(std::vector<PeerTween>& tweens, const std::vector<float>& values) {
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(values[static_cast<std::size_t>(i)])
                             .to(EndOf(i))
                             .during(static_cast<int>(kDuration * 1000))
                             .via(tweeny::easing::quadraticOut));
}

// One frame of the peer: step, store, and turn round at either end (the
// peer has no loops of its own).
void StepPeer(std::vector<PeerTween>& tweens, std::vector<float>& values) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        PeerTween& t = tweens[i];
        values[i] = t.step(kFrameMs);
        if (t.progress() >= 1.f)
            t.backward();
        else if (t.progress() <= 0.f)
            t.forward();
    }
}

void BM_UpdateSideBySide(benchmark::State& state) {
    Fresh();
    std::vector<float> ours(kTweens, 0.f), peerValues(kTweens, 0.f);
    std::vector<PeerTween> peer;
    peer.reserve(kTweens);
    MakeOurs(ours);
    MakePeer(peer, peerValues);
    tween::Update(kFrame, kFrame);  // start-up: every tween reads its start value
    StepPeer(peer, peerValues);
    Side o, p;
    for (auto _ : state) {
        auto t = Now();
        tween::Update(kFrame, kFrame);
        o.micros += Since(t);
        t = Now();
        StepPeer(peer, peerValues);
        p.micros += Since(t);
        o.count += kTweens;
        p.count += kTweens;
    }
    benchmark::DoNotOptimize(ours.data());
    benchmark::DoNotOptimize(peerValues.data());
    gOursUpdate = o;
    gPeerUpdate = p;
    state.counters["ours_per_us"] = o.perMicrosecond();
    state.counters["peer_per_us"] = p.perMicrosecond();
    Engine::ResetForTests();
}

void BM_CreateAndStartSideBySide(benchmark::State& state) {
    Fresh();
    std::vector<float> ours(kTweens, 0.f), peerValues(kTweens, 0.f);
    std::vector<PeerTween> peer;
    Side o, p;
    for (auto _ : state) {
        // Both start from storage that has held this many tweens before.
        auto t = Now();
        MakeOurs(ours);
        tween::Update(kFrame, kFrame);
        o.micros += Since(t);
        peer.clear();
        peer.reserve(kTweens);
        t = Now();
        MakePeer(peer, peerValues);
        StepPeer(peer, peerValues);
        p.micros += Since(t);
        o.count += kTweens;
        p.count += kTweens;
        state.PauseTiming();
        tween::KillAll();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(ours.data());
    benchmark::DoNotOptimize(peerValues.data());
    gOursCreate = o;
    gPeerCreate = p;
    state.counters["ours_ms"] = o.millisPer(kTweens);
    state.counters["peer_ms"] = p.millisPer(kTweens);
    Engine::ResetForTests();
}

BENCHMARK(BM_UpdateSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CreateAndStartSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void PrintTable() {
    const double oursRate = gOursUpdate.perMicrosecond(), peerRate = gPeerUpdate.perMicrosecond();
    const double ratio = peerRate > 0 ? oursRate / peerRate : 0;
    const double oursMs = gOursCreate.millisPer(kTweens), peerMs = gPeerCreate.millisPer(kTweens);
    std::printf("\n%-46s %10s %10s %8s   %s\n", "64,000 out-quad float tweens", "ours", "tweeny", "ratio", "goal");
    if (oursRate > 0) {
        std::printf("%-46s %10.1f %10.1f %7.2fx   ours >= 100 per us %s, ratio >= 2x %s\n",
                    "update, tweens per microsecond", oursRate, peerRate, ratio,
                    oursRate >= 100 ? "(met)" : "(NOT met)", ratio >= 2 ? "(met)" : "(NOT met)");
    }
    if (oursMs > 0) {
        std::printf("%-46s %10.2f %10.2f %7.2fx   ours faster than tweeny %s\n", "create and start all, milliseconds",
                    oursMs, peerMs, oursMs > 0 ? peerMs / oursMs : 0, oursMs < peerMs ? "(met)" : "(NOT met)");
    }
}

#else

void PrintTable() {
    std::printf("tween comparison skipped: the peer library's headers (libtweeny-dev) are not installed\n");
}

#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv, PrintTable); }
