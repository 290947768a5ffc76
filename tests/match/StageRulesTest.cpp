// The rules of a stage without a scene: guesses, the board, the clue's steps,
// the opponent's picks and the scoring of a stage with its rewards and outcome.
#include "match/StageRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HintRecords.h"
#include "core/SaveData.h"
#include "core/WordsData.h"
#include "engine/io/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using Pick = StageRules::BotPick;
using View = StageRules::BotView;
using Settings = StageRules::Settings;

// Filled once by a lambda that is called on the spot, so the vector can be const. The loop relies
// on A to Z having consecutive character codes.
const std::vector<char> kAlphabet = [] {
    std::vector<char> a;
    for (char c = 'A'; c <= 'Z'; ++c) a.push_back(c);
    return a;
}();

// The iterators select the vector's range constructor, giving one entry per character. Hyphens and
// spaces stay in, so an index into the result is also an index into the text.
std::vector<char> Chars(const std::string& text) { return {text.begin(), text.end()}; }

// [SECTION] Guesses

struct PickStep {
    // An index into the board, counted from 0, whereas `revealed` holds indexes into the answer.
    // In SUN-UP with the board SUNUPX, option 3 is the second U and turns character 4, because
    // character 3 is the hyphen.
    int option;
    bool accepted, correct;
    std::vector<int> revealed;
    bool retired, over;
};
struct GuessCase {
    const char* name;
    const char* answer;
    bool unique;
    // Passed to SetOptions as it stands, not drawn by BoardLetters, so the steps can name options
    // by fixed index.
    const char* board;
    std::vector<PickStep> steps;
};

// An option is not tied to the tile at its own index: on the board LEVEL, option 3 is an E and
// turns tile 1, the leftmost E still hidden. A wrong guess is accepted and uses up its option,
// while a refused one reveals nothing, retires nothing and does not end the stage.
TEST(StageRules, AGuessRevealsItsLetterRetiresItsOptionAndTheLastOneEndsTheStage) {
    const GuessCase cases[] = {
        {"a hyphen needs no guess; each U option reveals the leftmost U",
         "SUN-UP",
         false,
         "SUNUPX",
         {{1, true, true, {1}, true, false},
          {3, true, true, {4}, true, false},
          {5, true, false, {}, true, false},
          {5, false, false, {}, false, false},  // a picked option is no pick
          {0, true, true, {0}, true, false},
          {2, true, true, {2}, true, false},
          {4, true, true, {5}, false, true}}},  // the last one stays on the board
        {"repeats: two L options, one tile each",
         "LEVEL",
         false,
         "LEVEL",
         {{0, true, true, {0}, true, false}, {4, true, true, {4}, true, false}, {3, true, true, {1}, true, false}}},
        {"unique letters: one L option turns both",
         "LEVEL",
         true,
         "LEVX",
         {{0, true, true, {0, 4}, true, false},
          {1, true, true, {1, 3}, true, false},
          {3, true, false, {}, true, false},
          {2, true, true, {2}, false, true}}},
        {"an option off the board",
         "OX",
         false,
         "OX",
         {{2, false, false, {}, false, false}, {-1, false, false, {}, false, false}}},
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.uniqueLetters = c.unique;
        // Every case gets its own rules object, because guesses change it. The options must be set
        // before the first guess, since Guess takes an index into them.
        StageRules rules(settings, Chars(c.answer), kAlphabet);
        rules.SetOptions(Chars(c.board));
        // Follows what firstGuess should be: true on the first accepted guess, right or wrong, and
        // false afterwards. A refused guess does not use it up.
        bool firstSeen = false;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const PickStep& s = c.steps[i];
            const StageRules::GuessResult r = rules.Guess(s.option);
            EXPECT_EQ(r.accepted, s.accepted);
            EXPECT_EQ(r.correct, s.correct);
            EXPECT_EQ(r.revealed, s.revealed);
            EXPECT_EQ(r.retired, s.retired);
            EXPECT_EQ(r.stageOver, s.over);
            // The result of the guess and the state of the rules have to agree after each step,
            // refused guesses included.
            EXPECT_EQ(rules.IsOver(), s.over);
            if (r.accepted) {
                EXPECT_EQ(r.firstGuess, !firstSeen) << "the first accepted guess only";
                firstSeen = true;
            }
        }
    }
}

// Characters outside the alphabet, here the digits, hyphen and space, are never hidden.
// DropCharacter takes an index into the answer, not into the hidden list: 6 removes the G, and the
// O keeps its index 7.
TEST(StageRules, HiddenCharactersAreTheAlphabetsInAnswerOrder) {
    StageRules rules(Settings{}, Chars("R2-D2 GO"), kAlphabet);
    EXPECT_EQ(rules.Hidden(), (std::vector<int>{0, 3, 6, 7}));
    rules.DropCharacter(6);
    EXPECT_EQ(rules.Hidden(), (std::vector<int>{0, 3, 7}));
}

// [SECTION] The board

TEST(StageRules, TheBoardHoldsEveryPlayableLetterAndFillsUpToTheOptionCount) {
    struct Case {
        const char* name;
        const char* answer;
        int minLetters;
        bool unique;
        int options;
        // Each letter appears as often as the board must offer it: LEVEL needs two L and two E
        // options with repeats, but one of each when letters are unique.
        std::string mustHold;  // with repeats
    };
    // The count is 2n + 2 for n letters to guess, raised to the minimum and held at 15. CAT gives
    // 8, so a minimum of 15 lifts it to 15 and one of 6 leaves it; ten letters give 22, cut to 15.
    // With unique letters LEVEL counts as three, giving 8 where repeats give 12.
    const Case cases[] = {
        {"the default 15 on a 26-letter alphabet", "CAT", 15, false, 15, "CAT"},
        {"a long answer stops at 15", "ABCDEFGHIJ", 15, false, 15, "ABCDEFGHIJ"},
        {"a lower minimum: 2n + 2", "CAT", 6, false, 8, "CAT"},
        {"repeats get an option each", "LEVEL", 6, false, 12, "LLEEV"},
        {"unique letters get one each", "LEVEL", 6, true, 8, "LEV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.minLetters = c.minLetters;
        settings.uniqueLetters = c.unique;
        const std::vector<char> board = StageRules::BoardLetters(Chars(c.answer), kAlphabet, "eariotns", settings);
        EXPECT_EQ(static_cast<int>(board.size()), c.options);
        for (char need : std::string(c.mustHold))
            EXPECT_GE(std::count(board.begin(), board.end(), need),
                      std::count(c.mustHold.begin(), c.mustHold.end(), need))
                << need;
        if (c.unique) {
            // With unique letters the rule covers the filling letters too: no letter may stand on
            // the board twice.
            for (char letter : board) EXPECT_EQ(std::count(board.begin(), board.end(), letter), 1) << letter;
        }
    }
    // A board of digits holds no more than the digits.
    EXPECT_EQ(StageRules::OptionCount(4, 10, 15), 10);
    // With nothing to guess and no minimum, the formula still leaves 2 x 0 + 2 = 2 options.
    EXPECT_EQ(StageRules::OptionCount(0, 26, 0), 2);
}

// Repeats need an option each, so sixteen A's are too many for 15 options unless letters are
// unique, when one option does. The number board has ten options: 1234567890 fits, and the
// eleventh digit, a second 1, does not.
TEST(StageRules, ARecordIsPlayableWhenTheBoardHoldsEveryLetterAndOneIsLeft) {
    WordsData words;
    words.alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    words.numeric = "0123456789";
    struct Case {
        const char* answer;
        bool numeric;
        bool onlyNumbers;
        bool uniqueLetters;
        bool playable;
        const char* why;
    };
    const Case cases[] = {
        {"CAT", false, false, false, true, ""},
        {"ABCDEFGHIJKLMNO", false, false, false, true, ""},  // 15 letters, 15 options
        {"ABCDEFGHIJKLMNOP", false, false, false, false, "more letters than the board holds"},
        {"AAAAAAAAAAAAAAAA", false, false, false, false, "more letters than the board holds"},
        {"AAAAAAAAAAAAAAAA", false, false, true, true, ""},  // one option serves them all
        {"- -", false, false, false, false, "no character is left to guess"},
        {"R2-D2", false, false, false, true, ""},  // digits without `numeric` turn by themselves
        {"1234567890", true, true, false, true, ""},
        {"12345678901", true, true, false, false, "more digits than the number board holds"},
        {"2024", false, false, false, false, "no character is left to guess"},
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.uniqueLetters = c.uniqueLetters;
        TextHintData record;
        record.answer = c.answer;
        record.numeric = c.numeric;
        record.onlyNumbers = c.onlyNumbers;
        // Made anew for each case, so a reason from the case before cannot show up in a playable
        // one, where an empty text is expected.
        std::string why;
        EXPECT_EQ(StageRules::IsPlayable(words, record, settings, &why), c.playable) << c.answer;
        EXPECT_EQ(why, c.why) << c.answer;
    }
}

// The search starts at the given index, passes over unplayable records and wraps at the end of the
// set. A start of 4 in a set of four is therefore record 0, with the same two skips as a start of
// 0.
TEST(StageRules, RecordsThatCannotMakeAStageArePassedOverInOrderAndCounted) {
    WordsData words;
    words.alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const char* a : {"ABCDEFGHIJKLMNOP", "-", "CAT", "DOG"}) {
        TextHintData record;
        record.answer = a;
        words.questions.hints.push_back(record);
    }
    struct Case {
        int start;
        const char* played;
        int passedOver;
        std::vector<std::string> skipped;  // "index: why"
    };
    const Case cases[] = {
        {0, "CAT", 2, {"0: more letters than the board holds", "1: no character is left to guess"}},
        {1, "CAT", 1, {"1: no character is left to guess"}},
        {3, "DOG", 0, {}},
        {4, "CAT", 2, {"0: more letters than the board holds", "1: no character is left to guess"}},  // wrapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<std::string> skipped;
        const StageRules::RecordPick pick =
            StageRules::PickRecord(words, HintMode::Question, c.start, Settings{},
                                   [&](int index, const Answer&, const std::string& why) {
                                       // Called once for each record passed over, in the order of
                                       // the search, so the number of entries equals passedOver.
                                       skipped.push_back(std::to_string(index) + ": " + why);
                                   });
        ASSERT_NE(pick.record, nullptr);
        EXPECT_EQ(pick.record->answer, c.played);
        EXPECT_EQ(pick.passedOver, c.passedOver);
        EXPECT_EQ(skipped, c.skipped);
    }
    // Keeps only the two unplayable records. The search has to stop after one round and return
    // null; the callback is left out here, as it is optional.
    words.questions.hints.resize(2);  // no playable record left
    EXPECT_EQ(StageRules::PickRecord(words, HintMode::Question, 0, Settings{}).record, nullptr);
}

// The first argument is the number of turn changes so far, counted from 1. With a setting of 2 the
// clue steps at 2 and 4. A setting of -1 acts like 1, and 0 switches the steps off, which has to
// be a case of its own because n % 0 is undefined.
TEST(StageRules, TheClueStepsAtEveryNthTurnChangeAndNeverForZero) {
    struct Case {
        int hintAfterTurns;
        std::vector<bool> dueAt1To4;
    };
    const Case cases[] = {{2, {false, true, false, true}},
                          {1, {true, true, true, true}},
                          {-1, {true, true, true, true}},
                          {0, {false, false, false, false}}};
    for (const Case& c : cases) {
        Settings settings;
        settings.hintAfterTurns = c.hintAfterTurns;
        std::vector<bool> due;
        for (int n = 1; n <= 4; ++n) due.push_back(StageRules::ClueStepDue(n, settings));
        EXPECT_EQ(due, c.dueAt1To4) << c.hintAfterTurns;
    }
}

// [SECTION] The computer opponent

struct SmartCase {
    const char* name;
    View view;
    // The random draw is passed in instead of made inside, so each row has one fixed result and
    // thresholds can be tested from both sides.
    float r;
    Pick pick;
    float difficulty = 1;
    bool alwaysLast = false;
};

// View fields: hidden, player score, opponent score, open options, answer length, moves, streaks (right, wrong).
TEST(OpponentRules, TheSmartLogicTakesTheFirstRowThatMatches) {
    // The bonus is 0.05 per move, at most 0.3: 4 moves give 0.2, and 20 moves stop at 0.3. With
    // options enough, the share shown is left out; otherwise 0.2 + 0.2 would beat a draw of 0.21.
    // Comparisons are strict, so a draw of 0 against a chance of 0 does not give a right pick.
    const SmartCase cases[] = {
        {"last letter, always-take-last on", {1, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::CorrectForced, 1, true},
        {"last letter, always-take-last off", {1, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::Wrong, 1, false},
        {"wrong streak above the limit", {3, 2, 0, 15, 5, 0, 0, 1}, 0.99f, Pick::Correct},
        {"wrong streak at the limit goes on down", {3, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::Wrong},
        // Player leads: chance (bonus + share) x d; 2 moves, 2 of 5 shown: 0.1 + 0.4.
        {"player leads, draw under the chance", {3, 2, 1, 15, 5, 2, 0, 0}, 0.49f, Pick::Correct},
        {"player leads, draw over the chance", {3, 2, 1, 15, 5, 2, 0, 0}, 0.51f, Pick::Random},
        {"player leads, difficulty 0", {3, 2, 1, 15, 5, 2, 0, 0}, 0.f, Pick::Random, 0},
        {"bonus stops at 0.3", {5, 1, 0, 15, 5, 20, 0, 0}, 0.31f, Pick::Random},
        // Not behind, fewer options than characters: share x d above 0.7.
        {"few options, most shown", {2, 1, 1, 8, 10, 0, 0, 0}, 0.99f, Pick::Correct},
        {"few options, share 0.7 is not above it", {3, 1, 1, 8, 10, 0, 0, 0}, 0.f, Pick::Random},
        // Not behind, options enough: only the move bonus beats the draw.
        {"enough options, bonus over the draw", {4, 0, 0, 15, 5, 4, 0, 0}, 0.19f, Pick::Correct},
        {"enough options, bonus under the draw", {4, 0, 0, 15, 5, 4, 0, 0}, 0.21f, Pick::Wrong},
        {"opponent leads, first move", {4, 0, 3, 15, 5, 0, 0, 0}, 0.f, Pick::Wrong},
    };
    for (const SmartCase& c : cases) {
        Settings settings;
        settings.difficulty = c.difficulty;
        settings.alwaysGuessLast = c.alwaysLast;
        EXPECT_EQ(StageRules::SmartPick(c.view, c.r, settings), c.pick) << c.name;
        // The shortcut alone makes no draw.
        EXPECT_EQ(StageRules::SmartDraws(c.view, settings), c.pick != Pick::CorrectForced) << c.name;
    }
}

struct MissCase {
    const char* name;
    View view;
    float r;
    bool miss;
    // Defaults for the rows that do not set them: the last-letter mistake is on, and two right
    // guesses in a row are the limit.
    bool lastMistake = true;
    int maxCorrects = 2;
};

// Two separate rules. A right streak that has reached the limit forces a miss however many letters
// are hidden. On the last letter after a right guess, the draw decides: above 0.5 misses when the
// player leads, below 0.2 misses otherwise. The two comparisons point in opposite directions, and
// the limits themselves do not miss.
TEST(OpponentRules, TheMissRuleCapsStreaksAndSometimesSparesTheLastLetter) {
    const MissCase cases[] = {
        {"two right in a row: the third attempt misses", {4, 0, 0, 15, 5, 3, 2, 0}, 0.9f, true},
        {"one right in a row", {4, 0, 0, 15, 5, 3, 1, 0}, 0.9f, false},
        {"a limit of 3 lets a third through", {4, 0, 0, 15, 5, 3, 2, 0}, 0.9f, false, true, 3},
        {"last letter after a right one, player leads, r > 0.5", {1, 2, 1, 15, 5, 3, 1, 0}, 0.51f, true},
        {"last letter after a right one, player leads, r = 0.5", {1, 2, 1, 15, 5, 3, 1, 0}, 0.5f, false},
        {"last letter after a right one, not behind, r < 0.2", {1, 1, 1, 15, 5, 3, 1, 0}, 0.19f, true},
        {"last letter after a right one, not behind, r = 0.2", {1, 1, 1, 15, 5, 3, 1, 0}, 0.2f, false},
        {"last letter without a right one before", {1, 2, 1, 15, 5, 3, 0, 1}, 0.9f, false},
        {"last-letter mistake switched off", {1, 2, 1, 15, 5, 3, 1, 0}, 0.9f, false, false},
        {"two hidden letters are not the last", {2, 2, 1, 15, 5, 3, 1, 0}, 0.9f, false},
    };
    for (const MissCase& c : cases) {
        Settings settings;
        settings.lastLetterMistake = c.lastMistake;
        settings.maxConsecutiveCorrects = c.maxCorrects;
        EXPECT_EQ(StageRules::MissRule(c.view, c.r, settings), c.miss) << c.name;
    }
}

// The smart logic begins above the set level, not at it: with a level of 3, stage level 3 is still
// basic. The basic pick depends only on the number of moves made, wrong for even counts and right
// for odd ones.
TEST(OpponentRules, TheBasicLogicAlternatesUpToItsLevelAndMissesFirst) {
    Settings settings;  // basic logic up to level 1
    EXPECT_FALSE(StageRules::SmartLogic(1, settings));
    EXPECT_TRUE(StageRules::SmartLogic(2, settings));
    settings.basicLogicLevel = 3;
    EXPECT_FALSE(StageRules::SmartLogic(3, settings));
    const std::vector<Pick> picks = {StageRules::BasicPick(0), StageRules::BasicPick(1), StageRules::BasicPick(2),
                                     StageRules::BasicPick(3)};
    EXPECT_EQ(picks, (std::vector<Pick>{Pick::Wrong, Pick::Correct, Pick::Wrong, Pick::Correct}));
}

TEST(OpponentRules, APickWithNoFittingOptionFallsBackToAnyOpenOne) {
    // The board lacks the B: once the A is found, no option holds a hidden
    // letter, so a right attempt picks any open one, and misses.
    StageRules rules(Settings{}, Chars("AB"), kAlphabet);
    rules.SetOptions(Chars("AXY"));
    // Candidates returns indexes into the board, not letters, so its entries can go straight into
    // Guess. Here the A is option 0, and X and Y are 1 and 2.
    EXPECT_EQ(rules.Candidates(true), (std::vector<int>{0}));
    EXPECT_EQ(rules.Candidates(false), (std::vector<int>{1, 2}));
    // An ASSERT, because the lines after it depend on this guess: it turns the A and retires
    // option 0, which is why both later lists leave 0 out.
    ASSERT_TRUE(rules.Guess(0).correct);
    EXPECT_EQ(rules.Candidates(true), (std::vector<int>{1, 2}));
    EXPECT_FALSE(rules.Guess(rules.Candidates(true).front()).correct);

    // No wrong option left: a wrong attempt picks any, and finds a letter.
    StageRules full(Settings{}, Chars("AB"), kAlphabet);
    full.SetOptions(Chars("BA"));
    // Both options hold a hidden letter, so the list of wrong ones would be empty, and all open
    // options are returned in its place.
    EXPECT_EQ(full.Candidates(false), (std::vector<int>{0, 1}));
    EXPECT_TRUE(full.Guess(full.Candidates(false).front()).correct);
}

// [SECTION] Scoring

class StageScoring : public testing_support::EngineTest {
protected:
    // ScoreStage stores the save as part of its work, so the data folder is switched to test use
    // before any case runs.
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::UseForTests("");
    }
};

// ScoreStage changes the save in place and reports what the stage earned. StageWon means that the
// level goes on, whichever side scored. The expected values are worked out from the case's own
// starting numbers, since the save no longer holds them after the call.
TEST_F(StageScoring, TheSideOnTurnScoresAndTheStageEarnsItsRewardsAtOnce) {
    struct Case {
        const char* name;
        bool player;  // who scores
        int playerBefore, opponentBefore, stageBefore, keysBefore, keysCooldown, slotCooldown;
        bool chestRoom = true;
        // What comes of it.
        StageOutcome outcome = StageOutcome::StageWon;
        // `crown` marks a score that reached the requirement, on either side: the row where the
        // opponent gets there has it set along with LevelFail. `key` can be true although the
        // count stays at three, which is the most that can be held.
        bool key = false, crown = false, room = false, slots = false;
        int keysAfter = 0, keysCooldownAfter = 0, slotCooldownAfter = 0;  // -1: drawn anew
    };
    // The key cooldown falls by one when the player wins a stage and the chest room is on; from 1
    // it reaches 0, gives a key and is drawn anew. The slot-machine cooldown falls only when a
    // level is won. A score going from 4 to 5 ends the level; otherwise the ninth stage does, as
    // in the row that starts at stage 8 and ends 3 to 3 without a crown.
    const Case cases[] = {
        {"the player's first stage", true, 0, 0, 0, 0, 3, 5, true, StageOutcome::StageWon, false, false, false, false,
         0, 2, 5},
        {"a key comes due with two held", true, 1, 0, 1, 2, 1, 5, true, StageOutcome::StageWon, true, false, true,
         false, 3, -1, 5},
        {"a key due with three held keeps three", true, 1, 0, 1, 3, 1, 5, true, StageOutcome::StageWon, true, false,
         true, false, 3, -1, 5},
        {"the chest room off asks for no key", true, 1, 0, 1, 3, 1, 5, false, StageOutcome::StageWon, false, false,
         false, false, 3, 1, 5},
        {"a stage the opponent wins gives no key", false, 0, 0, 0, 2, 1, 5, true, StageOutcome::StageWon, false, false,
         false, false, 2, 1, 5},
        {"three keys open the room after a lost stage", false, 0, 0, 0, 3, 1, 5, true, StageOutcome::StageWon, false,
         false, true, false, 3, 1, 5},
        {"the player reaches the requirement", true, 4, 0, 4, 0, 3, 1, true, StageOutcome::LevelWon, false, true, false,
         true, 0, 2, -1},
        {"a won level whose slot machine is not due", true, 4, 2, 6, 0, 3, 3, true, StageOutcome::LevelWon, false, true,
         false, false, 0, 2, 2},
        {"the opponent reaches it", false, 0, 4, 4, 0, 3, 1, true, StageOutcome::LevelFail, false, true, false, false,
         0, 3, 1},
        {"the rounds run out", true, 2, 3, 8, 0, 3, 1, true, StageOutcome::LevelWon, false, false, false, true, 0, 2,
         -1},
        {"the last round before it", true, 2, 3, 7, 0, 3, 1, true, StageOutcome::StageWon, false, false, false, false,
         0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData save;
        // The reset comes first, because it would overwrite the starting values set below it.
        save.ResetSave();
        save.scores = {c.playerBefore, c.opponentBefore};
        save.stage = c.stageBefore;
        save.keys = c.keysBefore;
        save.cooldowns.keys_cooldown = c.keysCooldown;
        save.cooldowns.slot_machine_cooldown = c.slotCooldown;
        save.cooldowns.accessory_cooldown = 4;
        Settings settings;
        settings.chestRoomEnabled = c.chestRoom;

        const StageRules::StageEnd end = StageRules::ScoreStage(settings, c.player, HintMode::Drawing, save);
        EXPECT_EQ(end.outcome, c.outcome);
        EXPECT_EQ(end.rewards.key, c.key);
        EXPECT_EQ(end.rewards.crown, c.crown);
        EXPECT_EQ(end.rewards.chestRoom, c.room);
        EXPECT_EQ(end.rewards.slotMachine, c.slots);
        // Saved at once, with the score.
        EXPECT_EQ(save.scores.player_score, c.playerBefore + (c.player ? 1 : 0));
        EXPECT_EQ(save.scores.opponent_score, c.opponentBefore + (c.player ? 0 : 1));
        EXPECT_EQ(end.scores.player_score, save.scores.player_score);
        // The score to show belongs to the side that has just scored, so it is the opponent's
        // after a stage the opponent wins.
        EXPECT_EQ(end.shownScore, c.player ? save.scores.player_score : save.scores.opponent_score);
        EXPECT_EQ(save.stage, c.stageBefore + 1);
        EXPECT_EQ(save.completions, 1);
        EXPECT_EQ(save.modes.PlayCount(HintMode::Drawing), 1);
        EXPECT_EQ(save.keys, c.keysAfter);
        EXPECT_EQ(save.cooldowns.accessory_cooldown, c.player ? 3 : 4) << "counted down by a stage the player wins";
        // A new cooldown is random, so only its being above 0 can be checked. Any other expected
        // value must match exactly, which also proves that a cooldown was left alone where it
        // should be.
        if (c.keysCooldownAfter >= 0)
            EXPECT_EQ(save.cooldowns.keys_cooldown, c.keysCooldownAfter);
        else
            EXPECT_GT(save.cooldowns.keys_cooldown, 0) << "drawn anew";
        // The same split for the slot machine: from 1, a won level makes it due and draws a new
        // value, from 3 it only falls to 2, and a lost level leaves it at 1.
        if (c.slotCooldownAfter >= 0)
            EXPECT_EQ(save.cooldowns.slot_machine_cooldown, c.slotCooldownAfter);
        else
            EXPECT_GT(save.cooldowns.slot_machine_cooldown, 0) << "drawn anew";
    }
}

}  // namespace
