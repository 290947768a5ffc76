// LetterBox: the game's fixed-shape canvas (portrait 1080x1920) placed as large
// as it fits in a window of any shape, centred, with bars on the two free sides.
// Positions in the window map through it to the game's screen, whose pixels are
// the box's.
#pragma once
#include "engine/core/Math.h"

namespace engine {

class LetterBox {
public:
    LetterBox() = default;
    // An aspect of 0 x 0 takes the whole window.
    LetterBox(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight);

    // The box in window pixels, from the window's top-left corner.
    int x() const { return x_; }
    int top() const { return top_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // The box's lower edge from the window's bottom (what OpenGL viewports use).
    int bottom() const { return windowH_ - top_ - h_; }

    struct Mapped {
        bool inside = false;
        Vec2 position;  // game screen pixels from the box's bottom-left corner
    };
    // A window position (pixels from its top-left corner) in the game's screen;
    // outside the box it is clamped to the box's edge and `inside` is false.
    Mapped ToScreen(float windowX, float windowY) const;

private:
    int windowW_ = 1, windowH_ = 1;
    int x_ = 0, top_ = 0, w_ = 1, h_ = 1;
};

}  // namespace engine
