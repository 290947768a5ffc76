// HintArrow: carried by the what's-missing pointer template; names the part
// that bobs once the pointers show.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class HintArrow : public engine::Component {
public:
    engine::Ref<engine::Transform> bob;  // set on the template
};
