// UICustomizeCellMask: a mask in the dress-up grid, pictured by its
// thumbnail. A mask other than item 0 takes off the worn hat and glasses.
#pragma once
#include "engine/core/GameObject.h"
#include "meta/UICustomizeCell.h"

class UICustomizeCellMask : public UICustomizeCell {
public:
    engine::Ref<engine::GameObject> noAccessory;  // the entry that is "no mask"

    void Recheck(CustomizeTarget target, bool withPicture) override;
    bool Equip() override;
};
