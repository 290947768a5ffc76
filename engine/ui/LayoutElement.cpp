/*
 * Turns a changed layout property into a queued rebuild, not an immediate one.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Changed() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(transform())); }

}  // namespace engine
