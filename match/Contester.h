// Contester: one of the two contestants on their stands: the player, in the
// outfit and dress equipped for the saved gender, or the computer opponent,
// in the look of the level. It shows its side's turn marker while asked to and
// mirrors the host's moves (stage start, walks, the stand at the end).
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "match/Participant.h"

class Contester : public Participant {
public:
    // Set by the scene.
    engine::Ref<engine::GameObject> turnMarker;
    engine::SpritePtr green;   // the player's marker
    engine::SpritePtr violet;  // the opponent's marker

    // Marker picture, look and dress of the side.
    void Init(bool isPlayer);
    // Shows or hides the turn marker, nothing else.
    void IndicateTurn(bool on);
    void OnGameBegin();
    void OnGameEnd();
    // The host's walk: the same trigger; the side makes no difference.
    void OnPresenterMove(bool right, std::string trigger);

    void OnEnable() override;
    void OnDisable() override;
};
