// Typing text in: the count of shown characters grows over time, rich-text
// tags (<b>, <color=#ff0000>, </size> ...) are never typed out, and nothing is
// scrambled. The text component decides how to show a count (its visible-
// character count, or VisiblePrefix); this module only counts.
//
//   // 15 characters per second, linear: speed-based, so the duration is the
//   // whole length (tags included) divided by 15, and tags take their time too.
//   tween::TypeText(label, text, 15, [label](int n) { label->SetVisibleCharacters(n); })
//       .SetSpeedBased().SetEase(Ease::Linear);
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::tween {

// Characters (UTF-8 code points) of the text, tags included.
int CharacterCount(std::string_view text);
// Characters that show: tags skipped. Only the tag names b, i, u, s, color,
// size, material, quad, alpha and mark count as tags; any other '<' shows.
int VisibleCharacterCount(std::string_view richText);
// The text with only its first `visible` shown characters, keeping every tag
// (those after the cut too, so that the markup stays whole).
std::string VisiblePrefix(std::string_view richText, int visible);

// A tween of the shown-character count from 0 to VisibleCharacterCount(text)
// over `duration` seconds; `setVisible` hears every change (one call per typed
// character, unless a frame types several). Speed-based, the duration is
// characters per second over CharacterCount(text).
Tween TypeText(const Object* owner, std::string_view richText, float duration, std::function<void(int)> setVisible);

}  // namespace engine::tween
