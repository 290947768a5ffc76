// Templates of the missing-word, drawing and description clues, named as the
// word data's clue-kind map names them ("Clue_MissingWord", "Clue_Drawing",
// "Clue_Description"), with the parts they clone ("Clue_Drawing_Line", the
// chalk stroke, and "Clue_Description_Card", one description card).
// Registering again replaces them with the same builders.
#pragma once
#include "engine/core/Math.h"

namespace scenes {

// Every clue card is this big, centred on the clue spot.
inline constexpr engine::Vec2 kClueSize{980, 420};
// Canvas units per drawing unit on the drawing clue's board, and the part of
// the board (centred, in drawing units) a picture must stay inside.
inline constexpr float kDrawingScale = 110;
inline constexpr engine::Vec2 kDrawingArea{8.2f, 3.3f};
// How far the board stands in front of the canvas, in canvas units, so that
// its 3D lines draw over the clue's card.
inline constexpr float kBoardLift = 300;

void RegisterTextAndDrawingClues();

}  // namespace scenes
