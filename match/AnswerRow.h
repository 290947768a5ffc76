// AnswerRow: the row the answer's tiles stand in. Long answers would run off
// the screen at the tiles' own size, so the row scales itself down, evenly,
// until its tiles and the gaps between them fit `maxWidth`; short ones stand
// at full size. The row's rect takes the tiles' width, so its layout keeps
// them centred on the pivot whatever their number.
#pragma once
#include "engine/core/Component.h"

class AnswerRow : public engine::Component {
public:
    float maxWidth = 1000;
    float spacing = 10;  // the row's gap between tiles (as its layout group has it)

    // The width of the tiles and gaps at full size.
    float ContentWidth() const;

    void LateUpdate() override;
};
