// Stage: the 3D studio set of a level: the two contestant stands, the host, a
// confetti effect and a plain floor. It colours the two sides, dims the side
// not on turn, shows the scores with the leader's crown, sets the contestants'
// end-of-stage motions and passes the letter-guessing stage's calls on to the
// host and the contestants.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "match/SlotView.h"

class Presenter;
class Stand;

class Stage : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<Stand> playerStand;
    engine::Ref<Stand> opponentStand;
    engine::Ref<engine::Renderer> groundPlane;  // drawn only when the fancy stage is off
    engine::Ref<::Presenter> presenter;
    engine::Ref<engine::GameObject> confetti;
    engine::Color playerColor{0, 1, 0, 1};
    engine::Color opponentColor{1, 0, 0, 1};

    ::Presenter* Presenter() const { return presenter.get(); }

    void SetupStand();
    // Both saved scores on the stands; the crown over the leader.
    void UpdateScore();
    void GameStart();
    // One answer slot a correct guess revealed.
    void OnCorrect(SlotView slot);
    void OnPlayerChange(bool playerTurn);
    void IndicateTurn(bool player, bool opponent);
    void OnEndLevel(bool playerScored, bool levelEnded);
    bool IsPresenterDone() const;
    void GameEnd();
    void PlayConfetti();

    void Start() override;
};
