// UICustomizeCellAcc: a hat or a pair of glasses in the dress-up grid,
// pictured by a small live 3D copy of the item turned a little to the side.
// A hat or glasses other than item 0 takes off the worn mask.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "meta/UICustomizeCell.h"

class UICustomizeCellAcc : public UICustomizeCell {
public:
    // Set by the template.
    engine::Ref<engine::Transform> spot;          // holds the 3D copy
    engine::Ref<engine::GameObject> noAccessory;  // the entry that is "nothing"
    engine::ShaderPtr scrollMaskShader;           // optional: clips the copy to a scrolling grid

    void Recheck(CustomizeTarget target, bool withPicture) override;
    int ItemId() const override;
    void Refresh() override;
    bool Equip() override;

private:
    void ShowPreview(const engine::Template& model);
};
