// OcclusionCover: marks an interface card that the game shows over the clue
// without opening a panel (the level's progress display after each stage).
// While one is active, every PanelOcclusion hides its clue's 3D as it does
// under a panel, since that 3D would otherwise draw over the card.
#pragma once
#include "engine/core/Component.h"

class OcclusionCover : public engine::Component {
public:
    void OnEnable() override { ++shown_; }
    void OnDisable() override { --shown_; }

    static bool AnyShown() { return shown_ > 0; }

private:
    static inline int shown_ = 0;
};
