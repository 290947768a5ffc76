/*
 * Turns guesses and turn changes into animator parameters on a character that is looked up on
 * first use; guesses are heard while the component is enabled, and with no character found nothing
 * is set.
 */
#include "match/Participant.h"

#include "core/GameEvents.h"
#include "engine/core/GameObject.h"

::Character* Participant::Character() {
    if (!character_) character_ = gameObject()->GetComponentInChildren<::Character>(true);
    return character_.get();
}

std::string Participant::GuessTrigger(bool playerTurn, bool correct) {
    // The pieces must spell the animator's trigger names exactly: playerTurn false with correct
    // true gives "Correct_Letter_Enemy".
    return std::string(correct ? "Correct" : "Wrong") + "_Letter_" + (playerTurn ? "Player" : "Enemy");
}

void Participant::OnGuess(bool playerTurn, bool correct) { SetTrigger(GuessTrigger(playerTurn, correct)); }

void Participant::OnTurn(bool playerTurn) {
    if (::Character* c = Character()) c->SetBool("Player_Turn", playerTurn);
}

void Participant::SetTrigger(std::string_view name) {
    if (::Character* c = Character()) c->SetTrigger(name);
}

void Participant::OnEnable() { GameEvents::onLetterGuessed.Add(this, &Participant::OnGuess); }

void Participant::OnDisable() { GameEvents::onLetterGuessed.Remove(this, &Participant::OnGuess); }
