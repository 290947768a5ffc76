// BlurSource: the switchable source of the blurred background that blur
// images show, and its settings. The engine draws no blur yet: the source
// only keeps its switch and strength, so screens can drive them as they
// would a real blur, and a renderer can pick them up later.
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
