// Templates of the match built in code: the letter option button
// ("Letter_Option"), the right and wrong pick markers the resources registry
// pools ("Letter_Correct", "Letter_Incorrect") and the question clue
// ("Clue_Question", named in the word data's clue-kind map). Registering
// again replaces them with the same builders.
#pragma once

namespace scenes {

inline constexpr const char* kLetterOptionTemplate = "Letter_Option";

void RegisterMatchTemplates();

}  // namespace scenes
