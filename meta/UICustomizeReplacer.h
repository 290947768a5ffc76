// UICustomizeReplacer: the dress-up screen's look per target: the curtains'
// colour and picture, the grid's colour, the target's backdrop, which target
// button can be pressed, the gender markers, and the state and colours of the
// category tabs (a target without tabs, the host, has only outfits).
#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/CustomizeTarget.h"

class UICustomizeReplacer : public engine::Component {
public:
    struct Replacement {
        engine::Color curtainsColor{1, 1, 1, 1};
        engine::SpritePtr curtains;
        engine::Ref<engine::GameObject> background;      // shown while this target is chosen
        engine::Ref<engine::Button> button;              // this target's selection button
        engine::Ref<engine::GameObject> selectedGender;  // optional gender marker
        engine::Color gridColor{1, 1, 1, 1};
        bool hasTabs = true;
    };
    using UIMap = std::map<CustomizeTarget, Replacement>;

    // Set by the scene.
    engine::Color TabSelected{1, 1, 1, 1};
    engine::Color TabUnselected{1, 1, 1, 1};
    engine::Color TabIconSelected{1, 1, 1, 1};
    engine::Color TabIconNotSelected{1, 1, 1, 1};
    engine::Ref<engine::Image> curtainsBg, curtainsFg, gridBg;
    engine::Ref<engine::Image> clothTab, clothIcon, accTab, accIcon, glassesTab, glassesIcon, masksTab, masksIcon;
    UIMap map;

    void Replace(CustomizeTarget target, CustomizeTab tab);
    // The gender markers of every target, from the saved gender.
    void RecheckToggle();

private:
    void ApplyTabs(const Replacement& r, CustomizeTab tab);
    void RecheckToggle(CustomizeTarget key, const Replacement& r);
};
