/*
 * Gives the authored answer's characters in upper case.
 */
#include "core/Answer.h"

#include <cctype>

std::vector<char> Answer::GetAnswerLetters() const {
    std::vector<char> letters;
    letters.reserve(answer.size());
    // toupper is undefined for negative values, hence the unsigned char cast.
    for (char c : answer) letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return letters;
}
