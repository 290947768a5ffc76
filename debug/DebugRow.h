// DebugRow: carried by each row template of the debug menu; names the parts
// the menu fills in. A template sets the parts it has.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DebugRow : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> value;        // the slider's number
    engine::Ref<engine::Image> background;  // tinted with the button's colour
    engine::Ref<engine::Button> left;       // the stepper's two sides
    engine::Ref<engine::Button> right;
};
