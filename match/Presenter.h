// Presenter: the show's host. When a guess reveals letters the host walks to
// the revealed tiles and turns them face up, serving the tiles on its left
// before those on its right; it opens each stage and, once the stage is over
// and no walk is left, stands and tells the contestants, who mirror it through
// the host's own static events. The walks are animator states: their clips
// call RevealLetter when the host reaches the tile and NextMove at their end;
// the suitcase clip calls OnSuitcaseRevealed and OnSuitcaseReleased.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/AnimationEventReceiver.h"
#include "match/Participant.h"
#include "match/SlotView.h"

enum class WalkSide { None = 0, Left = 1, Right = 2 };

class Presenter : public Participant, public engine::AnimationEventReceiver {
public:
    // Shared by every host; heard by the contestants.
    static engine::Event<> onGameBegin;
    static engine::Event<> onGameEnd;
    static engine::Event<bool, std::string> onPresenterMove;  // (right, trigger)

    // Queues a revealed tile on its side of the host, then takes the next step.
    void GoTo(SlotView tile);
    void NextMove();
    // Turns the walk's tile and every tile waiting on the same side.
    void RevealLetter();
    // Turns one tile face up after `delay` seconds; an empty tile turns nothing.
    void RevealLetter(const SlotView& tile, float delay);
    void GameStart();
    void GameEnd();
    // True when no tile waits on either side.
    bool PresenterDone() const { return leftQueue.empty() && rightQueue.empty(); }
    void SetStanding();
    void SetStarted();
    void RevealSuitcase(std::function<void()> reveal, std::function<void()> release);
    void OnSuitcaseRevealed();
    void OnSuitcaseReleased();
    void ReloadOutfit();

    std::deque<SlotView> leftQueue;
    std::deque<SlotView> rightQueue;
    // The walk in progress; empty while none is on.
    std::optional<SlotView> currentTile;
    WalkSide walkSide = WalkSide::None;
    bool stageOver = false;
    std::function<void()> revealCallback;
    std::function<void()> releaseCallback;

    bool OnAnimationEvent(const std::string& method, std::optional<int> arg) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static constexpr float kTurnTime = 1.f;
    static constexpr float kStagger = 0.1f;

private:
    void NextStep();
    float MappedX(const SlotView& tile);
    bool warnedNoCamera_ = false;
};
