// UIGameCanvas: colours the screen background with the level's theme, a
// gradient chosen by the saved level (wrapping round the themes), shifted by
// the debug menu's background offset.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UIGradient;
}

class UIGameCanvas : public engine::Component {
public:
    engine::Ref<engine::UIGradient> backgroundGradient;

    void Awake() override;
    void Setup();
    void DebugChangeGradient();
    // The theme index of the saved level: level + debug offset - 1.
    static int ThemeIndex();

private:
    void SetGradient();
};
