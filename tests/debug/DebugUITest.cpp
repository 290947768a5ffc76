// The debug menu: its rows in order, what each row does to the saved game and
// the match, the custom clue mode, and pausing and saving around it.
#include <gtest/gtest.h>

#include <string>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "debug/DebugRow.h"
#include "debug/DebugUI.h"
#include "debug/Debugger.h"
#include "engine/core/Core.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

namespace {

// Adds the RectTransform first, then hands back the object so the caller can put a Text, Image or
// Button on it. The name matters: Rows and Row look for a child called Label, and Side looks for
// Left or Right.
engine::GameObject* Child(engine::GameObject& root, const char* name) {
    auto* go = engine::GameObject::Create(name, root.transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// The registered names must match the ones Open assigns to the menu. T_Inline gets no Label child,
// and that absence is how Rows tells the inline panel from an ordinary row.
void RegisterTemplates() {
    engine::Templates::Register("T_Button", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Button>();
        auto* parts = root.AddComponent<DebugRow>();
        parts->label = Child(root, "Label")->AddComponent<engine::Text>();
        parts->background = Child(root, "Background")->AddComponent<engine::Image>();
    });
    engine::Templates::Register("T_Toggle", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Toggle>();
        root.AddComponent<DebugRow>()->label = Child(root, "Label")->AddComponent<engine::Text>();
    });
    engine::Templates::Register("T_Inline",
                                [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    engine::Templates::Register("T_LeftRight", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* parts = root.AddComponent<DebugRow>();
        parts->label = Child(root, "Label")->AddComponent<engine::Text>();
        // The conditional picks the field to fill by reference, so the first pass sets parts->left
        // and the second sets parts->right.
        for (const char* side : {"Left", "Right"}) {
            auto* b = Child(root, side);
            b->AddComponent<engine::Image>();
            (std::string(side) == "Left" ? parts->left : parts->right) = b->AddComponent<engine::Button>();
        }
    });
}

class DebugUITest : public testing_support::EngineTest {
protected:
    // The word list and a reset save are in place before the controller exists and before a test
    // opens the menu. Tests that need a different starting state change the save or the counter
    // between this and Open.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("DebugMenuTest", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("DebugMenuTest");
        RegisterTemplates();
        auto* registry = engine::GameObject::Create("GameResources")->AddComponent<GameResources>();
        registry->wordsData = std::make_shared<WordsData>();
        // Three answers give the Stage row indices 0 to 2, so one step left from 0 lands on 2
        // (PLUM) and one step right from there returns to 0.
        for (const char* answer : {"APPLE", "PEAR", "PLUM"}) {
            TextHintData q;
            q.answer = answer;
            registry->wordsData->questions.hints.push_back(q);
        }
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        debugger = engine::GameObject::Create("Debugger")->AddComponent<Debugger>();
        fps = engine::GameObject::Create("Fps");
        fps->SetActive(false);
        debugger->fpsCounter = fps;
    }

    // The menu stays inactive while its templates and list are assigned, because activating it is
    // what builds the rows. With the object active from the start, the build could run before the
    // templates were set. The rows exist as soon as this returns, with no frame step.
    DebugUI* Open() {
        auto* menu = engine::GameObject::Create("Menu");
        menu->SetActive(false);
        list = engine::GameObject::Create("Items", menu->transform())->transform();
        ui = menu->AddComponent<DebugUI>();
        ui->buttonTemplate = engine::Template{"T_Button"};
        ui->toggleTemplate = engine::Template{"T_Toggle"};
        ui->inlinePanelTemplate = engine::Template{"T_Inline"};
        ui->leftRightButtonTemplate = engine::Template{"T_LeftRight"};
        ui->itemList = list;
        menu->SetActive(true);
        return ui;
    }

    // The labels of the live rows, the inline row's toggles in brackets.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (int i = 0; i < list->childCount(); ++i) {
            engine::Transform* row = list->GetChild(i);
            // A rebuild can leave destroyed rows under the list for the moment. Without this skip,
            // a read in the same frame would mix the old rows with the new ones.
            if (row->gameObject()->Life()->destroyed) continue;
            if (auto* label = row->Find("Label")) {
                out.push_back(label->gameObject()->GetComponent<engine::Text>()->text());
            } else {
                std::string inlined = "[";
                // The separator goes before every toggle but the first, so the audio panel reads
                // as [Is Audio On|Music].
                for (int k = 0; k < row->childCount(); ++k)
                    inlined += (k ? "|" : "") +
                               row->GetChild(k)->Find("Label")->gameObject()->GetComponent<engine::Text>()->text();
                out.push_back(inlined + "]");
            }
        }
        return out;
    }

    // Returns the object of the first live row with exactly this label; for an inlined toggle that
    // is the toggle's own object, not the panel around it. A miss records a failure and returns
    // null. Click, Side and ToggleOf use the result straight away, so their label must be one that
    // is showing now.
    engine::GameObject* Row(const std::string& label) const {
        for (int i = 0; i < list->childCount(); ++i) {
            engine::Transform* row = list->GetChild(i);
            if (row->gameObject()->Life()->destroyed) continue;
            if (auto* l = row->Find("Label"); l && l->gameObject()->GetComponent<engine::Text>()->text() == label)
                return row->gameObject();
            // An ordinary row whose label did not match comes through here too. Its children have
            // no Label below them, so the search passes over it and goes on to the next row.
            for (int k = 0; k < row->childCount(); ++k)
                if (auto* l = row->GetChild(k)->Find("Label");
                    l && l->gameObject()->GetComponent<engine::Text>()->text() == label)
                    return row->GetChild(k)->gameObject();
        }
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }
    void Click(const std::string& label) { Row(label)->GetComponent<engine::Button>()->onClick.Invoke(); }
    // The row is found by its present label, so after a step that changes the text the next call
    // must use the new one: Stage: apple becomes Stage: plum after one step left.
    void Side(const std::string& label, const char* side) {
        Row(label)->transform()->Find(side)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Looked up afresh on each call, so a test holds no toggle pointer across a rebuild of the
    // list.
    engine::Toggle* ToggleOf(const std::string& label) { return Row(label)->GetComponent<engine::Toggle>(); }

    Debugger* debugger = nullptr;
    engine::GameObject* fps = nullptr;
    engine::Transform* list = nullptr;
    DebugUI* ui = nullptr;
};

// Compared whole, so adding, renaming or moving a row in the menu means changing this list too.
// Brackets mark the one inline panel, in the form Rows gives it.
const std::vector<std::string> kDefaultRows = {"Restart",
                                               "Next Level",
                                               "Painter",
                                               "Unlock all clothes",
                                               "Quality",
                                               "Add 2000 Cash",
                                               "[Is Audio On|Music]",
                                               "FPS Counter",
                                               "Presenter character",
                                               "Player gender",
                                               "Player model",
                                               "Player Acc",
                                               "Opponent character",
                                               "Opponent Mask",
                                               "Background",
                                               "Custom mode"};

// Flipping Custom mode rebuilds the list within the call, so the rows are compared without running
// a frame. The extra rows go after the defaults, and the Stage label shows the answer APPLE in
// lower case. The later Init must not add a second set of rows.
TEST_F(DebugUITest, DefaultRowsInOrderAndTheCustomRowsOnlyInCustomMode) {
    Open();
    EXPECT_EQ(Rows(), kDefaultRows);
    ToggleOf("Custom mode")->SetIsOn(true);
    EXPECT_TRUE(GameCore::save->debug.debugLevels);
    std::vector<std::string> custom = kDefaultRows;
    custom.insert(custom.end(), {"Mode: Question", "Stage: apple", "Confirm"});
    EXPECT_EQ(Rows(), custom);
    EXPECT_TRUE(ToggleOf("Custom mode")->isOn());
    ToggleOf("Custom mode")->SetIsOn(false);
    EXPECT_EQ(Rows(), kDefaultRows);
    ui->Init();  // built once
    EXPECT_EQ(Rows(), kDefaultRows);
}

TEST_F(DebugUITest, TogglesStartWithoutRunningTheirActions) {
    // Done before Open so that the row is built while the counter is showing; the fixture leaves
    // it hidden.
    fps->SetActive(true);
    Open();
    EXPECT_TRUE(ToggleOf("Is Audio On")->isOn());
    EXPECT_FALSE(ToggleOf("Music")->isOn()) << "off whatever the music state";
    EXPECT_TRUE(ToggleOf("FPS Counter")->isOn());
    EXPECT_FALSE(GameCore::save->debug.debugLevels);
    EXPECT_TRUE(fps->activeSelf());
    ToggleOf("FPS Counter")->SetIsOn(false);
    EXPECT_FALSE(fps->activeSelf());
}

// Opening sets the time scale to 0 and deactivating the menu sets it back to 1 and writes the
// save. The values are parsed from PlayerPrefs rather than read from the live save, which would
// hold them even if nothing had been written. Two clicks give 2 x 2000 = 4000.
TEST_F(DebugUITest, OpenPausesAndClosingSavesWhatTheRowsChanged) {
    Open();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Click("Add 2000 Cash");
    Click("Add 2000 Cash");
    Side("Background", "Right");
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    SaveData stored;
    ASSERT_TRUE(engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored));
    EXPECT_EQ(stored.cash, 4000);
    EXPECT_EQ(stored.debug.bgOffset, 1);
}

TEST_F(DebugUITest, UnlockAllClothesUnlocksAndSaves) {
    Open();
    // A copy, not a reference: the click changes the live save in place, and a reference would
    // compare the new lists with themselves.
    const SaveData before = *GameCore::save;
    Click("Unlock all clothes");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameCore::kSaveKey));
    EXPECT_GE(GameCore::save->progress.unlocked_male_cloths.size(), before.progress.unlocked_male_cloths.size());
    EXPECT_GE(GameCore::save->progress.unlocked_presenter_cloths.size(),
              before.progress.unlocked_presenter_cloths.size());
}

TEST_F(DebugUITest, QualityAlternatesBetweenZeroAndOne) {
    Open();
    std::vector<int> seen;
    // Fixes the starting level at 0, so that three clicks must give 1, 0, 1 whatever level was set
    // before.
    engine::QualitySettings::SetQualityLevel(0, true);
    for (int i = 0; i < 3; ++i) {
        Click("Quality");
        seen.push_back(engine::QualitySettings::GetQualityLevel());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
}

TEST_F(DebugUITest, LookRowsStepTheirOffsetAndRaiseTheLookEvents) {
    Open();
    int player = 0, presenter = 0, background = 0;
    GameEvents::onContestantsChanged.Add([&] { ++player; });
    GameEvents::onPresenterOutfitChanged.Add([&] { ++presenter; });
    ui->backgroundChanged = [&] { ++background; };
    struct Case {
        const char* row;
        std::int32_t* offset;
        bool presenterEvent;
    };
    // Every case ends at offset 1, from 0 + 1 + 1 - 1, and its three clicks raise three events,
    // since a step left counts as well. The counters run on through the whole loop, so p0 and h0
    // hold their values at the start of the case.
    for (const Case c : {Case{"Presenter character", &GameResources::presenter_debug_offset, true},
                         Case{"Player gender", &GameResources::player_debug_offset, false},
                         Case{"Player model", &GameResources::player_model_debug_offset, false},
                         Case{"Player Acc", &GameResources::player_acc_offset, false},
                         Case{"Opponent character", &GameResources::character_debug_offset, false},
                         Case{"Opponent Mask", &GameResources::opponent_mask_debug_offset, false}}) {
        const int p0 = player, h0 = presenter;
        Side(c.row, "Right");
        Side(c.row, "Right");
        Side(c.row, "Left");
        EXPECT_EQ(*c.offset, 1) << c.row;
        EXPECT_EQ(c.presenterEvent ? presenter - h0 : player - p0, 3) << c.row;
        // The same choice with the counters swapped: a presenter row must not announce a
        // contestant change, nor a contestant row a presenter change.
        EXPECT_EQ(c.presenterEvent ? player - p0 : presenter - h0, 0) << c.row;
    }
    // The background offset is kept in the save and reports through the menu's own callback
    // instead of GameEvents. One step left from 0 stores -1, so the value may be negative.
    Side("Background", "Left");
    EXPECT_EQ(GameCore::save->debug.bgOffset, -1);
    EXPECT_EQ(background, 1);
}

TEST_F(DebugUITest, ModeStepsThroughTheCustomKindsFromAnyKind) {
    Open();
    struct Case {
        HintMode from;
        bool next;
        HintMode to;
    };
    // Flipper is outside the custom cycle and steps as Question does: forward to Description, back
    // to Breaker. The Question and Breaker cases check the wrap at the two ends.
    for (const Case c :
         {Case{HintMode::Flipper, true, HintMode::Description}, Case{HintMode::Flipper, false, HintMode::Breaker},
          Case{HintMode::Question, false, HintMode::Breaker}, Case{HintMode::Breaker, true, HintMode::Question},
          Case{HintMode::Description, true, HintMode::Drawing}}) {
        GameCore::save->debug.mode = c.from;
        // Called directly because custom mode is off here, so there is no Mode row to click.
        ui->UpdateDebugMode(c.next);
        EXPECT_EQ(GameCore::save->debug.mode, c.to) << static_cast<int>(c.from) << " " << c.next;
    }
}

TEST_F(DebugUITest, StageRowWrapsThroughTheKindsEntriesAndConfirmRestartsWithThem) {
    // Set before Open so that the custom rows are there from the first build.
    GameCore::save->debug.debugLevels = true;
    Open();
    Side("Stage: apple", "Left");
    EXPECT_EQ(GameCore::save->modes.PlayCount(HintMode::Question), 2);
    EXPECT_NE(Row("Stage: plum"), nullptr) << "the row's label follows";
    Side("Stage: plum", "Right");
    EXPECT_EQ(GameCore::save->modes.PlayCount(HintMode::Question), 0);
    Side("Mode: Question", "Right");
    EXPECT_EQ(GameCore::save->debug.mode, HintMode::Description);
    EXPECT_NE(Row("Mode: Description"), nullptr) << "rebuilt with the new label";
    // The handle tells one load of a scene from the next, so a change shows a restart even when
    // the same scene is loaded again. The load itself takes place in the following Step.
    const int scene = engine::SceneManager::GetActiveScene()->handle();
    Click("Confirm");
    runner->Step();
    EXPECT_NE(engine::SceneManager::GetActiveScene()->handle(), scene);
    SaveData stored;
    ASSERT_TRUE(engine::FromJson(engine::PlayerPrefs::GetString(GameCore::kSaveKey), stored));
    EXPECT_TRUE(stored.debug.debugLevels);
    EXPECT_EQ(stored.debug.mode, HintMode::Description);
}

// The fixture assigns no gameMode to the controller, so the row has to work without a stage to
// end, and the reloaded scene is what shows that the click arrived.
TEST_F(DebugUITest, NextLevelRowGoesThroughTheController) {
    Open();
    const int scene = engine::SceneManager::GetActiveScene()->handle();
    Click("Next Level");
    runner->Step();
    EXPECT_NE(engine::SceneManager::GetActiveScene()->handle(), scene);
}

}  // namespace
