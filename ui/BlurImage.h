// BlurImage: an image that shows what lies behind it blurred at its blur
// source's strength while that source is on, toned by the image's colour
// (its alpha: how much of the colour covers the blur); a plain image while
// the source is off.
#pragma once
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/BlurSource.h"

class BlurImage : public engine::Image {
public:
    engine::Ref<BlurSource> source;

    float backdropBlur() const override {
        const BlurSource* s = source.get();
        // A source that is on but at strength 0 still shows the backdrop, unblurred.
        return s && s->isActiveAndEnabled() && s->config ? std::max(s->config->strength, 1e-3f) : 0.f;
    }
};
