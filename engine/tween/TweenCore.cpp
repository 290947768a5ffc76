// The tween pool: storage, the per-frame update, moving a tween or a sequence
// to a time, callbacks, kills and the sequence timeline.
//
// [SECTION] Storage
// [SECTION] Callbacks and checks
// [SECTION] Moving a tween to a time
// [SECTION] Sequences
// [SECTION] Kill and recycle
// [SECTION] Frame update
// [SECTION] Control
// [SECTION] Sequence building
// [SECTION] Whole-pool operations
//
// Times: `elapsed` runs from 0 to duration x loops (delay excluded). A loop k
// covers [k x duration, (k + 1) x duration]; in yoyo mode odd loops run the
// values (or a sequence's timeline) backwards.
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPlugins.h"

namespace engine::tween_detail {
namespace {

// ---------------------------------------------------------------------------
// [SECTION] Storage
// ---------------------------------------------------------------------------

constexpr std::uint32_t kChunkBits = 8;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

struct RootEntry {
    Slot* slot;  // slots never move
    std::uint32_t index;
    std::uint32_t generation;
};

struct State {
    std::vector<std::unique_ptr<Slot[]>> chunks;
    std::vector<std::unique_ptr<SlotCold[]>> coldChunks;
    std::uint32_t slotCount = 0;         // slots handed out at least once
    std::vector<std::uint32_t> free;     // recycled slots, reused last-in first-out
    std::vector<RootEntry> roots;        // tweens the frame advances, in creation order
    std::vector<std::uint32_t> pending;  // killed slots waiting to be recycled
    bool rootsDirty = false;
    bool updating = false;
    bool flushing = false;
    int callbackDepth = 0;
    bool hooked = false;
    int capacity = 0;
    bool capacityWarned = false;
    int live = 0;
    Ease defaultEase = Ease::OutQuad;
    float timeScale = 1;
};

// Constant-initialised, so reaching it costs nothing and it exists before any
// static initialiser of another file could create a tween.
constinit State gState;

inline Slot& SlotAt(std::uint32_t index) {
    QS_ASSERT(index < gState.slotCount, "tween slot index out of range");
    return gState.chunks[index >> kChunkBits][index & (kChunkSize - 1)];
}

enum class Mode : std::uint8_t {
    Update,    // a frame: every callback
    Complete,  // a jump to the end: start, update and complete callbacks
    Silent,    // rewind and goto: no callbacks
};

void Flush();
void KillSlot(std::uint32_t index, bool notify);
bool Goto(Slot& s, std::uint32_t index, double to, Mode mode, long long outerIncrements);

void EnsureHooked() {
    if (gState.hooked) return;
    gState.hooked = true;
    Engine::AddPhaseHook(
        FramePhase::Tweens, [] { UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); }, PhaseOrder::kTweens);
    Engine::resetting().Add([] { ResetAll(); });
}

void Reserve(std::uint32_t slots) {
    while (static_cast<std::uint32_t>(gState.chunks.size()) * kChunkSize < slots) {
        auto hot = std::make_unique<Slot[]>(kChunkSize);
        auto cold = std::make_unique<SlotCold[]>(kChunkSize);
        for (std::uint32_t i = 0; i < kChunkSize; ++i) hot[i].cold = &cold[i];
        gState.chunks.push_back(std::move(hot));
        gState.coldChunks.push_back(std::move(cold));
    }
}

inline bool Same(const Slot& s, std::uint32_t generation, std::uint32_t version) {
    return s.generation == generation && s.version == version;
}

inline bool Alive(std::uint32_t index, std::uint32_t generation) {
    const Slot& s = SlotAt(index);
    return s.generation == generation && (s.flags & kLive);
}

inline double FullDuration(const Slot& s) { return s.loops < 0 ? INFINITY : static_cast<double>(s.duration) * s.loops; }

// Loops completed at `e` seconds of play (e >= 0).
long long CompletedLoopsAt(const Slot& s, double e) {
    if (s.loops >= 0 && e >= FullDuration(s)) return s.loops;
    if (s.duration <= 0) return 0;
    return static_cast<long long>(e * s.invDuration);
}

// How many of the tween's changes one whole run (all its loops) adds up to:
// what an incremental parent sequence adds per loop of its own.
long long IncrementsPerRun(const Slot& s) {
    const long long loops = std::max(1, s.loops);
    switch (s.loopType) {
        case LoopType::Incremental: return loops;
        case LoopType::Yoyo: return loops % 2;
        case LoopType::Restart: break;
    }
    return 1;
}

// The slot's ease at t; the two commonest inline.
inline float EaseOf(const Slot& s, float t) {
    switch (s.ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            // The period is given in seconds, like the duration.
            const float period = (s.easeB > 0 && s.duration > 0) ? s.easeB / s.duration : NAN;
            return ease::Evaluate(s.ease, t, s.easeA, period);
        }
        default: return ease::Evaluate(s.ease, t, s.easeA, s.easeB);
    }
}

// ---------------------------------------------------------------------------
// [SECTION] Callbacks and checks
// ---------------------------------------------------------------------------

bool AnyLifeDestroyed(const Slot& s) {
    return (s.cold->bound && s.cold->bound->destroyed) || (s.cold->targetLife && s.cold->targetLife->destroyed) ||
           (s.cold->link && s.cold->link->destroyed);
}

// A watched object was destroyed: the tween must not touch it again.
inline bool Dead(const Slot& s) { return (s.flags & kWatch) && AnyLifeDestroyed(s); }

struct DepthGuard {
    DepthGuard() { ++gState.callbackDepth; }
    ~DepthGuard() { --gState.callbackDepth; }
};

// Raises a callback; false when it killed or moved the tween, which then ends
// the move in progress.
bool Fire(const Slot& s, std::uint32_t generation, std::uint32_t version, const TweenCallback& fn) {
    {
        DepthGuard guard;
        fn();
    }
    return Same(s, generation, version);
}

// ---------------------------------------------------------------------------
// [SECTION] Moving a tween to a time
// ---------------------------------------------------------------------------

bool Startup(Slot& s, std::uint32_t index) {
    if (s.flags & kStarted) return true;
    const std::uint32_t gen = s.generation;
    s.flags |= kStarted;
    if (s.kind == Kind::Sequence) {
        std::stable_sort(s.cold->children.begin(), s.cold->children.end(),
                         [](const Child& a, const Child& b) { return a.start < b.start; });
    } else {
        if (Dead(s)) {
            KillSlot(index, false);
            return false;
        }
        {
            DepthGuard guard;  // the getter is user code
            s.plugin()->Startup(s);
        }
        if (s.generation != gen) return false;
        if (s.flags & kSpeedBased) {
            const float speed = s.duration;
            s.duration = speed > 0 ? s.plugin()->Distance() / speed : 0.f;
            s.flags &= ~kSpeedBased;
        }
    }
    s.invDuration = s.duration > 0 ? 1.0 / s.duration : 0.0;
    return true;
}

bool ApplySequence(Slot& s, std::uint32_t index, double prev, double to, Mode mode, long long outerIncrements);

inline bool ApplyTweener(Slot& s, std::uint32_t index, double to, long long outerIncrements) {
    if (Dead(s)) {
        KillSlot(index, false);
        return false;
    }
    long long k;
    float t;
    if (s.duration <= 0) {
        k = s.loops < 0 ? 0 : s.loops - 1;
        t = 1;
    } else if (s.loops >= 0 && to >= FullDuration(s)) {
        k = s.loops - 1;
        t = 1;
    } else {
        const double x = to * s.invDuration;
        k = static_cast<long long>(x);
        t = std::min(1.f, static_cast<float>(x - static_cast<double>(k)));
    }
    if (s.loopType == LoopType::Yoyo && (k & 1)) t = 1 - t;
    long long increments = outerIncrements ? outerIncrements * IncrementsPerRun(s) : 0;
    if (s.loopType == LoopType::Incremental) increments += k;
    const float x = (s.flags & kRawTime) ? t : EaseOf(s, t);
    const std::uint32_t gen = s.generation;
    {
        DepthGuard guard;  // the setter is user code
        s.plugin()->Apply(s, x, static_cast<int>(increments));
    }
    return s.generation == gen;
}

// Moves a tween (or a sequence, with everything on its timeline) to `to`
// seconds of play, applies its value and raises its callbacks. False when the
// tween died, or a callback moved it (the newer move then stands).
bool Goto(Slot& s, std::uint32_t index, double to, Mode mode, long long outerIncrements) {
    const std::uint32_t gen = s.generation;
    if (!(s.flags & kStarted) && !Startup(s, index)) return false;
    const double full = FullDuration(s);
    to = std::clamp(to, 0.0, full);
    const std::uint32_t ver = ++s.version;
    if (mode != Mode::Silent && !(s.flags & kStartFired)) {
        s.flags |= kStartFired;
        if ((s.callbacks & kOnStart) && !Fire(s, gen, ver, s.cold->onStart)) return false;
    }
    const double prev = s.elapsed;
    const bool wasComplete = s.flags & kComplete;
    s.elapsed = to;
    const bool applied = s.kind == Kind::Sequence ? ApplySequence(s, index, prev, to, mode, outerIncrements)
                                                  : ApplyTweener(s, index, to, outerIncrements);
    if (!applied || !Same(s, gen, ver)) return false;
    if (mode != Mode::Silent && s.callbacks) {
        if ((s.callbacks & kOnUpdate) && !Fire(s, gen, ver, s.cold->onUpdate)) return false;
        if (mode == Mode::Update && (s.callbacks & kOnStepComplete)) {
            long long steps = 1;  // a zero-length endless tween completes a loop every frame
            if (s.duration > 0 || s.loops >= 0) {
                const long long before = wasComplete ? s.loops : (s.duration <= 0 ? 0 : CompletedLoopsAt(s, prev));
                steps = CompletedLoopsAt(s, to) - before;
            }
            for (; steps > 0; --steps)
                if (!Fire(s, gen, ver, s.cold->onStepComplete)) return false;
        }
    }
    const bool done = s.loops >= 0 && to >= full;
    if (done && !wasComplete) {
        s.flags |= kComplete;
        if (mode != Mode::Silent && (s.callbacks & kOnComplete) && !Fire(s, gen, ver, s.cold->onComplete)) return false;
    } else if (!done) {
        s.flags &= ~kComplete;
    }
    return true;
}

// ---------------------------------------------------------------------------
// [SECTION] Sequences
// ---------------------------------------------------------------------------
// A sequence moves its timeline from one position to another: children whose
// span meets the passage are moved to their own time there (in timeline order
// going forwards, in reverse going backwards, so the earliest tween of a
// property wins after a rewind), and callbacks passed on the way are raised.

bool ApplyTimeline(Slot& s, double from, double to, bool includeFrom, long long increments, Mode mode) {
    const std::uint32_t gen = s.generation, ver = s.version;
    const std::size_t n = s.cold->children.size();
    if (to >= from) {
        for (std::size_t i = 0; i < n; ++i) {
            const Child& c = s.cold->children[i];
            if (c.generation == 0) {
                const bool hit = c.start <= to && (c.start > from || (includeFrom && c.start >= from));
                if (hit && mode != Mode::Silent && c.callback && !Fire(s, gen, ver, c.callback)) return false;
                continue;
            }
            if (c.start > to || c.end < from || !Alive(c.index, c.generation)) continue;
            Goto(SlotAt(c.index), c.index, std::min(to - c.start, c.end - c.start), mode, increments);
            if (!Same(s, gen, ver)) return false;
        }
    } else {
        for (std::size_t i = n; i-- > 0;) {
            const Child& c = s.cold->children[i];
            if (c.generation == 0) {
                const bool hit = c.start >= to && c.start < from;
                if (hit && mode != Mode::Silent && c.callback && !Fire(s, gen, ver, c.callback)) return false;
                continue;
            }
            if (c.start > from || c.end < to || !Alive(c.index, c.generation)) continue;
            Goto(SlotAt(c.index), c.index, std::clamp(to - c.start, 0.0, c.end - c.start), mode, increments);
            if (!Same(s, gen, ver)) return false;
        }
    }
    return true;
}

// Timeline position of a point in loop k (mirrored in odd yoyo loops, then
// passed through the sequence's own ease).
double TimelinePosition(const Slot& s, long long k, double local) {
    const double d = s.duration;
    double p = (s.loopType == LoopType::Yoyo && (k & 1)) ? d - local : local;
    if (s.ease != Ease::Linear) p = std::clamp(static_cast<double>(EaseOf(s, static_cast<float>(p / d))) * d, 0.0, d);
    return p;
}

bool ApplyCycle(Slot& s, long long k, double fromLocal, double toLocal, Mode mode, long long runIncrements) {
    const bool mirrored = s.loopType == LoopType::Yoyo && (k & 1);
    const bool includeFrom = !mirrored && fromLocal <= 0 && (s.flags & kZeroPending);
    if (includeFrom && mode != Mode::Silent) s.flags &= ~kZeroPending;
    const long long increments = runIncrements + (s.loopType == LoopType::Incremental ? k : 0);
    return ApplyTimeline(s, TimelinePosition(s, k, fromLocal), TimelinePosition(s, k, toLocal), includeFrom, increments,
                         mode);
}

bool ApplySequence(Slot& s, std::uint32_t index, double prev, double to, Mode mode, long long outerIncrements) {
    const std::uint32_t gen = s.generation, ver = s.version;
    const double d = s.duration;
    const long long runIncrements = outerIncrements * IncrementsPerRun(s);
    if (d <= 0) {
        // Everything sits at time 0: callbacks fire once per run (once per
        // frame for endless loops).
        const bool fire = (s.flags & kZeroPending) || (s.loops < 0 && mode == Mode::Update);
        if (mode != Mode::Silent) s.flags &= ~kZeroPending;
        return ApplyTimeline(s, 0, 0, fire, runIncrements, mode);
    }
    const long long lastLoop = s.loops < 0 ? LLONG_MAX : s.loops - 1;
    auto loopOf = [&](double e) {
        if (e <= 0) return 0LL;
        return std::min(static_cast<long long>(std::ceil(e / d)) - 1, lastLoop);
    };
    if (to >= prev) {
        long long k = loopOf(prev);
        double local = prev - static_cast<double>(k) * d;
        for (;;) {
            const double loopStart = static_cast<double>(k) * d;
            if (to <= loopStart + d || k >= lastLoop)
                return ApplyCycle(s, k, local, std::min(to - loopStart, d), mode, runIncrements);
            if (!ApplyCycle(s, k, local, d, mode, runIncrements) || !Same(s, gen, ver)) return false;
            ++k;
            local = 0;
            if (s.loopType == LoopType::Restart) {
                // Back to the start of the timeline for the next loop, unseen.
                if (!ApplyTimeline(s, d, 0, false, runIncrements, Mode::Silent)) return false;
            }
            if (s.loopType != LoopType::Yoyo) s.flags |= kZeroPending;
        }
    }
    const long long k = loopOf(prev), kt = loopOf(to);
    if (k == kt)
        return ApplyCycle(s, k, prev - static_cast<double>(k) * d, to - static_cast<double>(k) * d, mode,
                          runIncrements);
    // Back across loops: rewind to the very start, then play forward unseen.
    if (!ApplyTimeline(s, TimelinePosition(s, k, prev - static_cast<double>(k) * d), 0, false, runIncrements,
                       Mode::Silent))
        return false;
    s.flags |= kZeroPending;
    if (to <= 0) return true;
    return ApplySequence(s, index, 0, to, Mode::Silent, outerIncrements);
}

// ---------------------------------------------------------------------------
// [SECTION] Kill and recycle
// ---------------------------------------------------------------------------

// Kills a slot and the tweens of its timeline. The slot is recycled only at a
// safe point (no callback running, no frame update), so a callback may kill
// its own tween.
void KillSlot(std::uint32_t index, bool notify) {
    Slot& s = SlotAt(index);
    if (!(s.flags & kLive)) return;
    s.flags &= ~(kLive | kPlaying);
    if (++s.generation == 0) s.generation = 1;
    ++s.version;
    --gState.live;
    gState.pending.push_back(index);
    gState.rootsDirty = true;
    for (std::size_t i = 0; i < s.cold->children.size(); ++i) {
        const Child& c = s.cold->children[i];
        if (c.generation != 0 && Alive(c.index, c.generation)) KillSlot(c.index, notify);
    }
    if (notify && (s.callbacks & kOnKill)) {
        DepthGuard guard;
        s.cold->onKill();
    }
}

void Recycle(std::uint32_t index) {
    Slot& s = SlotAt(index);
    if (TweenPlugin* plugin = s.plugin()) {
        plugin->~TweenPlugin();
        s.hasPlugin = false;
    }
    s.cold->onStart = nullptr;
    s.cold->onUpdate = nullptr;
    s.cold->onStepComplete = nullptr;
    s.cold->onComplete = nullptr;
    s.cold->onKill = nullptr;
    s.cold->bound.reset();
    s.cold->targetLife.reset();
    s.cold->link.reset();
    s.cold->target = nullptr;
    s.cold->hasId = false;
    s.cold->children.clear();
    s.cold->delay = s.cold->elapsedDelay = 0;
    s.cold->parent = kNoParent;
    s.cold->lastInsert = 0;
    s.flags = 0;
    gState.free.push_back(index);
}

void Flush() {
    State& st = gState;
    if (st.updating || st.flushing || st.callbackDepth > 0) return;
    if (!st.rootsDirty && st.pending.empty()) return;
    st.flushing = true;
    std::erase_if(st.roots, [](const RootEntry& e) {
        const Slot& s = *e.slot;
        return s.generation != e.generation || !(s.flags & kLive) || (s.flags & kSequenced);
    });
    st.rootsDirty = false;
    // Destroying a plugin or a callback runs user destructors, which may kill more.
    for (std::size_t i = 0; i < st.pending.size(); ++i) Recycle(st.pending[i]);
    st.pending.clear();
    st.flushing = false;
}

// ---------------------------------------------------------------------------
// [SECTION] Frame update
// ---------------------------------------------------------------------------

// The common step, done without the general machinery: a started tween in
// the middle of its run, with no callbacks to raise (so nothing can happen
// but writing its value). False when the general step is needed.
inline bool AdvanceQuickly(Slot& s, float dt) {
    constexpr std::uint32_t kMask = kSequenced | kStarted | kDelayDone | kComplete | kRawTime | kWatch;
    constexpr std::uint32_t kWant = kStarted | kDelayDone;
    if ((s.flags & (kMask & ~kWatch)) != kWant || s.callbacks != 0 || s.kind != Kind::Tweener || s.duration <= 0)
        return false;
    if ((s.flags & kWatch) && AnyLifeDestroyed(s)) return false;
    const double to = s.elapsed + dt;
    if (s.loops >= 0 && to >= FullDuration(s)) return false;  // the last step completes it
    // No version bump: that only tells callbacks of a move apart, and there are
    // none. No callback depth either: nothing is recycled during the update.
    s.elapsed = to;
    const double x = to * s.invDuration;
    const long long k = static_cast<long long>(x);
    float t = std::min(1.f, static_cast<float>(x - static_cast<double>(k)));
    if (s.loopType == LoopType::Yoyo && (k & 1)) t = 1 - t;
    const float eased = EaseOf(s, t);
    TweenPlugin* plugin = s.plugin();
    if (s.loopType == LoopType::Incremental) {
        plugin->Apply(s, eased, static_cast<int>(k));
    } else if (s.fastKind == ValuePlugin<float>::kFastKind) {
        static_assert(ValuePlugin<float>::kFastKind != TweenPlugin::kFastKind);
        static_cast<ValuePlugin<float>*>(plugin)->ValuePlugin<float>::Apply(s, eased, 0);
    } else {
        plugin->Apply(s, eased, 0);
    }
    return true;
}

void Advance(Slot& s, std::uint32_t index, float dt) {
    if (Dead(s)) {
        KillSlot(index, false);
        return;
    }
    if (!(s.flags & kDelayDone)) {
        s.cold->elapsedDelay += dt;
        if (s.cold->elapsedDelay < s.cold->delay) return;
        dt = s.cold->elapsedDelay - s.cold->delay;
        s.cold->elapsedDelay = s.cold->delay;
        s.flags |= kDelayDone;
    }
    if (!(s.flags & kStarted) && !Startup(s, index)) return;
    if (!Goto(s, index, s.elapsed + dt, Mode::Update, 0)) return;
    if (s.flags & kComplete) {
        s.flags &= ~kPlaying;
        if (s.flags & kAutoKill) KillSlot(index, true);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------

Slot& At(std::uint32_t index) { return SlotAt(index); }

Slot* Find(TweenRef r) {
    const State& st = gState;
    if (r.generation == 0 || r.index >= st.slotCount) return nullptr;
    Slot& s = SlotAt(r.index);
    return (s.generation == r.generation && (s.flags & kLive)) ? &s : nullptr;
}

TweenRef NewSlot(Kind kind) {
    EnsureHooked();
    State& st = gState;
    if (st.pending.size() >= 256) Flush();
    std::uint32_t index;
    if (!st.free.empty()) {
        index = st.free.back();
        st.free.pop_back();
    } else {
        index = st.slotCount++;
        Reserve(st.slotCount);
    }
    // Only the hot half is written: a recycled slot's cold half was reset
    // when it was recycled, so starting a tween touches one cache line. With
    // no delay the delay is over from the start (SetDelay clears the flag).
    Slot& s = SlotAt(index);
    s.flags = kLive | kPlaying | kAutoKill | kZeroPending | kDelayDone;
    s.version = 0;
    s.loops = 1;
    s.duration = 0;
    s.timeScale = 1;
    s.easeA = s.easeB = NAN;
    s.elapsed = 0;
    s.kind = kind;
    s.ease = kind == Kind::Sequence ? Ease::Linear : st.defaultEase;
    s.loopType = LoopType::Restart;
    s.timeMode = TimeMode::Game;
    s.callbacks = 0;
    st.roots.push_back({&s, index, s.generation});
    if (++st.live > st.capacity && st.capacity > 0 && !st.capacityWarned) {
        st.capacityWarned = true;
        Log::Info("tween", Str("more than ", st.capacity, " tweens and sequences alive: the pool grows"));
    }
    return {index, s.generation};
}

void Bind(TweenRef r, const Object* owner) {
    Slot* s = Find(r);
    if (!s || !owner) return;
    s->cold->bound = owner->Life();
    s->flags |= kWatch;
    SetTarget(r, owner, owner);
}

void SetTarget(TweenRef r, const void* key, const Object* object) {
    Slot* s = Find(r);
    if (!s) return;
    s->cold->target = key;
    s->cold->targetLife = object ? object->Life() : nullptr;
    if (object) s->flags |= kWatch;
}

void SetLink(TweenRef r, const Object* object) {
    Slot* s = Find(r);
    if (!s || !object) return;
    s->cold->link = object->Life();
    s->flags |= kWatch;
}

float EaseAt(const Slot& s, float t) { return EaseOf(s, t); }

// ---------------------------------------------------------------------------
// [SECTION] Control
// ---------------------------------------------------------------------------

namespace {
// Control calls act on tweens the frame drives, not on the parts of a sequence.
Slot* FindRoot(TweenRef r, const char* what) {
    Slot* s = Find(r);
    if (s && (s->flags & kSequenced)) {
        Log::Warning("tween", Str(what, " ignored on a tween inside a sequence: control the sequence"));
        return nullptr;
    }
    return s;
}

void CompleteSlot(std::uint32_t index) {
    Slot& s = SlotAt(index);
    const std::uint32_t gen = s.generation;
    if (s.loops < 0 || (s.flags & kComplete)) return;  // endless loops never complete
    s.flags |= kDelayDone;
    s.cold->elapsedDelay = s.cold->delay;
    if (!Startup(s, index)) return;
    if (!Goto(s, index, FullDuration(s), Mode::Complete, 0) || !Alive(index, gen)) return;
    s.flags &= ~kPlaying;
    if (s.flags & kAutoKill) KillSlot(index, true);
}

void RewindSlot(std::uint32_t index, bool includeDelay) {
    Slot& s = SlotAt(index);
    const std::uint32_t gen = s.generation;
    if (s.flags & kStarted) {
        if (!Goto(s, index, 0, Mode::Silent, 0) || !Alive(index, gen)) return;
    }
    s.flags &= ~(kPlaying | kComplete);
    s.flags |= kZeroPending;
    if (includeDelay && s.cold->delay > 0) {
        s.cold->elapsedDelay = 0;
        s.flags &= ~kDelayDone;
    }
}
}  // namespace

void Kill(TweenRef r, bool complete) {
    Slot* s = FindRoot(r, "Kill");
    if (!s) return;
    if (complete) CompleteSlot(r.index);
    if (Alive(r.index, r.generation)) KillSlot(r.index, true);
    Flush();
}

void Complete(TweenRef r) {
    if (!FindRoot(r, "Complete")) return;
    CompleteSlot(r.index);
    Flush();
}

void Rewind(TweenRef r, bool includeDelay) {
    if (!FindRoot(r, "Rewind")) return;
    RewindSlot(r.index, includeDelay);
}

void Restart(TweenRef r, bool includeDelay) {
    if (!FindRoot(r, "Restart")) return;
    RewindSlot(r.index, includeDelay);
    if (Slot* s = Find(r)) s->flags |= kPlaying;
}

void Play(TweenRef r) {
    Slot* s = FindRoot(r, "Play");
    if (s && !(s->flags & kComplete)) s->flags |= kPlaying;
}

void Pause(TweenRef r) {
    if (Slot* s = FindRoot(r, "Pause")) s->flags &= ~kPlaying;
}

void Goto(TweenRef r, float seconds, bool andPlay) {
    Slot* s = FindRoot(r, "Goto");
    if (!s) return;
    s->flags |= kDelayDone;
    s->cold->elapsedDelay = s->cold->delay;
    if (!Startup(*s, r.index)) return;
    if (!Goto(*s, r.index, seconds, Mode::Silent, 0) || !Alive(r.index, r.generation)) return;
    if (andPlay && !(s->flags & kComplete))
        s->flags |= kPlaying;
    else
        s->flags &= ~kPlaying;
    if ((s->flags & kComplete) && (s->flags & kAutoKill)) KillSlot(r.index, true);
    Flush();
}

// ---------------------------------------------------------------------------
// [SECTION] Sequence building
// ---------------------------------------------------------------------------

namespace {
Slot* BuildableSequence(TweenRef seq) {
    Slot* s = Find(seq);
    if (!s || s->kind != Kind::Sequence) return nullptr;
    if (s->flags & (kStarted | kSequenced)) {
        Log::Warning("tween", "a sequence can be built only before it starts and before it is nested");
        return nullptr;
    }
    return s;
}

// Takes a tween over as part of a sequence; returns its start delay, which
// becomes a gap before it, and its whole length.
bool Adopt(TweenRef seq, TweenRef child, double& delay, double& length) {
    Slot* c = Find(child);
    if (!c) return false;
    if (child.index == seq.index) {
        Log::Warning("tween", "a sequence cannot contain itself");
        return false;
    }
    if (c->flags & kSequenced) {
        Log::Warning("tween", "a tween can be in one sequence only");
        return false;
    }
    if (c->flags & (kStarted | kStartFired)) {
        Log::Warning("tween", "a tween that already started cannot join a sequence");
        return false;
    }
    if (c->loops < 0) c->loops = 1;  // endless loops would never let the sequence go on
    if (c->flags & kSpeedBased) {
        // Its length must be known now: measured from the current value.
        const float speed = c->duration;
        c->duration = (speed > 0 && c->plugin()) ? c->plugin()->PreviewDistance(*c) / speed : 0.f;
        c->flags &= ~kSpeedBased;
    }
    c->flags |= kSequenced | kDelayDone;
    c->flags &= ~kAutoKill;
    c->cold->parent = seq.index;
    delay = c->cold->delay;
    c->cold->delay = c->cold->elapsedDelay = 0;
    length = FullDuration(*c);
    gState.rootsDirty = true;
    return true;
}

void Shift(Slot& s, double by) {
    for (Child& c : s.cold->children) {
        c.start += by;
        c.end += by;
    }
    s.duration = static_cast<float>(s.duration + by);
}
}  // namespace

void SeqInsert(TweenRef seq, double at, TweenRef child) {
    Slot* s = BuildableSequence(seq);
    double delay = 0, length = 0;
    if (!s || !Adopt(seq, child, delay, length)) return;
    at = std::max(0.0, at) + delay;
    s->cold->children.push_back(Child{child.index, child.generation, at, at + length, {}});
    s->duration = static_cast<float>(std::max<double>(s->duration, at + length));
    s->cold->lastInsert = at;
}

void SeqAppend(TweenRef seq, TweenRef child) {
    if (Slot* s = BuildableSequence(seq)) SeqInsert(seq, s->duration, child);
}

void SeqJoin(TweenRef seq, TweenRef child) {
    if (Slot* s = BuildableSequence(seq)) SeqInsert(seq, s->cold->lastInsert, child);
}

void SeqPrepend(TweenRef seq, TweenRef child) {
    Slot* s = BuildableSequence(seq);
    double delay = 0, length = 0;
    if (!s || !Adopt(seq, child, delay, length)) return;
    Shift(*s, delay + length);
    s->cold->children.insert(s->cold->children.begin(),
                             Child{child.index, child.generation, delay, delay + length, {}});
    s->cold->lastInsert = 0;
}

void SeqAppendInterval(TweenRef seq, float seconds) {
    Slot* s = BuildableSequence(seq);
    if (!s || seconds <= 0) return;
    s->cold->lastInsert = s->duration;
    s->duration += seconds;
}

void SeqPrependInterval(TweenRef seq, float seconds) {
    Slot* s = BuildableSequence(seq);
    if (!s || seconds <= 0) return;
    Shift(*s, seconds);
    s->cold->lastInsert = 0;
}

void SeqInsertCallback(TweenRef seq, double at, TweenCallback fn) {
    Slot* s = BuildableSequence(seq);
    if (!s || !fn) return;
    at = std::max(0.0, at);
    s->cold->children.push_back(Child{0, 0, at, at, std::move(fn)});
    s->duration = static_cast<float>(std::max<double>(s->duration, at));
}

void SeqAppendCallback(TweenRef seq, TweenCallback fn) {
    if (Slot* s = BuildableSequence(seq)) SeqInsertCallback(seq, s->duration, std::move(fn));
}

void SeqPrependCallback(TweenRef seq, TweenCallback fn) {
    Slot* s = BuildableSequence(seq);
    if (!s || !fn) return;
    s->cold->children.insert(s->cold->children.begin(), Child{0, 0, 0, 0, std::move(fn)});
}

// ---------------------------------------------------------------------------
// [SECTION] Whole-pool operations
// ---------------------------------------------------------------------------

void UpdateAll(float gameDelta, float realDelta) {
    State& st = gState;
    if (st.updating) return;  // a callback asked for an update: the frame's one is running
    st.updating = true;
    const float game = gameDelta * st.timeScale, real = realDelta * st.timeScale;
    // Tweens created during the update wait for the next frame.
    const std::size_t n = st.roots.size();
    constexpr std::size_t kAhead = 32;  // slots are far apart: fetch the next ones' lines early
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const Slot* next = st.roots[i + kAhead].slot;
            __builtin_prefetch(next);
            __builtin_prefetch(next->payload);
        }
        const RootEntry e = st.roots[i];
        Slot& s = *e.slot;
        if (s.generation != e.generation || (s.flags & (kLive | kPlaying | kSequenced)) != (kLive | kPlaying)) continue;
        const float dt = (s.timeMode == TimeMode::Real ? real : game) * s.timeScale;
        try {
            if (AdvanceQuickly(s, dt)) continue;
            Advance(s, e.index, dt);
        } catch (const std::exception& ex) {
            Log::Error("tween", Str("a tween stopped by an exception: ", ex.what()));
            KillSlot(e.index, false);
        } catch (...) {
            Log::Error("tween", "a tween stopped by an unknown exception");
            KillSlot(e.index, false);
        }
    }
    st.updating = false;
    Flush();
}

void ResetAll() {
    State& st = gState;
    for (std::uint32_t i = 0; i < st.slotCount; ++i)
        if (SlotAt(i).flags & kLive) KillSlot(i, false);
    const bool updating = st.updating;
    st.updating = false;
    st.callbackDepth = 0;
    Flush();
    st.updating = updating;
    st.defaultEase = Ease::OutQuad;
    st.timeScale = 1;
    st.capacity = 0;  // the memory stays; only the setting goes
    st.capacityWarned = false;
}

namespace {
bool Matches(const Slot& s, const void* target, const std::uint64_t* id) {
    if ((s.flags & (kLive | kSequenced)) != kLive) return false;
    if (target && s.cold->target != target) return false;
    if (id && (!s.cold->hasId || s.cold->id != *id)) return false;
    return true;
}
}  // namespace

int KillMatching(const void* target, const std::uint64_t* id, bool complete) {
    State& st = gState;
    int count = 0;
    // Tweens that kill callbacks start are not part of this kill.
    const std::size_t n = st.roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RootEntry e = st.roots[i];
        if (e.slot->generation != e.generation || !Matches(*e.slot, target, id)) continue;
        ++count;
        if (complete) CompleteSlot(e.index);
        if (Alive(e.index, e.generation)) KillSlot(e.index, true);
    }
    Flush();
    return count;
}

int CompleteMatching(const void* target, const std::uint64_t* id) {
    State& st = gState;
    int count = 0;
    const std::size_t n = st.roots.size();
    for (std::size_t i = 0; i < n; ++i) {
        const RootEntry e = st.roots[i];
        const Slot& s = *e.slot;
        if (s.generation != e.generation || !Matches(s, target, id) || s.loops < 0 || (s.flags & kComplete)) continue;
        ++count;
        CompleteSlot(e.index);
    }
    Flush();
    return count;
}

bool AnyMatching(const void* target, const std::uint64_t* id, bool onlyPlaying) {
    const State& st = gState;
    for (const RootEntry& e : st.roots) {
        const Slot& s = *e.slot;
        if (s.generation != e.generation || !Matches(s, target, id) || (s.flags & kComplete) || Dead(s)) continue;
        if (onlyPlaying && !(s.flags & kPlaying)) continue;
        return true;
    }
    return false;
}

void SetCapacity(int slots) {
    State& st = gState;
    st.capacity = std::max(0, slots);
    st.capacityWarned = false;
    Reserve(static_cast<std::uint32_t>(st.capacity));
    st.roots.reserve(static_cast<std::size_t>(st.capacity));
    st.free.reserve(static_cast<std::size_t>(st.capacity));
    st.pending.reserve(static_cast<std::size_t>(st.capacity));
}

int Capacity() { return gState.capacity; }
int LiveCount() { return gState.live; }
Ease& DefaultEaseSetting() { return gState.defaultEase; }
float& TimeScaleSetting() { return gState.timeScale; }

}  // namespace engine::tween_detail
