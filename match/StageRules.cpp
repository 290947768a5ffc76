/*
 * Holds the rules of letter guessing apart from the scene: which record can be played, what the
 * board offers, what a guess reveals, how the opponent picks and how a stage is scored. PickRecord
 * finds a record, BoardLetters builds its board and SetOptions opens it; Guess then takes
 * positions out of hidden_ and closes options until hidden_ is empty, which ends the stage.
 * ScoreStage writes the result to the save. The opponent's rules get their random roll as r, so
 * the same input gives the same pick.
 */
#include "match/StageRules.h"

#include <algorithm>
#include <cctype>

#include "clue/Hint.h"
#include "core/Answer.h"
#include "core/CollectionExtensions.h"
#include "core/GameTunables.h"
#include "core/SaveData.h"
#include "core/WordsData.h"

namespace {

bool Contains(const std::vector<char>& set, char c) { return std::find(set.begin(), set.end(), c) != set.end(); }

}  // namespace

// [SECTION] Tunables

StageRules::Settings StageRules::Settings::FromConfig(const GameTunables& c) {
    Settings s;
    s.playerTurn = c.player_turn;
    s.initialTurnTime = c.initial_turn_time;
    s.blinkingTurnTime = c.blinking_turn_time;
    s.botTurnMin = c.bot_turn_min;
    s.botTurnMax = c.bot_turn_max;
    s.turnDelay = c.turn_delay;
    s.hintAfterTurns = c.hint_after_turns;
    s.minLetters = c.game_min_letters;
    // Number switches count as on at exactly 1; another value, also 2, reads as off.
    s.uniqueLetters = c.gameplay_unique_letters == 1;
    s.winRequirement = c.win_requirement;
    s.chestRoomEnabled = c.chestroom_enabled == 1;
    s.basicLogicLevel = c.opponent_difficulty_basic_logic_level;
    s.difficulty = c.opponent_difficulty;
    s.maxConsecutiveCorrects = c.opponent_difficulty_max_consecutive_corrects;
    s.maxConsecutiveWrongs = c.opponent_difficulty_max_consecutive_wrongs;
    s.lastLetterMistake = c.opponent_difficulty_last_letter_mistake_enabled == 1;
    s.alwaysGuessLast = c.opponent_difficulty_always_guess_last_enabled == 1;
    return s;
}

StageRules::Settings StageRules::CurrentSettings() { return Settings::FromConfig(GameTunables::Get()); }

const std::vector<std::string>& StageRules::PraiseTexts() { return GameTunables::Get().stage_complete_text; }

// [SECTION] Records and boards

std::vector<char> StageRules::Playable(const std::vector<char>& letters, const std::vector<char>& alphabet,
                                       bool unique) {
    // Keeps the answer's order and drops characters outside the alphabet. LLAMA gives L, A, M when
    // unique and L, L, A, M, A when not.
    std::vector<char> playable;
    for (char c : letters)
        if (Contains(alphabet, c) && !(unique && Contains(playable, c))) playable.push_back(c);
    return playable;
}

int StageRules::OptionCount(int letters, int alphabetLength, int minLetters) {
    // Twice the letters plus two, raised to minLetters or else capped at 15, then limited by the
    // alphabet. With a minimum of 10 and 26 letters, 5 letters give 12 and 7 give 15 instead of
    // 16; a ten-digit alphabet gives at most 10.
    int c = 2 * letters + 2;
    if (c < minLetters)
        c = minLetters;
    else if (c > 15)
        c = 15;
    return std::min(alphabetLength, c);
}

std::vector<char> StageRules::BoardLetters(const std::vector<char>& playable, const std::vector<char>& alphabet,
                                           const std::string& commonLetters, const Settings& settings) {
    std::vector<char> fillers;
    // Leaving out the playable letters makes these fillers wrong picks.
    for (char c : alphabet)
        if (!Contains(playable, c) && !Contains(fillers, c)) fillers.push_back(c);
    fillers = CollectionExtensions::Shuffle(fillers);

    std::vector<char> letters = playable;
    if (settings.uniqueLetters) {
        // Repeats are removed again here, so that a letter has one button even if the caller
        // passed duplicates.
        letters = Playable(playable, alphabet, true);
    } else {
        // Common letters come first among the fillers; they may repeat an
        // answer letter or another filler.
        std::vector<char> common;
        for (char c : commonLetters) {
            // The cast matters: toupper is undefined for a negative char.
            const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (Contains(alphabet, u)) common.push_back(u);
        }
        common = CollectionExtensions::Shuffle(common);
        if (common.size() > 5) common.resize(5);
        // Fillers are taken from the front, so up to five common letters get their place before
        // the shuffled rest.
        fillers.insert(fillers.begin(), common.begin(), common.end());
    }

    const int count =
        OptionCount(static_cast<int>(letters.size()), static_cast<int>(alphabet.size()), settings.minLetters);
    const int extra = count - static_cast<int>(letters.size());
    for (int i = 0; i < extra && i < static_cast<int>(fillers.size()); ++i)
        letters.push_back(fillers[static_cast<std::size_t>(i)]);
    // Shuffled before the cut, so that answer letters don't stand first. If they outnumber count,
    // the cut can lose one; IsPlayable refuses such records beforehand.
    letters = CollectionExtensions::Shuffle(letters);
    if (static_cast<int>(letters.size()) > count) letters.resize(static_cast<std::size_t>(std::max(count, 0)));
    return letters;
}

bool StageRules::IsPlayable(const WordsData& words, const Answer& record, const Settings& settings, std::string* why) {
    const std::vector<char> alphabet = words.GetLettersFor(record);
    const std::vector<char> playable = Playable(record.GetAnswerLetters(), alphabet, settings.uniqueLetters);
    auto fail = [why](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (playable.empty()) return fail("no character is left to guess");
    if (!record.IsUsable()) return fail("its clue can't be shown");  // the record has said why
    const int n = static_cast<int>(playable.size());
    // With a minimum of 10 and 26 letters, 16 playable letters meet the cap of 15 and the record
    // is refused, as one letter would have no button.
    if (n > OptionCount(n, static_cast<int>(alphabet.size()), settings.minLetters))
        return fail(record.numeric && record.onlyNumbers ? "more digits than the number board holds"
                                                         : "more letters than the board holds");
    return true;
}

StageRules::RecordPick StageRules::PickRecord(const WordsData& words, HintMode kind, int start,
                                              const Settings& settings, const SkipFn& onSkip) {
    const int count = words.GetLevelCount(kind);
    // Tries as many positions as the kind has records, from start on. With 10 records, start 8 and
    // two refusals, onSkip hears 8 and 9 and the pick comes back with k = 2. If none can be
    // played, the record is null.
    for (int k = 0; k < count; ++k) {
        const Answer* record = words.RecordAt(kind, start + k);
        std::string why;
        if (record && IsPlayable(words, *record, settings, &why)) return {record, k};
        if (record && onSkip) onSkip((start + k) % count, *record, why);
    }
    return {nullptr, 0};
}

// [SECTION] One stage

StageRules::StageRules(const Settings& settings, std::vector<char> letters, const std::vector<char>& alphabet)
    : settings_(settings), letters_(std::move(letters)) {
    // hidden_ holds positions in letters_, not letters, in rising order. Characters outside the
    // alphabet are left out, so they needn't be guessed to end the stage.
    for (std::size_t i = 0; i < letters_.size(); ++i)
        if (Contains(alphabet, letters_[i])) hidden_.push_back(static_cast<int>(i));
}

void StageRules::SetOptions(std::vector<char> board) {
    options_.clear();
    for (char c : board) options_.push_back({c, true});
}

void StageRules::SetLetter(int option, char letter) {
    if (option >= 0 && option < static_cast<int>(options_.size()))
        options_[static_cast<std::size_t>(option)].letter = letter;
}

// Takes a position out of play without a guess; one that isn't hidden changes nothing.
void StageRules::DropCharacter(int at) { std::erase(hidden_, at); }

std::vector<int> StageRules::Reveals(char letter) const {
    std::vector<int> found;
    for (int at : hidden_) {
        if (letters_[static_cast<std::size_t>(at)] != letter) continue;
        found.push_back(at);
        // A unique board has one button per letter, so a pick must reveal all its tiles: A in
        // BANANA gives 1, 3 and 5. Otherwise a pick reveals the leftmost hidden one, here 1, and
        // the other two need further A buttons.
        if (!settings_.uniqueLetters) break;
    }
    return found;
}

char StageRules::Letter(int option) const {
    return option >= 0 && option < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(option)].letter
                                                                     : '\0';
}

bool StageRules::IsOpen(int option) const {
    return option >= 0 && option < static_cast<int>(options_.size()) && options_[static_cast<std::size_t>(option)].open;
}

std::vector<int> StageRules::OpenOptions() const {
    std::vector<int> open;
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i].open) open.push_back(static_cast<int>(i));
    return open;
}

StageRules::GuessResult StageRules::Guess(int option) {
    GuessResult result;
    // Only an open option can be picked: a second pick of the same one would
    // reveal another tile of its letter.
    if (!IsOpen(option)) return result;
    result.accepted = true;
    // Must come before the erase below, since Reveals searches hidden_.
    result.revealed = Reveals(Letter(option));
    result.correct = !result.revealed.empty();
    std::erase_if(hidden_, [&](int at) {
        return std::find(result.revealed.begin(), result.revealed.end(), at) != result.revealed.end();
    });
    // The pick that reveals the last character stays on the board, disabled,
    // and goes with the others at the end.
    if (!hidden_.empty()) {
        options_[static_cast<std::size_t>(option)].open = false;
        result.retired = true;
    }
    // A refused pick returned earlier, so it doesn't use up the first guess.
    result.firstGuess = firstGuessPending_;
    firstGuessPending_ = false;
    result.stageOver = hidden_.empty();
    return result;
}

bool StageRules::ClueStepDue(int turnChanges, const Settings& settings) {
    return Hint::IsStepDue(turnChanges, settings.hintAfterTurns);
}

// [SECTION] The computer opponent

bool StageRules::SmartLogic(int level, const Settings& settings) { return settings.basicLogicLevel < level; }

StageRules::BotPick StageRules::BasicPick(int movesMade) {
    // Alternates, starting with a miss: 0 moves made gives Wrong, 1 gives Correct.
    return movesMade % 2 == 1 ? BotPick::Correct : BotPick::Wrong;
}

bool StageRules::SmartDraws(const BotView& v, const Settings& settings) {
    // False when the last letter is forced and no roll is needed. SmartPick asks this first, so it
    // doesn't read r in that case.
    return !(v.hidden == 1 && settings.alwaysGuessLast);
}

StageRules::BotPick StageRules::SmartPick(const BotView& v, float r, const Settings& settings) {
    if (!SmartDraws(v, settings)) return BotPick::CorrectForced;
    // Grows by 0.05 a move and stops at 0.3, reached after six moves.
    const float bonus = std::min(static_cast<float>(v.moves) * 0.05f, 0.3f);
    // The part of the answer already revealed: 8 letters with 2 hidden give 0.75. An empty answer
    // gives 0 instead of a division by zero.
    const float share =
        v.answerLength == 0
            ? 0.f
            : std::clamp(static_cast<float>(v.answerLength - v.hidden) / static_cast<float>(v.answerLength), 0.f, 1.f);
    const float d = settings.difficulty;
    // Comes before the score rules, so a long losing streak ends whatever the score. With a
    // maximum of 2, the third miss in a row makes the next pick correct.
    if (v.wrongStreak > settings.maxConsecutiveWrongs) return BotPick::Correct;
    // After 4 moves, with half revealed and difficulty 1, the limit is 0.2 + 0.5, so r = 0.6 picks
    // correctly and r = 0.8 picks at random.
    if (v.playerScore > v.opponentScore) return r < (bonus + share) * d ? BotPick::Correct : BotPick::Random;
    // The roll isn't used here: a share of 0.75 passes 0.7 at difficulty 1, but at 0.8 it falls to
    // 0.6 and the pick is random.
    if (v.openOptions < v.answerLength) return share * d > 0.7f ? BotPick::Correct : BotPick::Random;
    return bonus > r ? BotPick::Correct : BotPick::Wrong;
}

bool StageRules::MissRule(const BotView& v, float r, const Settings& settings) {
    const bool playerLeads = v.playerScore > v.opponentScore;
    // The roll is read from opposite ends: a leading player needs r above 0.5, otherwise r must be
    // below 0.2, which is rarer for an even roll from 0 to 1.
    const bool lastMiss = settings.lastLetterMistake && (playerLeads ? r > 0.5f : r < 0.2f);
    // The streak limit holds at any point of the answer; the last-letter miss also needs one
    // hidden position left and a correct guess just before.
    return v.correctStreak >= settings.maxConsecutiveCorrects || (lastMiss && v.hidden == 1 && v.correctStreak > 0);
}

std::vector<int> StageRules::Candidates(bool matching) const {
    std::vector<int> found;
    const std::vector<int> open = OpenOptions();
    for (int option : open) {
        const char letter = Letter(option);
        const bool hidden = std::any_of(hidden_.begin(), hidden_.end(),
                                        [&](int at) { return letters_[static_cast<std::size_t>(at)] == letter; });
        if (hidden == matching) found.push_back(option);
    }
    // Falls back to the open options when none fits, so the result is empty only if no option is
    // open.
    return found.empty() ? open : found;
}

// [SECTION] Scoring

StageRules::StageEnd StageRules::ScoreStage(const Settings& settings, bool playerScored, HintMode kind,
                                            SaveData& save) {
    StageEnd end;
    end.playerScored = playerScored;
    save.scores.AddStage(playerScored);
    if (playerScored) {
        save.cooldowns.CountStageWon();
        // Asked only under its condition: the count-down is the ask's side effect.
        if (settings.chestRoomEnabled && save.cooldowns.KeysDue()) {
            save.AddKey();
            end.rewards.key = true;
        }
    }
    // Done before the outcome is chosen, since the test on save.stage below reads the value after
    // this call.
    save.CompleteStage(kind);
    end.scores = save.scores;
    end.shownScore = playerScored ? end.scores.player_score : end.scores.opponent_score;

    const int win = settings.winRequirement;
    // With a requirement of 3, a side reaching 3 decides the level. If neither has, a save.stage
    // below 5 plays on, and from 5 the level counts as won; five stages are the most a race to 3
    // can take.
    if (end.scores.player_score >= win)
        end.outcome = StageOutcome::LevelWon;
    else if (end.scores.opponent_score >= win)
        end.outcome = StageOutcome::LevelFail;
    else if (save.stage < 2 * win - 1)
        end.outcome = StageOutcome::StageWon;
    else
        end.outcome = StageOutcome::LevelWon;

    // shownScore belongs to whoever scored, so the opponent can earn the crown as well.
    end.rewards.crown = end.shownScore >= win;
    // Read after AddKey above, so a key won in this stage counts towards the three.
    end.rewards.chestRoom = settings.chestRoomEnabled && save.keys >= 3;
    // The && keeps SlotMachineDue from being asked unless the level is won.
    end.rewards.slotMachine = end.outcome == StageOutcome::LevelWon && save.cooldowns.SlotMachineDue();
    return end;
}
