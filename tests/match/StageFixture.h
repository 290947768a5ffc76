// A letter-guessing stage on a headless UI canvas: a fresh saved game, a small
// word data set, a clue that counts its steps, plain tile and option
// templates, and the stage's own objects (banners, timer bars, lock, pause,
// option board); helpers to tap options like a finger and to record the
// match's events in order.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "clue/Hint.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/UISlicedProgress.h"
#include "core/WavyText.h"
#include "core/WordsData.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/LetterGuessing.h"
#include "match/LetterOption.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIBlinker.h"

namespace stage_test {

using engine::GameObject;
using engine::RectTransform;

// A clue that keeps the base's reveal and hide and counts what it is asked.
class StepCountingHint : public Hint {
public:
    // Keeps the answer exactly as the stage hands it over, hyphen included, so that a test can
    // compare it with the record's text, such as "SUN-UP".
    void ConfigureHint(const Answer& a) override { answerSeen = a.answer; }
    void NextHint() override { ++steps; }
    // This is an ordinary function that returns the base's routine, so the count rises at the call
    // itself, before the routine has run a single step.
    engine::Routine FinalReveal() override {
        ++finalReveals;
        return Hint::FinalReveal();
    }
    std::string answerSeen;
    int steps = 0;
    int finalReveals = 0;
};

// The stage with its protected counters open to the opponent's tests.
class TestStage : public LetterGuessing {
public:
    using GameMode::started;
    using LetterGuessing::SetBotMoves;
    using LetterGuessing::SetStreaks;
};

// Turns each event into one line of text, so that a test can check order and number by comparing
// strings. The handlers capture this record's address: it has to stay where it is, and outlive
// them, until GameEvents::Reset drops them.
struct EventRecord {
    std::vector<std::string> names;
    std::vector<engine::ListenerId> ids;
    // SetUp does not call this, so a test that reads the record must attach it first, and events
    // raised before that are missing from it. A second call would add a second set of handlers and
    // double the counts.
    void Attach() {
        ids.push_back(GameEvents::onModeStarted.Add([this](HintMode) { names.push_back("ModeStarted"); }));
        // Both flags go into one entry, side first and result second, for example "Guess player
        // right" or "Guess opponent wrong".
        ids.push_back(GameEvents::onLetterGuessed.Add([this](bool player, bool correct) {
            names.push_back(std::string("Guess ") + (player ? "player " : "opponent ") + (correct ? "right" : "wrong"));
        }));
        ids.push_back(GameEvents::onFirstGuess.Add([this] { names.push_back("FirstGuess"); }));
        ids.push_back(GameEvents::onStageEnded.Add([this] { names.push_back("StageEnded"); }));
        ids.push_back(GameEvents::onStageCompleted.Add([this](bool playerWon) {
            names.push_back(playerWon ? "StageCompleted player" : "StageCompleted opponent");
        }));
        ids.push_back(GameEvents::onLevelCompleted.Add([this] { names.push_back("LevelCompleted"); }));
        ids.push_back(GameEvents::onLevelFailed.Add([this] { names.push_back("LevelFailed"); }));
        // The prefix "Outcome" is what outcomeSeen() searches for, so a change to it here would
        // leave UntilOutcome waiting in vain.
        ids.push_back(
            GameEvents::onStageOutcome.Add([this](StageOutcome o) { names.push_back("Outcome " + ToText(o)); }));
    }
    // Compares whole entries, not parts: "Guess player" counts nothing, "Guess player right" does.
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    bool Has(const std::string& name) const { return Count(name) > 0; }
};

class LetterGuessingTest : public ui_test::UITest {
protected:
    static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // Leaves a stage that is built but not yet opened, so a test can still change the questions or
    // the config before it calls Open(). The base goes first; GameRefs::resources must exist by
    // the time the word data is put into it.
    void SetUp() override {
        UITest::SetUp();
        engine::DataFolder::UseForTests("");
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        // The save and this flag are static and outlive a test, so both are set anew here and
        // nothing carries over from the test before.
        GameCore::accessoriesLocked = false;
        words = std::make_shared<WordsData>();
        words->alphabet = kAlphabet;
        words->commonLetters = "eariotns";
        words->numeric = "0123456789";
        // Question is the one kind mapped here. The template name must equal the one that
        // RegisterTemplates registers further down.
        words->hintMap[HintMode::Question] = {"Question", nullptr, engine::Template{"Clue_StageTest"}, "Answer it."};
        // Six characters with five letters to guess: the hyphen needs no guess, and the U comes
        // twice.
        SetQuestions({"SUN-UP"});
        // Both pointers share one object, so what a test later changes through `words` also shows
        // in the game's resources.
        GameRefs::resources->wordsData = words;
        MakeCanvas();
        UseSilentSounds();
        RegisterTemplates();
        Build();
        // Runs one frame only after Build has returned and its BuildScope has closed;
        // RegisterPanels keeps the same order.
        runner->Step();
    }

    // The handlers are dropped before the base tears the scene down, so events raised during the
    // teardown no longer reach the record.
    void TearDown() override {
        GameEvents::Reset();  // the recorder's handlers go with this test
        UITest::TearDown();
    }

    static PlovikKitGameConfig& Config() { return RemoteConfig::OverrideForTests(); }

    // Replaces the whole set. A record's index is its place in the list, which is the number the
    // skip messages and the play count refer to. Call it before Open(), which chooses the record.
    void SetQuestions(const std::vector<std::string>& answers) {
        words->questions.hints.clear();
        for (const std::string& a : answers) {
            TextHintData record;
            record.answer = a;
            record.text = "Clue for " + a;
            words->questions.hints.push_back(record);
        }
    }

    static void RegisterTemplates() {
        engine::Templates::Register("Clue_StageTest", [](GameObject& root) {
            root.AddComponent<RectTransform>()->SetSizeDelta({800, 300});
            root.AddComponent<StepCountingHint>();
        });
        engine::Templates::Register("StageTest_Tile", [](GameObject& root) {
            root.AddComponent<RectTransform>()->SetSizeDelta({100, 120});
            auto* body = RectTransform::Create("Body", root.transform());
            body->gameObject()->AddComponent<engine::Image>();
            auto* letter = RectTransform::Create("Letter", root.transform());
            letter->gameObject()->AddComponent<engine::Text>();
        });
        engine::Templates::Register("StageTest_Option", [](GameObject& root) {
            root.AddComponent<RectTransform>()->SetSizeDelta({150, 150});
            auto* image = root.AddComponent<engine::Image>();
            // Each run of this function makes a new material, so a change to one option's material
            // does not show on the others.
            image->SetMaterial(std::make_shared<engine::UIMaterial>("Option"));
            root.AddComponent<engine::Button>()->SetTargetGraphic(image);
            auto* letter = RectTransform::Create("Letter", root.transform());
            letter->SetSizeDelta({150, 150});
            auto* text = letter->gameObject()->AddComponent<engine::Text>();
            // The letter covers the option's full 150 by 150 and lies over the image. With its
            // raycasts off, the graphic a finger hits is the image that the button uses as its
            // target.
            text->SetRaycastTarget(false);
            auto* option = root.AddComponent<LetterOption>();
            option->img = image;
            option->text = text;
            option->letter = letter;
        });
    }

    RectTransform* Child(const char* name, engine::Transform* parent, engine::Vec2 size = {100, 100}) {
        auto* rect = RectTransform::Create(name, parent);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The component is added first and its fields are filled afterwards, all inside one
    // BuildScope. Any further object the stage needs should be wired before this function ends.
    void Build() {
        engine::BuildScope scope;
        auto* root = Child("LetterGuessing", canvas->transform(), {1080, 1920});
        stage = root->gameObject()->AddComponent<TestStage>();
        stage->answerTemplate = engine::Template{"StageTest_Tile"};
        stage->optionTemplate = engine::Template{"StageTest_Option"};
        auto* top = Child("Top", root, {1080, 800});
        top->SetAnchoredPosition({0, 560});
        stage->top = top;
        stage->hintSpot = Child("HintSpot", top, {1000, 300});
        stage->answers = Child("Answers", top, {1000, 120});
        auto* playerTurn = Child("PlayerTurn", top);
        auto* opponentTurn = Child("OpponentTurn", top);
        Child("Label", opponentTurn)->gameObject()->AddComponent<engine::Text>();
        stage->playerTurnObj = playerTurn->gameObject();
        stage->opponentTurnObj = opponentTurn->gameObject();
        // The two bars differ only in name and field. The conditional on the left of the last
        // assignment yields the field itself, so the first pass fills playerTimeFill and the
        // second opponentTimeFill.
        for (bool player : {true, false}) {
            auto* track = Child(player ? "PlayerTime" : "OpponentTime", top, {400, 30});
            auto* fill = Child("Fill", track, {400, 30});
            fill->gameObject()->AddComponent<engine::Image>();
            auto* bar = fill->gameObject()->AddComponent<UISlicedProgress>();
            auto* blink = Child("Blink", fill);
            blink->gameObject()->AddComponent<engine::Image>();
            blink->gameObject()->AddComponent<UIBlinker>();
            (player ? stage->playerTimeFill : stage->opponentTimeFill) = bar;
        }
        auto* bottom = Child("Bottom", root, {1080, 600});
        // With centred anchors and pivots the panel spans y from -1500 to -900, nearly all of it
        // under the root's lower edge at -960, so the options are out of a finger's reach in this
        // position.
        bottom->SetAnchoredPosition({0, -1200});
        stage->bottom = bottom;
        auto* board = Child("Options", bottom, {1000, 520});
        auto* grid = board->gameObject()->AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({150, 150});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        // Five columns take 5 x 150 + 4 x 20 = 830 of the 1000 width, and the three rows of a
        // 15-option board take 490 of the 520 height. A fourth row would not fit.
        grid->SetConstraintCount(5);
        stage->options = board;
        stage->block = Child("Block", bottom)->gameObject();
        stage->pause = Child("Pause", root)->gameObject();
        auto* caption = Child("CorrectText", root, {800, 100});
        stage->correctText = caption->gameObject()->AddComponent<WavyText>();
    }

    // Panels of these kinds under the canvas, closed, with the panel switcher
    // that knows them; in the order given.
    std::vector<UIPanel*> RegisterPanels(std::initializer_list<PanelType> kinds) {
        std::vector<UIPanel*> panels;
        {
            engine::BuildScope scope;
            for (PanelType kind : kinds) panels.push_back(MakePanel(canvas->transform(), kind));
            AddController();
        }
        runner->Step();
        return panels;
    }

    // Initialise and run the opening until the turns start.
    void Open() {
        stage->started = false;  // a test may open a new stage over a running one
        stage->Initialise();
        // A failed ASSERT leaves only Open(), not the test that called it, so that test runs on
        // with a stage that has not started.
        ASSERT_TRUE(runner->RunUntil([this] { return stage->Started(); }, 600));
        runner->RunSeconds(1.5f);  // tiles and options have scaled in
    }

    // With two open options of the same letter, the earlier one in openOptions is returned; with
    // none, null, which Tap reports as a failure.
    LetterGuessing::Entry OpenOption(char c) const {
        for (const auto& e : stage->openOptions)
            if (e->letter == c) return e;
        return nullptr;
    }
    // An open option whose letter no hidden tile holds.
    LetterGuessing::Entry WrongOption() const {
        // Compares with the tiles still hidden now, so a letter whose tiles have all turned counts
        // as wrong too. Ask again after every guess, because the result can go out of date.
        for (const auto& e : stage->openOptions) {
            bool hidden = false;
            for (const auto& s : stage->hiddenSlots) hidden = hidden || s.letter == e->letter;
            if (!hidden) return e;
        }
        return nullptr;
    }

    // A finger on the option's centre, through the event system.
    void Tap(const LetterGuessing::Entry& entry) {
        ASSERT_TRUE(entry && entry->button);
        // The frame runs before the position is read, so the tap aims at where the option is after
        // it. As the tap is a screen point, something lying over the option would receive it
        // instead.
        runner->Step();
        auto* rect = dynamic_cast<RectTransform*>(entry->button->transform());
        const engine::Vec2 at =
            engine::RectTransformUtility::WorldToScreenPoint(rect, engine::RectTransformUtility::WorldCenter(rect));
        runner->Tap(at);
    }
    void Tap(char c) { Tap(OpenOption(c)); }

    // Until the opponent has moved and the player may tap again.
    bool UntilPlayerMayTap(int maxFrames = 60 * 30) {
        // The turn alone is not enough, since the lock can still be up while it is the player's.
        // The default limit is 1800 frames, 30 seconds at 60 frames a second.
        return runner->RunUntil([this] { return stage->IsPlayerTurn() && !stage->block->activeSelf(); }, maxFrames);
    }
    // Needs events.Attach() beforehand; without it no outcome is ever recorded and the wait uses
    // up all its frames.
    bool UntilOutcome(int maxFrames = 60 * 60) {
        return runner->RunUntil([this] { return outcomeSeen(); }, maxFrames);
    }
    bool outcomeSeen() const {
        // rfind with position 0 tests only the start of the string. An old outcome keeps this
        // true, so clear the names before waiting for a second stage's outcome.
        for (const auto& n : events.names)
            if (n.rfind("Outcome", 0) == 0) return true;
        return false;
    }

    // Null while the stage has no clue, or when its clue is of another class, so check it before
    // use.
    StepCountingHint* clue() const { return dynamic_cast<StepCountingHint*>(stage->hint.get()); }

    std::shared_ptr<WordsData> words;
    TestStage* stage = nullptr;
    EventRecord events;
};

}  // namespace stage_test
