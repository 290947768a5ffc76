/*
 * Changes the header's place among its siblings and can return it to the remembered one.
 */
#include "ui/UIHeader.h"

#include "engine/core/Transform.h"

void UIHeader::BringTo(int index) {
    // Has to be read before the move below changes it.
    lastSiblingIndex_ = transform()->GetSiblingIndex();
    transform()->SetSiblingIndex(index);
}

void UIHeader::BringToNoRestore(int index) { transform()->SetSiblingIndex(index); }

void UIHeader::BringBackToLastSiblingIndex() {
    if (lastSiblingIndex_ >= 0) transform()->SetSiblingIndex(lastSiblingIndex_);
}
