// The dress-up screen as the game scene builds it, alone on a canvas with the
// game's own catalogues and a fresh saved game; shown with Open().
#pragma once
#include <memory>
#include <vector>

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "meta/UICustomize.h"
#include "meta/UICustomizeCell.h"
#include "meta/UICustomizeReplacer.h"
#include "people/PeopleLibrary.h"
#include "scenes/CustomizeScreen.h"
#include "tests/support/EngineFixture.h"

namespace scenes_test {

// Builds the dress-up screen for a test and gives access to its cells and to the save behind it.
// SetUp goes in order: the save, the catalogues and the people templates are ready before the
// screen is built. The panel stays unopened until Open, so a test can change progress() first.
class CustomizeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        GameCore::save = std::make_unique<SaveData>();
        resources = engine::GameObject::Create("Resources")->AddComponent<GameResources>();
        resources->LoadFromAssets();
        PeopleLibrary::Get().RegisterTemplates();
        engine::BuildScope scope;
        auto* canvas = engine::Canvas::Create("Canvas");
        panel = scenes::BuildCustomizeScreen(canvas->transform());
    }
    void TearDown() override {
        GameCore::save.reset();
        EngineTest::TearDown();
    }

    void Open() {
        panel->Show();
        runner->Step();
    }
    // The reference points into the current save and dangles once GameCore::save is reset or
    // replaced.
    Progress& progress() { return GameCore::save->progress; }
    UICustomizeReplacer* replacer() { return panel->Replacer(); }

    // The grid's cells the player sees.
    std::vector<UICustomizeCell*> Shown() const {
        std::vector<UICustomizeCell*> out;
        for (const auto& cell : panel->cells)
            if (cell && cell->gameObject()->activeSelf()) out.push_back(cell.get());
        return out;
    }
    // Searches by the cell's index, not its place in the list, and also finds cells that are
    // switched off. Null when no cell has that position.
    UICustomizeCell* Cell(int position) const {
        for (const auto& cell : panel->cells)
            if (cell && cell->index == position) return cell.get();
        return nullptr;
    }

    GameResources* resources = nullptr;
    UICustomize* panel = nullptr;
};

}  // namespace scenes_test
