// The computer opponent: the part of the stage that picks the opponent's
// option when its move timer runs out. Its rules are StageRules'; every pick
// goes through SelectOption, exactly as a player's tap does.
#include <algorithm>

#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/SaveData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/LetterGuessing.h"

// The opponent's single entry point for a move. The saved level decides, on every move, whether
// the smart or the basic rules pick.
void LetterGuessing::ChooseBotGuess() {
    if (StageRules::SmartLogic(GameCore::save->level, StageRules::CurrentSettings()))
        SmartBotGuess();
    else
        BasicBotGuess();
    // Counted after the pick, so the rules see the number of earlier moves: 0 on the first one. It
    // rises even when no option was left to select.
    ++botMoves;
}

// A Correct pick is not yet a correct guess: GuessCorrect(false) still rolls ShouldMiss and may
// turn it into a wrong one.
void LetterGuessing::BasicBotGuess() {
    if (StageRules::BasicPick(botMoves) == BotPick::Correct)
        GuessCorrect(false);
    else
        GuessWrong();
}

LetterGuessing::BotView LetterGuessing::MakeBotView() const {
    BotView view;
    view.hidden = static_cast<int>(rules_.Hidden().size());
    view.playerScore = GameCore::save->scores.player_score;
    view.opponentScore = GameCore::save->scores.opponent_score;
    view.openOptions = static_cast<int>(rules_.OpenOptions().size());
    view.answerLength = answer ? static_cast<int>(answer->answer.size()) : 0;
    view.moves = botMoves;
    view.correctStreak = botCorrectStreak;
    view.wrongStreak = botWrongStreak;
    return view;
}

void LetterGuessing::SmartBotGuess() {
    const BotView view = MakeBotView();
    const StageRules::Settings settings = StageRules::CurrentSettings();
    // The draw is made only when the last-character shortcut does not apply.
    const float r = StageRules::SmartDraws(view, settings) ? engine::Random::value() : 0.f;
    // r stays 0 when no draw was made. CorrectForced skips the miss roll, while Correct goes
    // through a second, separate draw in ShouldMiss.
    switch (StageRules::SmartPick(view, r, settings)) {
        case BotPick::CorrectForced: GuessCorrect(true); break;
        case BotPick::Correct: GuessCorrect(false); break;
        case BotPick::Random: GuessRandom(); break;
        case BotPick::Wrong: GuessWrong(); break;
    }
}

bool LetterGuessing::ShouldMiss() {
    const float r = engine::Random::value();  // drawn at every call
    return StageRules::MissRule(MakeBotView(), r, StageRules::CurrentSettings());
}

// Keeps the order of openOptions, not of ids, and drops ids without an open entry. With ids 4, 1,
// 7 and open entries 1, 4, 5 the result is 1, 4.
std::vector<LetterGuessing::Entry> LetterGuessing::EntriesFor(const std::vector<int>& ids) const {
    std::vector<Entry> found;
    for (const Entry& entry : openOptions)
        if (std::find(ids.begin(), ids.end(), entry->id) != ids.end()) found.push_back(entry);
    return found;
}

void LetterGuessing::SelectRandom(const std::vector<Entry>& candidates) {
    // With no candidates SelectOption is not called, so this move makes no guess.
    if (candidates.empty()) {
        engine::Log::Warning("match", "The opponent has no option left to pick");
        return;
    }
    SelectOption(CollectionExtensions::RandomElement(candidates));
}

void LetterGuessing::GuessCorrect(bool force) {
    // force is tested first, so a forced guess makes no random draw at all.
    if (!force && ShouldMiss()) {
        GuessWrong();
        return;
    }
    SelectRandom(EntriesFor(rules_.Candidates(true)));
}

void LetterGuessing::GuessWrong() { SelectRandom(EntriesFor(rules_.Candidates(false))); }

void LetterGuessing::GuessRandom() { SelectRandom(EntriesFor(rules_.OpenOptions())); }
