// UISlotMachineCell: one cell of the slot machine's strip: a mask's picture
// in a frame whose highlight fades in on the winning cell.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class UISlotMachineCell : public engine::Component {
public:
    engine::Ref<engine::Image> active;    // transparent as authored
    engine::Ref<engine::Image> inactive;  // the plain frame
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Transform> pulse;  // the part that pulses on the winning cell
    std::int32_t maskId = 0;
};
