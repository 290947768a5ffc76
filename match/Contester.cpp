/*
 * Dresses one contestant for its side, then turns the host's stage events into triggers on it.
 * Init picks the marker, model and addon, while IndicateTurn shows or hides the marker. Between
 * enabling and disabling, the three handlers listen to Presenter's static events, and each hands
 * on a trigger name.
 */
#include "match/Contester.h"

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Presenter.h"

void Contester::Init(bool isPlayer) {
    if (turnMarker)
        if (auto* marker = turnMarker->GetComponentInChildren<engine::SpriteRenderer>(true))
            marker->sprite = isPlayer ? green : violet;
    ::Character* c = Character();
    // Checked only after the marker is set, so a contestant without a character still shows its
    // side's colour.
    GameResources* resources = GameRefs::resources.get();
    if (!c || !resources) {
        engine::Log::Error("match", "A contestant has no character or no resources registry to dress from");
        return;
    }
    if (isPlayer) {
        c->LoadModel(resources->GetPlayerModel());
        // Without a saved game the player is dressed as male.
        const bool isMale = !(GameCore::save && GameCore::save->IsFemale());
        c->UpdateAddonForPlayer(isMale, engine::Layers::kDefault);
    } else {
        // The looks follow one another level by level and start again after the last.
        const int level = GameCore::save ? GameCore::save->level : 1;
        // Levels count from 1 and looks from 0, so level 1, also assumed without a save, asks for
        // look 0.
        c->LoadModel(resources->GetCharacter(level - 1));
        c->UpdateAddonForOpponent(true, engine::Layers::kDefault);
    }
}

void Contester::IndicateTurn(bool on) {
    if (turnMarker) turnMarker->SetActive(on);
}

void Contester::OnGameBegin() { SetTrigger("Game_Start"); }

void Contester::OnGameEnd() { SetTrigger("Stage_End"); }

void Contester::OnPresenterMove(bool, std::string trigger) { SetTrigger(trigger); }

void Contester::OnEnable() {
    Participant::OnEnable();
    Presenter::onGameBegin.Add(this, &Contester::OnGameBegin);
    Presenter::onGameEnd.Add(this, &Contester::OnGameEnd);
    Presenter::onPresenterMove.Add(this, &Contester::OnPresenterMove);
}

void Contester::OnDisable() {
    Participant::OnDisable();
    Presenter::onGameBegin.Remove(this, &Contester::OnGameBegin);
    Presenter::onGameEnd.Remove(this, &Contester::OnGameEnd);
    Presenter::onPresenterMove.Remove(this, &Contester::OnPresenterMove);
}
