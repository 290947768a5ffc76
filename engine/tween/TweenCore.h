// The tween pool and its update, as the tween headers and the modules that add
// shortcuts see it: not a public header of the game (include Tweens.h).
//
// Every tween, sequence and delayed call is a Slot in chunked storage that never
// moves, reached by an index and a generation (a handle turns stale when the
// slot is killed). The typed part of a tween (what it reads and writes) is a
// TweenPlugin built in place inside the slot, so creating a tween allocates
// nothing once the pool has grown, and updating one never does.
//
// [SECTION] Slot
// [SECTION] Pool operations
//
// The plugins for values, rotations, blends, punches and typing are in TweenPlugins.h.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween_detail {

// ---------------------------------------------------------------------------
// [SECTION] Slot
// ---------------------------------------------------------------------------

enum class Kind : std::uint8_t { Tweener, Sequence };

enum Flag : std::uint32_t {
    kLive = 1u << 0,        // not killed
    kPlaying = 1u << 1,     // advanced by the frame (not paused, not finished)
    kStarted = 1u << 2,     // start values read
    kStartFired = 1u << 3,  // OnStart raised
    kDelayDone = 1u << 4,
    kComplete = 1u << 5,
    kAutoKill = 1u << 6,
    kSequenced = 1u << 7,   // driven by a parent sequence
    kSpeedBased = 1u << 8,  // `duration` holds the speed until start-up
    kRelative = 1u << 9,
    kWatch = 1u << 10,  // has object lives to check
    kSnapping = 1u << 11,
    kRawTime = 1u << 12,      // the plugin eases per segment itself
    kZeroPending = 1u << 13,  // a sequence's callbacks at time 0 are still due for this run
};

enum CallbackBit : std::uint8_t {
    kOnStart = 1,
    kOnUpdate = 2,
    kOnStepComplete = 4,
    kOnComplete = 8,
    kOnKill = 16,
};

struct Slot;

enum class ValueType : std::uint8_t { Float, Vec2, Vec3, Vec4, Color, Quat };

// The typed half of a tween: reads the start value, writes eased values.
class TweenPlugin {
public:
    // Plugins the frame update calls directly instead of through the vtable.
    static constexpr std::uint8_t kFastKind = 0;
    virtual ~TweenPlugin() = default;
    // Reads the start value and resolves the from and relative settings.
    virtual void Startup(const Slot& s) = 0;
    // Distance of one loop, for speed-based tweens (after Startup).
    virtual float Distance() const = 0;
    // The same, read now from the current value, without starting the tween.
    virtual float PreviewDistance(const Slot& s) = 0;
    // `x` is the eased fraction (or the raw time for kRawTime plugins);
    // `increments` the completed incremental loops to add.
    virtual void Apply(const Slot& s, float x, int increments) = 0;
    // A start value given with From; false when the tween has no such type.
    virtual bool SetFrom(const Slot&, ValueType, const void*, bool /*setNow*/, bool /*relative*/) { return false; }
    // From(): the end value becomes the start and the current value the end.
    virtual bool SetFromEnd(const Slot&, bool /*setNow*/) { return false; }
};

constexpr std::size_t kPayloadSize = 176;
constexpr std::uint32_t kNoParent = 0xffffffffu;

// One entry of a sequence's timeline: a tween (generation != 0) or a callback.
struct Child {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    double start = 0, end = 0;
    TweenCallback callback;
};

// What a frame never reads: kept apart so that the hot slots stay dense.
struct SlotCold {
    float delay = 0, elapsedDelay = 0;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::shared_ptr<ObjectLife> bound;       // the object the setter writes to
    std::shared_ptr<ObjectLife> targetLife;  // the target, when it is an object
    std::shared_ptr<ObjectLife> link;        // another object whose death kills the tween
    const void* target = nullptr;
    std::uint64_t id = 0;
    bool hasId = false;
    std::uint32_t parent = kNoParent;
    double lastInsert = 0;
    std::vector<Child> children;  // sequences only
};

struct alignas(64) Slot {
    // Hot: what a frame reads for every tween (one cache line), then the plugin.
    std::uint32_t generation = 1;
    std::uint32_t flags = 0;
    std::uint32_t version = 0;  // bumped on every move, so callbacks that move it are noticed
    std::int32_t loops = 1;     // -1: endless
    float duration = 0;         // one loop
    float timeScale = 1;
    float easeA = NAN, easeB = NAN;  // ease parameters; NaN: the ease's default
    double elapsed = 0;              // played time, loops included, delay excluded
    double invDuration = 0;          // 1 / duration once started (0 for no duration)
    Kind kind = Kind::Tweener;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Game;
    std::uint8_t callbacks = 0;
    std::uint8_t fastKind = 0;  // the plugin's kFastKind
    bool hasPlugin = false;     // built in the payload
    SlotCold* cold = nullptr;   // this slot's cold half
    alignas(16) unsigned char payload[kPayloadSize];

    TweenPlugin* plugin() const {
        return hasPlugin ? std::launder(reinterpret_cast<TweenPlugin*>(const_cast<unsigned char*>(payload))) : nullptr;
    }

    Slot() = default;
    // The pool goes at exit with tweens still running: their plugins hold
    // getters and setters (and what those captured) that must go too.
    ~Slot() {
        if (TweenPlugin* p = plugin()) p->~TweenPlugin();
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
};

// A handle's content.
struct TweenRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

// ---------------------------------------------------------------------------
// [SECTION] Pool operations
// ---------------------------------------------------------------------------

// The slot a handle names, or null when it was killed (or never existed).
Slot* Find(TweenRef r);
Slot& At(std::uint32_t index);

// A new tween whose plugin is built in place from the arguments.
TweenRef NewSlot(Kind kind);
template <class P, class... Args>
TweenRef NewTweener(Args&&... args) {
    static_assert(sizeof(P) <= kPayloadSize, "tween plugin too large for a slot");
    static_assert(alignof(P) <= 16);
    const TweenRef r = NewSlot(Kind::Tweener);
    Slot& s = At(r.index);
    ::new (static_cast<void*>(s.payload)) P(std::forward<Args>(args)...);
    s.hasPlugin = true;
    s.fastKind = P::kFastKind;
    return r;
}
// Marks the slot as writing to `owner`: destroyed, it kills the tween first.
void Bind(TweenRef r, const Object* owner);
void SetTarget(TweenRef r, const void* key, const Object* object);
void SetLink(TweenRef r, const Object* object);

// The slot's ease at a fraction of its duration.
float EaseAt(const Slot& s, float t);

// Control (each tolerates a stale handle).
void Kill(TweenRef r, bool complete);
void Complete(TweenRef r);
void Rewind(TweenRef r, bool includeDelay);
void Restart(TweenRef r, bool includeDelay);
void Play(TweenRef r);
void Pause(TweenRef r);
void Goto(TweenRef r, float seconds, bool andPlay);

// Sequence building.
void SeqInsert(TweenRef seq, double at, TweenRef child);
void SeqAppend(TweenRef seq, TweenRef child);
void SeqJoin(TweenRef seq, TweenRef child);
void SeqPrepend(TweenRef seq, TweenRef child);
void SeqAppendInterval(TweenRef seq, float seconds);
void SeqPrependInterval(TweenRef seq, float seconds);
void SeqInsertCallback(TweenRef seq, double at, TweenCallback fn);
void SeqAppendCallback(TweenRef seq, TweenCallback fn);
void SeqPrependCallback(TweenRef seq, TweenCallback fn);

// Whole-pool operations.
void UpdateAll(float gameDelta, float realDelta);
void ResetAll();
int KillMatching(const void* target, const std::uint64_t* id, bool complete);
int CompleteMatching(const void* target, const std::uint64_t* id);
bool AnyMatching(const void* target, const std::uint64_t* id, bool onlyPlaying);
void SetCapacity(int slots);
int Capacity();
int LiveCount();
Ease& DefaultEaseSetting();
float& TimeScaleSetting();

}  // namespace engine::tween_detail
