/*
 * Counts the characters of a rich text that show, cuts a text down to its first few, and builds
 * the tween that raises the count. Counting and cutting walk the bytes alike, stepping over a
 * known tag whole or taking one UTF-8 character, so they agree on which character is the n-th.
 * TypeText counts when called and gives the tween only the two counts and the setter, not the
 * text.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPlugins.h"

namespace engine::tween {
namespace {

// The top two bits of a continuation byte are 10: in C3 A9 (é) only A9 matches, so the pair counts
// once.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the tag starting at text[i] ('<'), or 0 when it is no tag.
std::size_t TagLength(std::string_view text, std::size_t i) {
    if (text[i] != '<') return 0;
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(i + 1, close - i - 1);
    // With the slash dropped and the name cut at = or a space, /size and size=20 both compare as
    // size.
    if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
    const std::size_t nameEnd = inner.find_first_of("= ");
    const std::string_view name = inner.substr(0, nameEnd);
    static constexpr std::array<std::string_view, 10> kTags = {"b",    "i",        "u",    "s",     "color",
                                                               "size", "material", "quad", "alpha", "mark"};
    for (std::string_view tag : kTags) {
        if (tag.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < tag.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[k])) == tag[k];
        if (same) return close - i + 1;
    }
    return 0;
}

// Length in bytes of the UTF-8 character starting at text[i].
std::size_t CharLength(std::string_view text, std::size_t i) {
    // Starts at 1 whatever the byte is, so the loops that step by this length move on even over a
    // malformed one.
    std::size_t n = 1;
    while (i + n < text.size() && IsContinuation(text[i + n])) ++n;
    return n;
}

}  // namespace

int CharacterCount(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

int VisibleCharacterCount(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CharLength(text, i);
        ++n;
    }
    return n;
}

std::string VisiblePrefix(std::string_view text, int visible) {
    std::string out;
    out.reserve(text.size());
    int shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t tag = TagLength(text, i)) {
            out.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        const std::size_t len = CharLength(text, i);
        // The walk goes on past the cut because later tags must still be copied; zero or less
        // visible leaves the tags alone.
        if (shown < visible) out.append(text.substr(i, len));
        ++shown;
        i += len;
    }
    return out;
}

Tween TypeText(const Object* owner, std::string_view text, float duration, std::function<void(int)> setVisible) {
    using namespace tween_detail;
    // Calling an empty std::function throws, so a missing setter becomes one that does nothing.
    if (!setVisible) setVisible = [](int) {};
    const TweenRef r =
        NewTweener<TypingPlugin>(std::move(setVisible), VisibleCharacterCount(text), CharacterCount(text));
    At(r.index).duration = std::max(0.f, duration);
    Bind(r, owner);
    return Tween(r.index, r.generation);
}

}  // namespace engine::tween
