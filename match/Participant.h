// Participant: the base of every person on the stage (the host and both
// contestants). It finds the person's Character and turns match events into
// animator parameters, so all three react to every guess and every change of
// turn; what each parameter does is up to the person's animator controller.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "people/Character.h"

class Participant : public engine::Component {
public:
    // The cached character while it lives; else the first one on the object
    // or below it (searched again and kept), or null.
    ::Character* Character();

    // onLetterGuessed: "Correct" or "Wrong", "_Letter_", then "Player" or "Enemy".
    void OnGuess(bool playerTurn, bool correct);
    // The bool "Player_Turn", on every change of turn.
    void OnTurn(bool playerTurn);
    void SetTrigger(std::string_view name);

    static std::string GuessTrigger(bool playerTurn, bool correct);

    // Subscribes the guess reaction; derived people call this first.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<::Character> character_;
};
