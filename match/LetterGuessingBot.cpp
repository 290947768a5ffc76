// The computer opponent: the part of the stage that picks the opponent's
// option when its move timer runs out. Every pick goes through SelectOption,
// exactly as a player's tap does.
#include <algorithm>

#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/GameTunables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/LetterGuessing.h"

void LetterGuessing::ChooseBotGuess() {
    if (GameTunables::Get().opponent_difficulty_basic_logic_level < GameCore::save->level)
        SmartBotGuess();
    else
        BasicBotGuess();
    ++botMoves;
}

void LetterGuessing::BasicBotGuess() {
    // The 1st, 3rd, 5th... move of a stage misses; the others try a right letter.
    if (botMoves % 2 == 1)
        GuessCorrect(false);
    else
        GuessWrong();
}

LetterGuessing::BotView LetterGuessing::MakeBotView() const {
    BotView view;
    view.hidden = static_cast<int>(hiddenSlots.size());
    view.playerScore = GameCore::save->scores.player_score;
    view.opponentScore = GameCore::save->scores.opponent_score;
    view.openOptions = static_cast<int>(openOptions.size());
    view.answerLength = answer ? static_cast<int>(answer->answer.size()) : 0;
    view.moves = botMoves;
    view.correctStreak = botCorrectStreak;
    view.wrongStreak = botWrongStreak;
    return view;
}

LetterGuessing::BotPick LetterGuessing::SmartPick(const BotView& v, float r, const GameTunables& config) {
    if (v.hidden == 1 && config.opponent_difficulty_always_guess_last_enabled == 1) return BotPick::CorrectForced;
    const float bonus = std::min(static_cast<float>(v.moves) * 0.05f, 0.3f);
    const float share =
        v.answerLength == 0
            ? 0.f
            : std::clamp(static_cast<float>(v.answerLength - v.hidden) / static_cast<float>(v.answerLength), 0.f, 1.f);
    const float d = config.opponent_difficulty;
    if (v.wrongStreak > config.opponent_difficulty_max_consecutive_wrongs) return BotPick::Correct;
    if (v.playerScore > v.opponentScore) return r < (bonus + share) * d ? BotPick::Correct : BotPick::Random;
    if (v.openOptions < v.answerLength) return share * d > 0.7f ? BotPick::Correct : BotPick::Random;
    return bonus > r ? BotPick::Correct : BotPick::Wrong;
}

void LetterGuessing::SmartBotGuess() {
    const BotView view = MakeBotView();
    const GameTunables& config = GameTunables::Get();
    // The draw is made only when the last-character shortcut does not apply.
    const bool forced = view.hidden == 1 && config.opponent_difficulty_always_guess_last_enabled == 1;
    const float r = forced ? 0.f : engine::Random::value();
    switch (SmartPick(view, r, config)) {
        case BotPick::CorrectForced: GuessCorrect(true); break;
        case BotPick::Correct: GuessCorrect(false); break;
        case BotPick::Random: GuessRandom(); break;
        case BotPick::Wrong: GuessWrong(); break;
    }
}

bool LetterGuessing::MissRule(const BotView& v, float r, const GameTunables& config) {
    const bool playerLeads = v.playerScore > v.opponentScore;
    const bool lastMiss =
        config.opponent_difficulty_last_letter_mistake_enabled == 1 && (playerLeads ? r > 0.5f : r < 0.2f);
    return v.correctStreak >= config.opponent_difficulty_max_consecutive_corrects ||
           (lastMiss && v.hidden == 1 && v.correctStreak > 0);
}

bool LetterGuessing::ShouldMiss() {
    const float r = engine::Random::value();  // drawn at every call
    return MissRule(MakeBotView(), r, GameTunables::Get());
}

std::vector<LetterGuessing::Entry> LetterGuessing::OptionsWhere(bool matching) const {
    std::vector<Entry> found;
    for (const Entry& entry : openOptions) {
        const bool hidden = std::any_of(hiddenSlots.begin(), hiddenSlots.end(),
                                        [&](const AnswerSlot& slot) { return slot.letter == entry->letter; });
        if (hidden == matching) found.push_back(entry);
    }
    return found;
}

void LetterGuessing::SelectRandom(const std::vector<Entry>& candidates) {
    if (candidates.empty()) {
        engine::Log::Warning("match", "The opponent has no option left to pick");
        return;
    }
    SelectOption(CollectionExtensions::RandomElement(candidates));
}

void LetterGuessing::GuessCorrect(bool force) {
    if (!force && ShouldMiss()) {
        GuessWrong();
        return;
    }
    const std::vector<Entry> candidates = OptionsWhere(true);
    if (candidates.empty())
        GuessRandom();
    else
        SelectRandom(candidates);
}

void LetterGuessing::GuessWrong() {
    const std::vector<Entry> candidates = OptionsWhere(false);
    if (candidates.empty())
        GuessRandom();
    else
        SelectRandom(candidates);
}

void LetterGuessing::GuessRandom() { SelectRandom(openOptions); }
