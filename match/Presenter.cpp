/*
 * Walks the host to revealed tiles and turns them. GoTo files a tile by side and NextStep starts a
 * walk if none is on; the walk's clip comes back through OnAnimationEvent, first to RevealLetter,
 * which empties currentTile, then to NextMove, which looks for the next walk. While currentTile is
 * set no new walk starts. GameEnd just raises a flag; the closing trigger and onGameEnd go out
 * from a later NextStep.
 */
#include "match/Presenter.h"

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/Utilities.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

engine::Event<> Presenter::onGameBegin;
engine::Event<> Presenter::onGameEnd;
engine::Event<bool, std::string> Presenter::onPresenterMove;

namespace {
// The events are static and outlive a single host, so their listeners are dropped when the engine
// resets and can't carry over into the next run.
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] {
    Presenter::onGameBegin.Clear();
    Presenter::onGameEnd.Clear();
    Presenter::onPresenterMove.Clear();
});
}  // namespace

float Presenter::MappedX(const SlotView& tile) {
    const engine::Vec3 world = tile.tile->transform()->position();
    engine::Camera* ui = GameRefs::uiCamera.get();
    engine::Camera* main = engine::Camera::main();
    if (!ui || !main) {
        if (!warnedNoCamera_)
            engine::Log::Warning("match", "The host compares tiles without the interface and main cameras");
        warnedNoCamera_ = true;
        return world.x;
    }
    // The tile is placed for the interface camera and the host for the main one, so the point is
    // carried over before the two x values are compared.
    return Utilities::WorldToWorld(world, *ui, *main).x;
}

void Presenter::GoTo(SlotView tile) {
    if (!tile.tile) return;  // a tile gone already has nothing to turn
    // The host's position at this moment counts, also in the middle of a walk;
    // a tile level with the host counts as left.
    if (MappedX(tile) > transform()->position().x)
        rightQueue.push_back(std::move(tile));
    else
        leftQueue.push_back(std::move(tile));
    NextStep();
}

void Presenter::NextMove() { NextStep(); }

void Presenter::NextStep() {
    if (currentTile && !stageOver) return;  // the walk goes on; the new tile waits
    // All waiting left tiles are served before any right tile.
    auto walk = [this](std::deque<SlotView>& queue, WalkSide side) {
        if (queue.empty()) return false;
        currentTile = std::move(queue.front());
        queue.pop_front();
        walkSide = side;
        const bool right = side == WalkSide::Right;
        const char* trigger = right ? "Step_Right" : "Step_Left";
        SetTrigger(trigger);
        onPresenterMove.Invoke(right, trigger);
        return true;
    };
    // The right queue is tried when the left is empty. With one tile waiting on each side, the
    // left walk starts now and the right one at the NextStep after the left tile is turned.
    if (!currentTile && (walk(leftQueue, WalkSide::Left) || walk(rightQueue, WalkSide::Right))) return;
    if (stageOver) {
        SetStanding();
        onGameEnd.Invoke();
    }
}

void Presenter::RevealLetter() {
    if (currentTile) RevealLetter(*currentTile, 0);
    std::deque<SlotView>& queue = walkSide == WalkSide::Left ? leftQueue : rightQueue;
    const std::size_t n = queue.size();
    for (std::size_t k = 1; k <= n; ++k) {
        SlotView tile = std::move(queue.front());
        queue.pop_front();
        // Three waiting tiles start at 0, 0.1 and 0.2 seconds, the first together with the walk's
        // own tile.
        RevealLetter(tile, static_cast<float>(k - 1) * kStagger);
    }
    // Emptied here, not at the clip's end: NextStep refuses to start a walk while this is set, so
    // NextMove would find the host still busy.
    currentTile.reset();
    walkSide = WalkSide::None;
}

void Presenter::RevealLetter(const SlotView& tile, float delay) {
    if (!tile.tile) return;
    // Copied because the turn may start after the delay, when the caller's local tile is already
    // gone.
    std::function<void()> onReveal = tile.onReveal;
    engine::tween::LocalRotateQuaternion(tile.tile->transform(), engine::Quat(1, 0, 0, 0), kTurnTime)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .OnStart([onReveal] {
            if (onReveal) onReveal();
            if (GameRefs::sounds && GameRefs::sounds->revealLetter) GameRefs::sounds->revealLetter->Play(1);
        });
}

void Presenter::GameStart() {
    SetTrigger("Game_Start");
    // Cleared before the event goes out; left true from the last stage, it would make a NextStep
    // with no tile to walk to send "Stage_End" again.
    stageOver = false;
    onGameBegin.Invoke();
}

void Presenter::GameEnd() { stageOver = true; }

void Presenter::SetStanding() { SetTrigger("Stage_End"); }

void Presenter::SetStarted() {
    SetTrigger("Game_Start");
    OnTurn(true);
}

void Presenter::RevealSuitcase(std::function<void()> reveal, std::function<void()> release) {
    // Both callbacks are stored before the trigger, since the clip it starts is what calls them.
    revealCallback = std::move(reveal);
    releaseCallback = std::move(release);
    SetTrigger("Suitcase");
}

void Presenter::OnSuitcaseRevealed() {
    if (revealCallback) revealCallback();
}

void Presenter::OnSuitcaseReleased() {
    if (releaseCallback) releaseCallback();
}

void Presenter::ReloadOutfit() {
    ::Character* c = Character();
    GameResources* resources = GameRefs::resources.get();
    if (!c || !resources) {
        engine::Log::Error("match", "The host has no character or no resources registry to dress from");
        return;
    }
    c->LoadModel(resources->GetPresenterModel());
}

bool Presenter::OnAnimationEvent(const std::string& method, std::optional<int> arg) {
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    static const engine::AnimationMethods<Presenter> table{{"RevealLetter", static_cast<void (Presenter::*)()>(
                                                                                &Presenter::RevealLetter)},
                                                           {"NextMove", &Presenter::NextMove},
                                                           {"OnSuitcaseRevealed", &Presenter::OnSuitcaseRevealed},
                                                           {"OnSuitcaseReleased", &Presenter::OnSuitcaseReleased}};
    return table.Call(*this, method, arg);
}

void Presenter::Start() { ReloadOutfit(); }

void Presenter::OnEnable() {
    Participant::OnEnable();
    GameEvents::onPresenterOutfitChanged.Add(this, &Presenter::ReloadOutfit);
}

void Presenter::OnDisable() {
    Participant::OnDisable();
    GameEvents::onPresenterOutfitChanged.Remove(this, &Presenter::ReloadOutfit);
}

void Presenter::OnDestroy() {
    currentTile.reset();
    leftQueue.clear();
    rightQueue.clear();
}
