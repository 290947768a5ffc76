/*
 * Checks how clue kinds are unlocked by won levels, how completions are counted, and which kind a
 * stage plays. InitModes() applies the requirement table, whose pairs hold a kind and a number of
 * levels, and leaves one pending kind with its count-down. Remote settings can replace the table
 * and the stage sequence, so a test sets them before the object first reads them. The second half
 * asks for kinds by level and stage, inside the sequence and beyond it.
 */
#include "core/Modes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameCore.h"
#include "engine/io/Json.h"
#include "tests/core/CoreFixture.h"

namespace {

class ModesTest : public core_test::CoreTest {
protected:
    // The level driver's count-down on a won level; returns what the
    // level-completed panel is given: (kind, progress, required), or Invalid.
    std::tuple<int, int, int> WinLevel(Modes& m) {
        // Nothing counts down without a pending kind, when that kind is already played or
        // unlocked, or when the count has run out. All of these cases report zeros and leave the
        // state as it was.
        if (m.next_unlock == HintMode::Invalid || m.IsPlayed(m.next_unlock) || m.IsUnlocked(m.next_unlock) ||
            m.cooldown <= 0)
            return {0, 0, 0};
        const int required = m.RequiredLevels(m.next_unlock);
        // The values are taken before the count-down changes. With 2 levels required, a cooldown
        // of 2 shows 1 of 2 and a cooldown of 1 shows 2 of 2.
        std::tuple<int, int, int> shown{static_cast<int>(m.next_unlock), required - m.cooldown + 1, required};
        if (--m.cooldown <= 0) {
            m.AddUnlocked(m.next_unlock);
            m.PickNextUnlock();
        }
        return shown;
    }
};

TEST_F(ModesTest, FirstStartUpWithTheBuiltInTableUnlocksQuestionAndDrawing) {
    Modes m;
    m.InitModes();
    // Kinds 1 and 2 need zero levels and are unlocked at once. Kind 3 is then pending with one
    // level to win.
    EXPECT_EQ(engine::ToJson(m), R"({"skips":0,"cooldown":1,"next_unlock":3,"current_modes":[],"played_modes":[],)"
                                 R"("unlocked_modes":[1,2],"completion_order":[],"map":{"m_keys":[],"m_values":[]}})");
}

TEST_F(ModesTest, WonLevelsCountTheKindsDownInTableOrder) {
    Modes m;
    m.InitModes();
    using T = std::tuple<int, int, int>;
    // The order is that of the table, not of the numbers: kind 5 comes before kind 4. The counts 1
    // + 2 + 3 + 3 make nine won levels, after which nothing is pending.
    const T expected[] = {{3, 1, 1}, {5, 1, 2}, {5, 2, 2}, {4, 1, 3}, {4, 2, 3}, {4, 3, 3},
                          {8, 1, 3}, {8, 2, 3}, {8, 3, 3}, {0, 0, 0}, {0, 0, 0}};
    for (std::size_t level = 0; level < std::size(expected); ++level)
        EXPECT_EQ(WinLevel(m), expected[level]) << "won level " << level + 1;
    EXPECT_EQ(m.unlocked_modes,
              (std::vector<HintMode>{HintMode::Question, HintMode::Drawing, HintMode::Puzzle, HintMode::Unmask,
                                     HintMode::Description, HintMode::WhatsMissing}));
    EXPECT_EQ(m.next_unlock, HintMode::Invalid);
    // A cooldown of -1 goes with having no kind left to unlock.
    EXPECT_EQ(m.cooldown, -1);
}

TEST_F(ModesTest, APendingKindThatWasAlreadyPlayedDoesNotCountDown) {
    Modes m;
    m.InitModes();
    m.played_modes.push_back(HintMode::Puzzle);
    EXPECT_EQ(WinLevel(m), std::make_tuple(0, 0, 0));
    EXPECT_EQ(m.cooldown, 1);
}

TEST_F(ModesTest, ASavedPendingKindStillInTheTableKeepsItsCountdown) {
    Modes m;
    m.unlocked_modes = {HintMode::Question, HintMode::Drawing, HintMode::Puzzle};
    m.next_unlock = HintMode::Unmask;
    m.cooldown = 1;
    m.InitModes();
    EXPECT_EQ(m.next_unlock, HintMode::Unmask);
    // The table asks 2 levels for this kind, so a restarted count would show 2. The saved 1 must
    // survive, or the player would lose a won level.
    EXPECT_EQ(m.cooldown, 1);
}

TEST_F(ModesTest, APendingKindTurnedToZeroLevelsUnlocksAtTheNextStartUp) {
    // Kind 3 now needs zero levels, which overrides the saved cooldown of 1.
    remote().game_mode_requirements = "[[1,0],[2,0],[3,0],[5,2]]";
    Modes m;
    m.unlocked_modes = {HintMode::Question, HintMode::Drawing};
    m.next_unlock = HintMode::Puzzle;
    m.cooldown = 1;
    m.InitModes();
    EXPECT_TRUE(m.IsUnlocked(HintMode::Puzzle));
    EXPECT_EQ(m.next_unlock, HintMode::Unmask);  // a later pair, in the same pass
    EXPECT_EQ(m.cooldown, 2);
}

TEST_F(ModesTest, ASavedPendingKindGoneFromTheTableIsReplacedWithAFullCountdown) {
    remote().game_mode_requirements = "[[1,0],[4,3],[8,3]]";
    Modes m;
    m.unlocked_modes = {HintMode::Question};
    m.next_unlock = HintMode::Puzzle;
    m.cooldown = 0;
    m.InitModes();
    EXPECT_EQ(m.next_unlock, HintMode::Description);
    // The count starts at the 3 levels of the new pending kind. The saved 0 belonged to the kind
    // that is gone.
    EXPECT_EQ(m.cooldown, 3);
}

TEST_F(ModesTest, AMalformedRemoteTableFallsBackToTheBuiltInOneWithAWarning) {
    // The last text has a readable first row, but a single empty row still rejects the whole
    // table.
    for (const char* text : {"not json", "[[1,0],[2,\"x\"]]", "[]", "[[1,0],[]]"}) {
        remote().game_mode_requirements = text;
        // Each text needs a new object, because an object keeps the table it has read first.
        Modes m;
        EXPECT_EQ(m.Requirements().size(), 6u) << text;
        EXPECT_TRUE(Logged(std::string("Failed To parse ") + text)) << text;
    }
}

TEST_F(ModesTest, ARemoteTableIsTakenInItsOrderEvenWithoutAZeroLevelPair) {
    remote().game_mode_requirements = "[[5,2]]";
    Modes m;
    m.unlocked_modes = {HintMode::Question, HintMode::Drawing};
    m.InitModes();
    EXPECT_EQ(m.Requirements(), (std::vector<std::vector<int>>{{5, 2}}));
    // Kinds unlocked earlier stay unlocked even though this table does not list them.
    EXPECT_EQ(m.unlocked_modes, (std::vector<HintMode>{HintMode::Question, HintMode::Drawing}));
    EXPECT_EQ(m.next_unlock, HintMode::Unmask);
    EXPECT_EQ(m.cooldown, 2);
    EXPECT_FALSE(Logged("unlocks no clue kind"));
}

TEST_F(ModesTest, ARemoteTableNamingNoClueKindFallsBackToTheBuiltInOne) {
    // 0 and 42 are no clue kinds, and the lone 7 has no level count, so none of these tables could
    // unlock anything.
    for (const char* text : {"[[0,0]]", "[[42,0],[0,3]]", "[[7]]"}) {
        remote().game_mode_requirements = text;
        Modes m;
        m.InitModes();
        EXPECT_EQ(m.unlocked_modes, (std::vector<HintMode>{HintMode::Question, HintMode::Drawing})) << text;
        EXPECT_TRUE(Logged(std::string("Remote game_mode_requirements ") + text + " unlocks no clue kind")) << text;
    }
    // Pairs with fewer than two numbers are skipped, the rest of the table kept.
    remote().game_mode_requirements = "[[1,0],[7],[2,0]]";
    Modes short_;
    EXPECT_EQ(short_.Requirements(), (std::vector<std::vector<int>>{{1, 0}, {2, 0}}));
}

TEST_F(ModesTest, RequirementsAreReadOncePerRun) {
    Modes m;
    EXPECT_EQ(m.Requirements().size(), 6u);
    remote().game_mode_requirements = "[[1,0]]";
    // The remote table now has one row, but the six rows of the first read are still returned.
    EXPECT_EQ(m.Requirements().size(), 6u);
}

TEST_F(ModesTest, CompletionsAreRecordedAndUndone) {
    Modes m;
    EXPECT_EQ(m.PlayCount(HintMode::Flipper), 0);
    EXPECT_TRUE(m.map.empty());
    m.RecordCompletion(HintMode::Flipper);
    m.RecordCompletion(HintMode::Flipper);
    EXPECT_EQ(m.PlayCount(HintMode::Flipper), 2);
    // Two completions of one kind add it to the played list only once, while its count goes to 2.
    EXPECT_EQ(m.played_modes, std::vector<HintMode>{HintMode::Flipper});
    m.UndoLastCompletion();
    EXPECT_EQ(m.PlayCount(HintMode::Flipper), 1);
    // Setting the count to 0 by hand leaves an order entry without a matching count. The undo must
    // not take the count down to -1.
    m.map[HintMode::Flipper] = 0;
    m.UndoLastCompletion();  // count already 0: only the order entry goes
    EXPECT_EQ(m.PlayCount(HintMode::Flipper), 0);
    EXPECT_TRUE(m.completion_order.empty());
    // With no order entry left the undo changes nothing, and the kind stays in the played list
    // throughout.
    m.UndoLastCompletion();
    EXPECT_EQ(m.played_modes, std::vector<HintMode>{HintMode::Flipper});
}

TEST_F(ModesTest, PlayedCountsSurviveASaveAsParallelArrays) {
    Modes m;
    m.RecordCompletion(HintMode::Description);
    m.RecordCompletion(HintMode::Question);
    const std::string text = engine::ToJson(m);
    // The keys come out in ascending order although kind 4 was completed first. Each key belongs
    // to the value at the same index.
    EXPECT_NE(text.find(R"("map":{"m_keys":[1,4],"m_values":[1,1]})"), std::string::npos) << text;
    Modes back;
    ASSERT_TRUE(engine::FromJson(text, back));
    EXPECT_EQ(back.PlayCount(HintMode::Description), 1);
    EXPECT_EQ(engine::ToJson(back), text);
}

}  // namespace

namespace {

class StageKindTest : public core_test::CoreTest {};

TEST_F(StageKindTest, TheRemoteSequenceDecidesWhileTheStageIsInsideIt) {
    Modes m;
    m.InitModes();
    // The first argument is the level, counted from 1, and the second is the stage, counted from
    // 0.
    EXPECT_EQ(m.StageKind(1, 0, 9), HintMode::Question);
    EXPECT_EQ(m.StageKind(1, 1, 9), HintMode::Drawing);
    EXPECT_EQ(m.StageKind(4, 0, 9), HintMode::Unmask);
    m.skips = 1;  // a skip-ahead after level 3 makes level 4 play row 5
    EXPECT_EQ(m.StageKind(4, 3, 9), HintMode::Unmask);
    EXPECT_EQ(m.StageKind(4, 0, 9), HintMode::Question);
    // Stages inside the sequence are looked up directly, so no generated list has been stored so
    // far.
    EXPECT_TRUE(m.current_modes.empty());
    remote().game_mode_sequence = "[[9,9";  // unreadable: the built-in sequence
    m.skips = 0;
    EXPECT_EQ(m.StageKind(2, 0, 9), HintMode::Puzzle);
}

TEST_F(StageKindTest, BeyondTheSequenceAListIsGeneratedOnceForTheLevel) {
    Modes m;
    m.InitModes();
    // Both unlocked kinds are marked as played, so no unplayed kind claims the first stage and
    // only these two can appear.
    m.played_modes = {HintMode::Question, HintMode::Drawing};
    const HintMode sixth = m.StageKind(1, 5, 9);
    ASSERT_EQ(m.current_modes.size(), 9u);
    EXPECT_EQ(sixth, m.current_modes[5]);
    for (HintMode k : m.current_modes) EXPECT_TRUE(k == HintMode::Question || k == HintMode::Drawing);
    EXPECT_TRUE(Logged("levels:"));
    const auto kept = m.current_modes;
    // A later stage of the level reads the stored list. Generating again could change kinds in the
    // middle of a level.
    EXPECT_EQ(m.StageKind(1, 7, 9), kept[7]);
    EXPECT_EQ(m.current_modes, kept);
    // Beyond the generated list the last kind is played.
    EXPECT_EQ(m.StageKind(1, 12, 9), kept[8]);
}

TEST_F(StageKindTest, AnUnplayedKindOpensTheGeneratedLevel) {
    for (int round = 0; round < 20; ++round) {
        Modes m;
        m.unlocked_modes = {HintMode::Question, HintMode::Puzzle};
        m.played_modes = {HintMode::Question};
        m.GenerateModes(3);
        ASSERT_EQ(m.current_modes.size(), 3u);
        EXPECT_EQ(m.current_modes[0], HintMode::Puzzle);
        // The unplayed kind takes two of the three stages, the first one among them.
        EXPECT_EQ(std::count(m.current_modes.begin(), m.current_modes.end(), HintMode::Puzzle), 2);
    }
    Modes few;
    few.unlocked_modes = {HintMode::Question};
    few.played_modes = {HintMode::Question};
    few.GenerateModes(5);
    // A single unlocked kind fills all the stages by repetition.
    EXPECT_EQ(few.current_modes, std::vector<HintMode>(5, HintMode::Question));
    Modes none;
    none.GenerateModes(2);
    // With nothing unlocked the list still gets its full length, filled with the question kind.
    EXPECT_EQ(none.current_modes, std::vector<HintMode>(2, HintMode::Question));
}

}  // namespace
