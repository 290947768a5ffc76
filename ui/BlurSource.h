// BlurSource: the switchable source of the blurred background that blur
// images show, and its strength; while it is on, the renderer blurs what
// lies behind each blur image at that strength.
#pragma once
#include <memory>

#include "engine/core/Component.h"

struct BlurConfig {
    float strength = 0;
};

class BlurSource : public engine::Component {
public:
    std::shared_ptr<BlurConfig> config = std::make_shared<BlurConfig>();
};
