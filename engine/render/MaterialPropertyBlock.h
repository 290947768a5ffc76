// MaterialPropertyBlock: values that override a renderer's materials for that
// renderer only, so objects sharing one material can differ (tiles showing
// their cell of a picture, dimmed stands). Renderer::SetPropertyBlock copies
// the block, so one block can be filled and applied to many renderers.
#pragma once
#include "engine/ui/PropertySheet.h"

namespace engine {

class MaterialPropertyBlock : public PropertySheet {
public:
    bool isEmpty() const { return empty(); }
};

}  // namespace engine
