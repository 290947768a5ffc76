// DescriptionCard: carried by the description card template; names the body
// that tilts and drops in while the card's root fades.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class DescriptionCard : public engine::Component {
public:
    engine::Ref<engine::RectTransform> body;  // set on the template
};
