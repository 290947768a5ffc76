// PanelOcclusion: hides the renderers below its object while a panel of the
// panel switcher is open. A clue's 3D (tiles, the flashlight's beam) stands in
// front of the game canvas's plane, so the interface camera would draw it over
// a panel opened above the game (pause, settings, the level's end) or over a
// card marked as an OcclusionCover; it hides instead. The renderers are
// walked only when that changes or the object's children change (the tiles
// arrive after the set-up).
#pragma once
#include <cstddef>

#include "engine/core/Component.h"

class PanelOcclusion : public engine::Component {
public:
    void LateUpdate() override;

    bool hidden() const { return hidden_; }

    // Whether any registered panel is open.
    static bool AnyPanelOpen();

private:
    bool hidden_ = false;
    int children_ = -1;
};
