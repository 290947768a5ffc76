// The builders hand every component the parts it works on as named fields.
// A component that finds no part does nothing (a key bar that never fills, a
// suitcase that never shakes), so a builder that forgets one, or hands over a
// part from elsewhere, shows only here: each part must be set and lie inside
// the object of the component that uses it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clue/DescriptionCard.h"
#include "clue/GridTile.h"
#include "clue/HintArrow.h"
#include "core/Accessory.h"
#include "core/GameRefs.h"
#include "core/SaveData.h"
#include "debug/DebugRow.h"
#include "engine/core/Templates.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/AnswerTile.h"
#include "match/Gameplay.h"
#include "match/UIProgress.h"
#include "meta/FlyingCurrency.h"
#include "meta/UIAccessoryUnlock.h"
#include "meta/UIChestRewardView.h"
#include "meta/UIChestRoom.h"
#include "meta/UISlotMachineCell.h"
#include "meta/UISuitcase.h"
#include "tests/scenes/GameSceneFixture.h"
#include "ui/UIController.h"
#include "ui/screens/UISettings.h"
#include "ui/screens/UISwitchLooks.h"

namespace {

// Whether `part` is `owner`'s object or lies below it.
bool Within(const engine::Component* owner, const engine::Component* part) {
    // The walk starts at the part's own transform, so a part on the owner's very object counts as
    // within it. It ends at the root with false, and a null part gives false at once. The owner is
    // dereferenced unchecked, so it must not be null.
    for (const engine::Transform* t = part ? part->transform() : nullptr; t; t = t->parent())
        if (t == owner->transform()) return true;
    return false;
}

// One row of the table that Check goes through. The owner string is only a label for failure
// messages. The pointers are borrowed from the scene or from a copied template, so the row must be
// checked while those objects still exist.
struct Parts {
    std::string owner;
    const engine::Component* component = nullptr;
    // Each part by its field's name; null when the builder left it unset.
    std::vector<std::pair<std::string, const engine::Component*>> parts;
};

class BuilderPartsTest : public scenes_test::GameSceneTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros work only in functions that return void. The test
    // therefore goes on after a failure with a null result, and a caller must assert on it before
    // reading any field.
    template <class T>
    T* InScene() const {
        auto* found = canvas->gameObject()->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }
    // A fresh copy of a template under the canvas, destroyed at the end of the test.
    engine::GameObject* Copy(const char* name) {
        engine::GameObject* made = engine::Templates::Instantiate(engine::Template{name}, canvas);
        EXPECT_NE(made, nullptr) << name;
        return made;
    }
    // A failed copy gives null here too, so it is reported twice: once by Copy as a template that
    // could not be made, once here as a missing component. As with InScene, callers assert on the
    // result.
    template <class T>
    T* CopyOf(const char* name) {
        engine::GameObject* made = Copy(name);
        T* found = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A null component ends the whole check, since Within could not climb to it, and the rows
    // after it are not looked at. A missing or misplaced part is only an EXPECT, so one run lists
    // every bad part of the rows it reaches.
    static void Check(const std::vector<Parts>& table) {
        for (const Parts& row : table) {
            ASSERT_NE(row.component, nullptr) << row.owner;
            for (const auto& [field, part] : row.parts) {
                EXPECT_NE(part, nullptr) << row.owner << "::" << field << " is not set";
                // An unset part has already failed above; without this test it would be reported a
                // second time as lying elsewhere.
                if (part) {
                    EXPECT_TRUE(Within(row.component, part)) << row.owner << "::" << field << " lies elsewhere";
                }
            }
        }
    }
};

// For fields that hold a GameObject, which is no Component and cannot go into a row itself: its
// transform stands in for it. Null stays null, so Check still reports the field as unset.
const engine::Component* T(const engine::GameObject* go) { return go ? go->transform() : nullptr; }
// For fields that refer to a component: takes the plain pointer out of the reference and lets it
// convert to the base type, so that parts of different types fit in one row.
template <class R>
const engine::Component* P(const R& ref) {
    return ref.get();
}

TEST_F(BuilderPartsTest, TheGameScenesComponentsHaveEveryPartTheirBuildersHandThem) {
    LoadGame();
    std::vector<Parts> table;

    UIChestRoom* room = InScene<UIChestRoom>();
    ASSERT_NE(room, nullptr);
    // The size is asserted first because the loops below run over whatever is there: an empty list
    // would add no parts and pass unnoticed.
    ASSERT_EQ(room->keys.size(), 3u) << "the key bar's three icons";
    Parts chest{"UIChestRoom", room, {}};
    for (std::size_t i = 0; i < room->keys.size(); ++i)
        chest.parts.emplace_back("keys[" + std::to_string(i) + "]", P(room->keys[i]));
    // Compares each pair once: 1 with 0, then 2 with 0 and 1. Check alone would accept the same
    // icon handed over three times, as it is set and lies inside the room each time.
    for (std::size_t i = 0; i < room->keys.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(room->keys[i].get(), room->keys[j].get()) << "three keys";
    table.push_back(chest);

    UIProgress* progress = InScene<UIProgress>();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->keySlots.size(), 3u);
    Parts display{"UIProgress", progress, {{"keys", P(progress->keys)}}};
    for (std::size_t i = 0; i < progress->keySlots.size(); ++i) {
        const UIProgress::KeySlot& slot = progress->keySlots[i];
        display.parts.emplace_back("keySlots[" + std::to_string(i) + "].slot", P(slot.slot));
        display.parts.emplace_back("keySlots[" + std::to_string(i) + "].icon", T(slot.icon.get()));
        // Check only proves that slot and icon both lie under UIProgress. If the icon of slot 0
        // hung under slot 1, that would still hold, and only this line would fail. Unset ones are
        // left for Check to report.
        if (slot.slot && slot.icon) {
            EXPECT_TRUE(Within(slot.slot.get(), slot.icon->transform())) << "the icon sits in its slot";
        }
    }
    table.push_back(display);

    UISettings* settings = InScene<UISettings>();
    ASSERT_NE(settings, nullptr);
    for (const auto& [name, toggle] : {std::pair{"musicToggle", settings->musicToggle.get()},
                                       std::pair{"soundsToggle", settings->soundsToggle.get()},
                                       std::pair{"hapticToggle", settings->hapticToggle.get()}}) {
        ASSERT_NE(toggle, nullptr) << name;
        // The row's component is the looks on the toggle, not the settings panel, so the on and
        // off pictures must lie inside their own toggle. Pictures swapped between the music and
        // sounds toggles would fail.
        auto* looks = toggle->GetComponent<UISwitchLooks>();
        ASSERT_NE(looks, nullptr) << name;
        table.push_back(
            {std::string("UISettings::") + name, looks, {{"on", T(looks->on.get())}, {"off", T(looks->off.get())}}});
    }

    UIAccessoryUnlock* unlock = InScene<UIAccessoryUnlock>();
    ASSERT_NE(unlock, nullptr);
    table.push_back({"UIAccessoryUnlock", unlock, {{"boxSpot", P(unlock->boxSpot)}}});

    auto* controller = canvas->gameObject()->GetComponent<UIController>();
    table.push_back({"UIController", controller, {{"trashBin", P(controller->trashBin)}}});
    // Asserted because the next line goes through the bin to its parent, which is where the
    // Gameplay component is looked for.
    ASSERT_TRUE(GameRefs::levelTrashBin);
    auto* driver = GameRefs::levelTrashBin->parent()->gameObject()->GetComponent<Gameplay>();
    ASSERT_NE(driver, nullptr);
    table.push_back({"Gameplay", driver, {{"trashBin", P(driver->trashBin)}}});

    Check(table);
}

TEST_F(BuilderPartsTest, TheTemplatesCopiesHaveEveryPartTheirComponentsUse) {
    LoadGame();
    std::vector<Parts> table;

    auto* suitcase = CopyOf<UISuitcase>("ChestRoom_Suitcase");
    // Each copy is asserted before its row is built, because the row's initialiser already reads
    // the component's fields.
    ASSERT_NE(suitcase, nullptr);
    table.push_back({"UISuitcase",
                     suitcase,
                     {{"body", P(suitcase->body)},
                      {"shakePart", P(suitcase->shakePart)},
                      {"rewardSpot", P(suitcase->rewardSpot)},
                      {"flyOutPoint", P(suitcase->flyOutPoint)},
                      {"animator", P(suitcase->animator)}}});
    auto* cash = CopyOf<UIChestRewardView>("ChestRoom_CashReward");
    ASSERT_NE(cash, nullptr);
    // The cash and dress rewards share one component type but use different fields, so each row
    // names only the part its template needs and is labelled by the template instead of the type.
    table.push_back({"ChestRoom_CashReward", cash, {{"amount", P(cash->amount)}}});
    auto* dress = CopyOf<UIChestRewardView>("ChestRoom_DressReward");
    ASSERT_NE(dress, nullptr);
    table.push_back({"ChestRoom_DressReward", dress, {{"picture", P(dress->picture)}}});
    auto* cell = CopyOf<UISlotMachineCell>("SlotMachine_Cell");
    ASSERT_NE(cell, nullptr);
    table.push_back({"UISlotMachineCell", cell, {{"pulse", P(cell->pulse)}}});
    for (const char* name : {"Flying_Cash", "Flying_Key"}) {
        auto* coin = CopyOf<FlyingCurrency>(name);
        ASSERT_NE(coin, nullptr);
        table.push_back({name, coin, {{"visual", P(coin->visual)}}});
        // Needed beside Check, because Within accepts the component's own object as a part. A
        // visual set to the root would pass there and fail here.
        EXPECT_NE(coin->visual.get(), coin->transform()) << name << ": the picture pops, not the flying root";
    }
    auto* tile = CopyOf<AnswerTile>("Answer_Tile");
    ASSERT_NE(tile, nullptr);
    table.push_back({"AnswerTile", tile, {{"letter", P(tile->letter)}, {"body", T(tile->body.get())}}});
    auto* card = CopyOf<DescriptionCard>("Clue_Description_Card");
    ASSERT_NE(card, nullptr);
    table.push_back({"DescriptionCard", card, {{"body", P(card->body)}}});
    for (const char* name : {"Puzzle_Piece", "Puzzle_Piece_Corner"}) {
        auto* piece = CopyOf<GridTile>(name);
        ASSERT_NE(piece, nullptr);
        table.push_back({name, piece, {{"body", P(piece->body)}}});
    }
    auto* arrow = CopyOf<HintArrow>("WhatsMissing_Arrow");
    ASSERT_NE(arrow, nullptr);
    table.push_back({"HintArrow", arrow, {{"bob", P(arrow->bob)}}});

    // The debug menu's rows: each names the parts the menu fills in.
    struct RowCase {
        const char* name;
        // Which optional parts the row's template must supply. The label is required of all of
        // them, so Debug_Toggle, with three false flags, is checked for its label alone, and
        // Debug_Slider for label and value.
        bool value, background, sides;
    };
    for (const RowCase& c :
         {RowCase{"Debug_Button", false, true, false}, RowCase{"Debug_Toggle", false, false, false},
          RowCase{"Debug_Slider", true, false, false}, RowCase{"Debug_LeftRight", false, false, true}}) {
        auto* row = CopyOf<DebugRow>(c.name);
        ASSERT_NE(row, nullptr);
        Parts parts{c.name, row, {{"label", P(row->label)}}};
        if (c.value) parts.parts.emplace_back("value", P(row->value));
        if (c.background) parts.parts.emplace_back("background", P(row->background));
        if (c.sides) {
            parts.parts.emplace_back("left", P(row->left));
            parts.parts.emplace_back("right", P(row->right));
            // Both sides could point to one and the same object and still pass Check, so they are
            // compared here.
            EXPECT_NE(row->left.get(), row->right.get()) << c.name;
        }
        table.push_back(parts);
    }

    // An accessory's three anchors, made by its template.
    auto* accessory = CopyOf<Accessory>("Hat_Cap");
    ASSERT_NE(accessory, nullptr);
    table.push_back({"Accessory",
                     accessory,
                     {{"anchors[0]", P(accessory->anchors[0])},
                      {"anchors[1]", P(accessory->anchors[1])},
                      {"anchors[2]", P(accessory->anchors[2])}}});
    // Runs last, over pointers into copies that are still under the canvas; a copy destroyed
    // before this point would leave its row dangling.
    Check(table);
}

}  // namespace
