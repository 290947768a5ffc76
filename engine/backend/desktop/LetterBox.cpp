/*
 * Fits the largest box of a given shape into a window, then maps window positions into it. The
 * constructor does all the sizing and ToScreen only reads the result, so a resized window needs a
 * newly built LetterBox.
 */
#include "engine/backend/desktop/LetterBox.h"

#include <algorithm>

namespace engine {

LetterBox::LetterBox(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight)
    : windowW_(std::max(1, windowWidth)), windowH_(std::max(1, windowHeight)) {
    const long long aw = std::max(1, aspectWidth), ah = std::max(1, aspectHeight);
    if (aspectWidth <= 0 || aspectHeight <= 0) {
        w_ = windowW_;  // no shape of its own: the whole window
        h_ = windowH_;
    } else if (windowW_ * ah > windowH_ * aw) {
        // Wider than the canvas: bars left and right.
        h_ = windowH_;
        // Rounds to the nearest pixel: a 1000x1000 window with aspect 1080x1920 gives (1080000 +
        // 960) / 1920 = 563, and x_ becomes 218.
        w_ = static_cast<int>(std::max(1LL, (windowH_ * aw + ah / 2) / ah));
    } else {
        w_ = windowW_;
        h_ = static_cast<int>(std::max(1LL, (windowW_ * ah + aw / 2) / aw));
    }
    w_ = std::min(w_, windowW_);
    h_ = std::min(h_, windowH_);
    x_ = (windowW_ - w_) / 2;
    top_ = (windowH_ - h_) / 2;
}

LetterBox::Mapped LetterBox::ToScreen(float windowX, float windowY) const {
    const float bx = windowX - static_cast<float>(x_);
    const float fromTop = windowY - static_cast<float>(top_);
    const float fw = static_cast<float>(w_), fh = static_cast<float>(h_);
    Mapped m;
    m.inside = bx >= 0 && bx < fw && fromTop >= 0 && fromTop < fh;
    // Flips y: window y grows downward, the result grows upward.
    m.position = Vec2(std::clamp(bx, 0.f, fw), std::clamp(fh - fromTop, 0.f, fh));
    return m;
}

}  // namespace engine
