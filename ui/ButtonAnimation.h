// ButtonAnimation: a button animation started by a single Play (the pulse,
// the repeating move).
#pragma once
#include "engine/core/Component.h"

class ButtonAnimation : public engine::Component {
public:
    virtual void Play() = 0;
};
