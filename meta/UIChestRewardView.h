// UIChestRewardView: what an opened suitcase shows, as its template builds
// it: the outfit's picture for a dress reward, the amount's label for cash.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIChestRewardView : public engine::Component {
public:
    // Set on the template; each template sets the one it shows.
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> amount;
};
