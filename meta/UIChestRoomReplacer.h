// UIChestRoomReplacer: switches the chest room's looks by room kind: the
// card, the backgrounds, the title, and which figure and tag stand on stage.
#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "meta/ChestReward.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIChestRoomReplacer : public engine::Component {
public:
    struct Variant {
        engine::SpritePtr card, gridBg, keyBg, backgroundGlow, title;
        std::string titleText;
        engine::Color background{1, 1, 1, 1};
        engine::Ref<engine::GameObject> actor;  // optional
        engine::Ref<engine::GameObject> tag;    // optional
    };

    engine::Ref<engine::Image> card, gridBg, keyBg, backgroundGlow, background, title;
    engine::Ref<engine::Text> text;
    engine::SpritePtr cardMan, cardWoman, cardCash;
    engine::Ref<engine::GameObject> presenterSpot, playerSpot, rightTag, leftTag, dressReward, cashReward;
    std::map<ChestRoomKind, Variant> map;

    void Swap(ChestRoomKind kind, bool male);
};
