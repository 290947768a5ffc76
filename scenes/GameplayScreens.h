// The screens around a level, composed under the UI canvas of "__Gameplay"
// (the object that carries the panel switcher): the start menu, the tutorial
// cards, the level-end panels, the unlocked-kind panel, the rate prompt, the
// pause and settings panels, the first run's gender choice and the back key's handler, laid out for the
// portrait 1080 x 1920 canvas, in that drawing order (later ones on top).
//
// Build them inside the scene builder, before the switcher wakes, so that it
// registers every panel:
//
//   auto* canvas = ...;  // the UI canvas with its UIController
//   const scenes::GameplayScreens screens = scenes::BuildGameplayScreens(canvas->transform());
//
// The menu starts inactive: the in-level display (`hud`) activates it and
// runs Show when the level is set up. Given one, the screens build its pause
// and settings corner buttons and bind the menu's PLAY to its StartGame.
#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

class BackButtonHandler;
class UILevelCompleted;
class UILevelFailed;
class UIMenu;
class UIPause;
class UIGameplay;
class UIGenderSelection;
class UIRate;
class UISettings;
class UITutorial;
class UITutorialControl;
class UIUnlockedMode;

namespace scenes {

struct GameplayScreensOptions {
    UIGameplay* hud = nullptr;
};

struct GameplayScreens {
    UIMenu* menu = nullptr;
    UITutorial* tutorial = nullptr;
    UITutorialControl* tutorialControl = nullptr;
    UILevelCompleted* levelCompleted = nullptr;
    UILevelFailed* levelFailed = nullptr;
    UIUnlockedMode* unlockedMode = nullptr;
    UIRate* rate = nullptr;
    UIPause* pause = nullptr;
    UISettings* settings = nullptr;
    UIGenderSelection* genderSelection = nullptr;
    BackButtonHandler* backKey = nullptr;
    // The in-level display's corner buttons; none without it.
    engine::Button* pauseButton = nullptr;
    engine::Button* settingsButton = nullptr;
};

GameplayScreens BuildGameplayScreens(engine::Transform* uiCanvas, const GameplayScreensOptions& options = {});

}  // namespace scenes
