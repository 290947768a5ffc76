// Answer: the base record of every clue datum: the hidden answer as authored
// (upper-cased before use) and whether it holds digits, or only digits.
#pragma once
#include <string>
#include <vector>

#include "engine/io/Record.h"

struct Answer {
    std::string answer;
    bool numeric = false;
    bool onlyNumbers = false;

    virtual ~Answer() = default;
    // Whether the record can be played: a stage skips a record that is not,
    // as it skips any it can't use. Kinds whose content can be broken (a
    // drawing's JSON) say why in the log.
    virtual bool IsUsable() const { return true; }
    // The answer upper-cased, one character per element.
    std::vector<char> GetAnswerLetters() const;
};
QS_RECORD(Answer, answer, numeric, onlyNumbers)
