// ActivateByPlatform: shows its object only on Android (android set), or only
// on the other platforms.
#pragma once
#include "engine/core/Component.h"

class ActivateByPlatform : public engine::Component {
public:
    bool android = false;

    void Start() override;
};
