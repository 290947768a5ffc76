// UIHeader: a screen header (the currency bar) that the panel switcher
// registers by its kind. A screen can lift it above itself in the sibling
// order and put it back where it was afterwards.
#pragma once
#include "core/PanelType.h"
#include "engine/core/Component.h"

class UIHeader : public engine::Component {
public:
    HeaderType type = HeaderType::Currency;

    // Remembers the current sibling index, then moves the header to `index`.
    void BringTo(int index);
    // Moves the header without remembering where it was.
    void BringToNoRestore(int index);
    // Back to the remembered index; nothing when none is remembered.
    void BringBackToLastSiblingIndex();

    int lastSiblingIndex() const { return lastSiblingIndex_; }

private:
    int lastSiblingIndex_ = -1;
};
