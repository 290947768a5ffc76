// BlurImage: an image that shows the blurred picture of its blur source
// behind it (drawn as a plain image until the engine blurs).
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/BlurSource.h"

class BlurImage : public engine::Image {
public:
    engine::Ref<BlurSource> source;
};
