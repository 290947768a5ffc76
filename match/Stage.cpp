/*
 * Passes the match's calls on to the two stands, their contestants and the host, testing the
 * references first so that a set lacking one of them still works. Start gives the stands their
 * side and colour. Scores aren't kept here: UpdateScore reads them from the save whenever it is
 * called.
 */
#include "match/Stage.h"

#include "audio/SoundEffect.h"
#include "audio/Sounds.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameTunables.h"
#include "core/SaveData.h"
#include "match/Contester.h"
#include "match/Presenter.h"
#include "match/Stand.h"

namespace {
// The pointer to member names the sound, which is looked up at the moment of playing; a missing
// registry or sound is silent.
void PlaySound(std::shared_ptr<SoundEffect> Sounds::*slot) {
    if (GameRefs::sounds && GameRefs::sounds->*slot) (GameRefs::sounds->*slot)->Play(1);
}

Contester* ContesterOf(const engine::Ref<Stand>& stand) { return stand ? stand->Contester() : nullptr; }
}  // namespace

void Stage::Start() {
    if (groundPlane) groundPlane->SetEnabled(GameTunables::Get().fancy_stage_enabled == 0);
    if (playerStand) playerStand->Init(true, playerColor);
    if (opponentStand) opponentStand->Init(false, opponentColor);
}

void Stage::SetupStand() { UpdateScore(); }

void Stage::UpdateScore() {
    const int p = GameCore::save ? GameCore::save->scores.player_score : 0;
    const int o = GameCore::save ? GameCore::save->scores.opponent_score : 0;
    // Strict comparisons leave a tie without a leader: 2 to 1 crowns the player, 2 to 2 crowns
    // neither.
    if (playerStand) playerStand->SetScore(p, p > o);
    if (opponentStand) opponentStand->SetScore(o, o > p);
}

void Stage::GameStart() {
    if (presenter) presenter->GameStart();
}

void Stage::OnCorrect(SlotView slot) {
    if (presenter) presenter->GoTo(std::move(slot));
}

void Stage::OnPlayerChange(bool playerTurn) {
    if (playerStand) playerStand->Toggle(playerTurn);
    if (opponentStand) opponentStand->Toggle(!playerTurn);
    PlaySound(&Sounds::switchSpotlight);
    if (presenter) presenter->OnTurn(playerTurn);
    if (Contester* c = ContesterOf(playerStand)) c->OnTurn(playerTurn);
    // Both contestants get the same playerTurn value, unlike the stands above, where the
    // opponent's is negated.
    if (Contester* c = ContesterOf(opponentStand)) c->OnTurn(playerTurn);
}

void Stage::IndicateTurn(bool player, bool opponent) {
    if (GameTunables::Get().character_turn_indicator != 1) return;
    if (Contester* c = ContesterOf(playerStand)) c->IndicateTurn(player);
    if (Contester* c = ContesterOf(opponentStand)) c->IndicateTurn(opponent);
}

void Stage::OnEndLevel(bool playerScored, bool levelEnded) {
    Contester* player = ContesterOf(playerStand);
    Contester* opponent = ContesterOf(opponentStand);
    // A trigger no transition has used stays set, so leftovers are cleared before the new ones;
    // otherwise an old "Lose" could play after a win.
    for (Contester* c : {player, opponent})
        if (c && c->Character())
            for (const char* t : {"Win", "Lose", "Level_Completed"}) c->Character()->ResetTrigger(t);
    // When the player takes the last stage, the player gets "Level_Completed" and then "Win", the
    // opponent "Lose".
    if (levelEnded)
        if (Contester* scorer = playerScored ? player : opponent) scorer->SetTrigger("Level_Completed");
    if (player) player->SetTrigger(playerScored ? "Win" : "Lose");
    if (opponent) opponent->SetTrigger(playerScored ? "Lose" : "Win");
}

// A missing host counts as done, so whoever waits for it isn't held up.
bool Stage::IsPresenterDone() const { return !presenter || presenter->PresenterDone(); }

void Stage::GameEnd() {
    if (presenter) presenter->GameEnd();
}

void Stage::PlayConfetti() {
    if (confetti) confetti->SetActive(true);
    PlaySound(&Sounds::confettiExplosion);
}
