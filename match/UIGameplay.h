// UIGameplay: the in-level display. It readies the menu and the
// letter-guessing stage when the level is set up, starts the first stage when
// the player leaves the menu (half a second of real time after the tap, so a
// paused game still starts), loads every further stage, and opens the pause,
// settings and customise panels from its corner buttons.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LetterGuessing;
class Stage;
class UIMenu;

class UIGameplay : public engine::Component {
public:
    static constexpr float kStageLoadDelay = 0.5f;

    engine::Ref<engine::GameObject> game;  // a scene reference the code does not touch
    engine::Ref<Stage> stand;
    engine::Ref<LetterGuessing> stage;  // the level's letter-guessing stage
    engine::Ref<UIMenu> uiMenu;
    engine::Ref<engine::Transform> trashbin;

    void Awake() override;

    void ReadyGame();
    void StartGame();
    void LoadStage();
    void OnPause();
    void OnSettings();
    void OnCustomize();
    void DebugNext();

    LetterGuessing* Mode() const { return mode_.get(); }

private:
    engine::Ref<LetterGuessing> mode_;
};
