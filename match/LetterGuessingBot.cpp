// The computer opponent: the part of the stage that picks the opponent's
// option when its move timer runs out. Every pick goes through SelectOption,
// exactly as a player's tap does.
#include <algorithm>

#include "core/CollectionExtensions.h"
#include "core/GameCore.h"
#include "core/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/LetterGuessing.h"

void LetterGuessing::ChooseBotGuess() {
    if (RemoteConfig::Get().opponent_difficulty_basic_logic_level < GameCore::save->level)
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

void LetterGuessing::SmartBotGuess() {
    const PlovikKitGameConfig& config = RemoteConfig::Get();
    if (hiddenSlots.size() == 1 && config.opponent_difficulty_always_guess_last_enabled == 1) {
        GuessCorrect(true);
        return;
    }
    const Score& scores = GameCore::save->scores;
    const int p = scores.player_score;
    const int o = scores.opponent_score;
    const int opts = static_cast<int>(openOptions.size());
    const int len = answer ? static_cast<int>(answer->answer.size()) : 0;
    const float bonus = std::min(static_cast<float>(botMoves) * 0.05f, 0.3f);
    const float share =
        len == 0 ? 0.f : std::clamp(static_cast<float>(len - static_cast<int>(hiddenSlots.size())) / static_cast<float>(len), 0.f, 1.f);
    const float d = config.opponent_difficulty;
    const float r = engine::Random::value();

    if (botWrongStreak > config.opponent_difficulty_max_consecutive_wrongs) {
        GuessCorrect(false);
    } else if (p > o) {
        if (r < (bonus + share) * d)
            GuessCorrect(false);
        else
            GuessRandom();
    } else if (opts < len) {
        if (share * d > 0.7f)
            GuessCorrect(false);
        else
            GuessRandom();
    } else if (bonus > r) {
        GuessCorrect(false);
    } else {
        GuessWrong();
    }
}

bool LetterGuessing::ShouldMiss() {
    const PlovikKitGameConfig& config = RemoteConfig::Get();
    const float r = engine::Random::value();  // drawn at every call
    const Score& scores = GameCore::save->scores;
    const bool playerLeads = scores.player_score > scores.opponent_score;
    const bool lastMiss =
        config.opponent_difficulty_last_letter_mistake_enabled == 1 && (playerLeads ? r > 0.5f : r < 0.2f);
    return botCorrectStreak >= config.opponent_difficulty_max_consecutive_corrects ||
           (lastMiss && hiddenSlots.size() == 1 && botCorrectStreak > 0);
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
