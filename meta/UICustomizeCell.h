// UICustomizeCell: one item of the dress-up grid. The base is the outfit
// cell; UICustomizeCellAcc (hats and glasses) and UICustomizeCellMask derive
// from it. A cell shows whether its item is locked, unlocked or worn and its
// picture; a tap on an unlocked item puts it on in the loaded saved game at
// once (the panel's close saves nothing either: the next save stores it) and
// tells the panel whether it was worn already; a tap on a locked item shakes
// the cell.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/CustomizeTarget.h"

class UICustomizeCell : public engine::Component {
public:
    // Set by the template: the background's four looks and the two images.
    engine::SpritePtr locked;           // a player's item not yet earned
    engine::SpritePtr presenterLocked;  // a host's item not yet earned
    engine::SpritePtr unlocked;
    engine::SpritePtr selected;        // worn
    engine::Ref<engine::Image> image;  // the background
    engine::Ref<engine::Image> icon;   // the thumbnail

    CustomizeTarget target = CustomizeTarget::MalePlayer;
    bool isUnlocked = false;
    bool isSelected = false;
    int index = 0;  // position in the grid
    std::function<void(bool)> onSelected;
    CustomizeTab tab = CustomizeTab::Cloths;

    // What the panel does for every cell it creates.
    void Set(CustomizeTarget target, int position, bool unlockedItem, CustomizeTab tab,
             std::function<void(bool)> callback);

    // Recomputes `isSelected` from the saved game and shows the state; with
    // `withPicture` the picture is loaded too.
    virtual void Recheck(CustomizeTarget target, bool withPicture);
    virtual int ItemId() const;
    virtual void Refresh();
    // Puts the item on; true when it was worn already.
    virtual bool Equip();

    // The cell's button.
    void OnSelect();

protected:
    void ShowState();
    // True for an unlocked item; a locked one gets its locked look.
    bool LockedCheck();
};
