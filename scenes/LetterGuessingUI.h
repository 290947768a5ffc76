// The letter-guessing stage's interface, laid out for the portrait 1080 x
// 1920 canvas: the top display (the clue spot, both turn timers, the answer
// row and the two turn banners), the option board sliding up from the bottom
// with its lock overlay, the pause button and the stage-complete caption;
// plus the answer tile template ("Answer_Tile"). The stage component sits on
// the root, which carries the canvas group that gates the option taps.
//
// Build it inside the scene builder (so everything wakes together), then let
// the level's driver play it:
//
//   auto ui = scenes::BuildLetterGuessing(canvas->transform(), {screens.tutorial, progress});
//   ui.stage->Setup(studioStage);  // once; null plays without a studio
//   ui.stage->Initialise();        // each stage; GameEvents::onStageOutcome tells its end
#pragma once

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class LetterGuessing;
class UIProgress;
class UITutorial;

namespace scenes {

inline constexpr const char* kAnswerTileTemplate = "Answer_Tile";

struct LetterGuessingParts {
    UITutorial* tutorial = nullptr;       // the first-play card of the screens, if any
    UIProgress* progress = nullptr;       // the progress display, if any
    engine::GameObject* pause = nullptr;  // the display's pause control; else the stage builds one
};

struct LetterGuessingUI {
    LetterGuessing* stage = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::RectTransform* hintSpot = nullptr;
    engine::RectTransform* answers = nullptr;
    engine::RectTransform* options = nullptr;
    engine::Button* blockButton = nullptr;
    engine::Button* pauseButton = nullptr;
};

// Registers the tile template (again: the same builder) and the match's
// templates, then builds the stage's interface under `parent`.
LetterGuessingUI BuildLetterGuessing(engine::Transform* parent, const LetterGuessingParts& parts = {});

void RegisterAnswerTileTemplate();

}  // namespace scenes
