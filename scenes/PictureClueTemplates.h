// Templates of the picture clues built in code: the picture tiles the tile
// grid copies ("Puzzle_Piece", "Puzzle_Piece_Corner", named by the resources
// registry), the flipper, puzzle, unmask and what's-missing clues
// ("Clue_Flipper", "Clue_Puzzle", "Clue_Unmask", "Clue_WhatsMissing", named
// in the word data's clue-kind map) and the what's-missing pointer
// ("WhatsMissing_Arrow"). Registering again replaces them with the same
// builders.
#pragma once

namespace scenes {

inline constexpr const char* kWhatsMissingArrowTemplate = "WhatsMissing_Arrow";

void RegisterPictureClueTemplates();

}  // namespace scenes
