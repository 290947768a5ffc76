// UIUnlockedMode: announces a newly unlocked clue kind with its icon and
// name. The level-completed panel fills and opens it; its close button hides it.
#pragma once
#include <functional>

#include "core/HintMode.h"
#include "engine/core/Object.h"
#include "ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIUnlockedMode : public UIPanel {
public:
    engine::Ref<engine::Image> gameModeImage;
    engine::Ref<engine::Text> gameModeText;

    // Fills the panel for the kind; `close` runs when the panel hides. A kind
    // without an icon or a name leaves that part as the scene made it.
    void Setup(HintMode mode, std::function<void()> close);
};
