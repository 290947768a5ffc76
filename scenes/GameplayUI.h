// The interface of the game scene: the panel switcher on the UI canvas with
// its interface camera and trash bin, the studio backdrop, the level-start
// fader, the restart fader, and the "how to play" card opened from the "?"
// button. Called by the "__Gameplay" builder on its canvas, after the
// resources registry exists. Screens added under the canvas in the same build
// are registered too: the switcher indexes its canvas when the build ends.
// The faders are reached through Fader::Instance and UIFader::Instance.
#pragma once

#include "scenes/SceneKit.h"  // the shared shapes, Rounded() and Round()

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class FPSDisplay;
class UIBackground;
class UIController;
class UIPanel;

namespace scenes {

struct GameplayUI {
    UIController* controller = nullptr;
    engine::Camera* uiCamera = nullptr;
    UIBackground* background = nullptr;
    UIPanel* howToPlay = nullptr;     // registered under PanelType::Invalid
    FPSDisplay* frameRate = nullptr;  // the frame-rate label, hidden until the debug menu shows it
};

// Puts a canvas that renders through no camera in front of a new interface
// camera; the backdrop goes behind what the canvas already holds.
GameplayUI BuildGameplayUI(engine::Canvas* canvas);

// The level start: the fader opaque, a quarter second more, then clear in a
// quarter second. The level driver does this when it starts.
void FadeLevelIn();

}  // namespace scenes
