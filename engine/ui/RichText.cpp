/*
 * Turns marked-up text into styled characters, plain text, a count or a shortened copy. These jobs
 * share Walk, which steps through the bytes once, asks ReadTag about a '<', keeps the stack of
 * open tags and reports to two callbacks: one for a tag that took effect, one for a shown
 * character. Because of that, Strip, VisibleLength, Truncate and a rich Parse agree on what is a
 * tag and what is text. ParseColor serves the color tag and can also be called by itself.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
enum class TagKind { None, Bold, Italic, Color, Size };

// What ReadTag found. The color is set for an opening Color tag and the size for an opening Size
// tag; length is filled in even for an unknown tag, so test kind first.
struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    Color color;
    int size = 0;
    std::size_t length = 0;  // bytes from '<' to '>' inclusive
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Strips one matching pair of quotes: "red" in quotes gives red, while a lone quote or a
// mismatched pair is left as it is.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads a tag at text[i] == '<'; kind None when it is not one of ours.
Tag ReadTag(std::string_view text, std::size_t i) {
    Tag t;
    // The first '>' ends the tag, even one that belongs to a later tag. In "a < b <b>x" the first
    // '<' gets the body " b <b", which matches no name, so it is shown as text and the real <b> is
    // read when the walk reaches it.
    const std::size_t end = text.find('>', i + 1);
    if (end == std::string_view::npos) return t;
    std::string_view body = text.substr(i + 1, end - i - 1);
    t.length = end - i + 1;
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t eq = body.find('=');
    // Without '=' eq is npos and substr takes the whole body. Case is ignored but spaces are not
    // trimmed, so "< b>" is no tag.
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
    if (t.closing) {
        // A closing tag takes no value: </color=red> keeps kind None and stays visible.
        if (eq != std::string_view::npos) return t;
        if (name == "b")
            t.kind = TagKind::Bold;
        else if (name == "i")
            t.kind = TagKind::Italic;
        else if (name == "color")
            t.kind = TagKind::Color;
        else if (name == "size")
            t.kind = TagKind::Size;
        return t;
    }
    if (name == "b" && eq == std::string_view::npos)
        t.kind = TagKind::Bold;
    else if (name == "i" && eq == std::string_view::npos)
        t.kind = TagKind::Italic;
    else if (name == "color" && RichText::ParseColor(value, t.color))
        t.kind = TagKind::Color;
    else if (name == "size") {
        int n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The number must use up the whole value: "12px" stops early, "-3" is not positive and an
        // overflowing number sets ec, so these stay in the text. A valid 9999 is accepted but held
        // to 512.
        if (ec == std::errc() && p == value.data() + value.size() && n > 0) {
            t.kind = TagKind::Size;
            t.size = std::min(n, 512);
        }
    }
    return t;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Walks the text, calling onTag for each tag of ours that applies (with the
// open-tag stack already updated) and onChar for each shown character.
template <class OnTag, class OnChar>
void Walk(std::string_view text, bool rich, OnTag onTag, OnChar onChar) {
    // Holds opening tags alone, outermost first; the callbacks get it by reference and must copy
    // it to keep it after the walk.
    std::vector<Tag> open;
    for (std::size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            Tag t = ReadTag(text, i);
            if (t.kind != TagKind::None) {
                bool applies = true;
                if (t.closing) {
                    // Searches from the innermost tag outwards for the same kind, so tags may
                    // overlap: in "<b><i>x</b>y" the </b> removes the bold and y stays italic.
                    // base() of a reverse iterator points one element further on, hence the
                    // std::next before erasing.
                    auto it = std::find_if(open.rbegin(), open.rend(), [&](const Tag& o) { return o.kind == t.kind; });
                    if (it == open.rend())
                        applies = false;
                    else
                        open.erase(std::next(it).base());
                } else {
                    open.push_back(t);
                }
                if (applies) {
                    onTag(text.substr(i, t.length), open);
                    i += t.length;
                    continue;
                }
            }
        }
        // Also reached by a '<' that opened no tag and by a closing tag with nothing open: just
        // the '<' is shown here, and the rest follows as ordinary characters. start is kept
        // because Next moves i, and the callback gets the exact source bytes.
        const std::size_t start = i;
        const char32_t c = utf8::Next(text, i);
        if (!onChar(c, text.substr(start, i - start), open)) return;
    }
}
}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (v.empty()) return false;
    if (v.front() == '#') {
        v.remove_prefix(1);
        int d[8];
        // Checks at most eight digits, the size of d. A longer value passes this loop but matches
        // none of the lengths below and is refused; out is untouched on failure.
        for (std::size_t k = 0; k < v.size() && k < 8; ++k)
            if ((d[k] = Hex(v[k])) < 0) return false;
        if (v.size() == 3 || v.size() == 4) {
            // One digit spans 0 to 15: '8' gives 8/15 = 0.533, the same as the doubled "88",
            // 136/255.
            out = {d[0] / 15.f, d[1] / 15.f, d[2] / 15.f, v.size() == 4 ? d[3] / 15.f : 1.f};
            return true;
        }
        if (v.size() == 6 || v.size() == 8) {
            // Two digits make a byte: "80" is 8 * 16 + 0 = 128, and 128/255 = 0.502. Alpha is 1
            // when not given.
            out = {(d[0] * 16 + d[1]) / 255.f, (d[2] * 16 + d[3]) / 255.f, (d[4] * 16 + d[5]) / 255.f,
                   v.size() == 8 ? (d[6] * 16 + d[7]) / 255.f : 1.f};
            return true;
        }
        return false;
    }
    static const std::pair<const char*, Color> names[] = {
        {"black", {0, 0, 0}},
        {"white", {1, 1, 1}},
        {"red", {1, 0, 0}},
        {"green", {0, 0.5f, 0}},
        {"lime", {0, 1, 0}},
        {"blue", {0, 0, 1}},
        {"yellow", {1, 1, 0}},
        {"cyan", {0, 1, 1}},
        {"aqua", {0, 1, 1}},
        {"magenta", {1, 0, 1}},
        {"fuchsia", {1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}},
        {"orange", {1, 0.647f, 0}},
        {"purple", {0.5f, 0, 0.5f}},
        {"brown", {0.647f, 0.165f, 0.165f}},
        {"navy", {0, 0, 0.5f}},
        {"maroon", {0.5f, 0, 0}},
        {"olive", {0.5f, 0.5f, 0}},
        {"teal", {0, 0.5f, 0.5f}},
        {"silver", {0.75f, 0.75f, 0.75f}},
    };
    const std::string lower = Lower(v);
    for (const auto& [name, color] : names)
        if (lower == name) {
            out = color;
            return true;
        }
    return false;
}

// Keeps a current style that the tag callback replaces and the character callback stamps on its
// output. With richText off no tag is looked for, so the base style lasts throughout.
std::vector<RichChar> RichText::Parse(std::string_view text, bool richText, const Color& base) {
    std::vector<RichChar> out;
    RichChar style;
    style.color = base;
    Walk(
        text, richText,
        [&](std::string_view, const std::vector<Tag>& open) {
            // Rebuilt from the whole stack, so that closing a tag brings back what lies outside
            // it. Later entries win for color and size: in "<color=red>a<color=blue>b</color>c" a
            // is red, b blue and c red again.
            style = RichChar{};
            style.color = base;
            for (const Tag& t : open) {
                if (t.kind == TagKind::Bold) style.bold = true;
                if (t.kind == TagKind::Italic) style.italic = true;
                if (t.kind == TagKind::Color) style.color = t.color;
                if (t.kind == TagKind::Size) style.size = t.size;
            }
        },
        [&](char32_t c, std::string_view, const std::vector<Tag>&) {
            RichChar rc = style;
            rc.c = c;
            out.push_back(rc);
            return true;
        });
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    Walk(
        text, true, [](std::string_view, const std::vector<Tag>&) {},
        [&](char32_t, std::string_view bytes, const std::vector<Tag>&) {
            // Copies the source bytes instead of encoding the character again.
            out += bytes;
            return true;
        });
    return out;
}

int RichText::VisibleLength(std::string_view text) {
    int n = 0;
    Walk(
        text, true, [](std::string_view, const std::vector<Tag>&) {},
        [&](char32_t, std::string_view, const std::vector<Tag>&) {
            ++n;
            return true;
        });
    return n;
}

// Copies tags and characters until one character too many turns up. Tags before that character are
// already copied: "ab<b>c" cut to 2 gives "ab<b></b>". A count of zero or less keeps just the
// leading tags, closed again.
std::string RichText::Truncate(std::string_view text, int visibleCount) {
    std::string out;
    int shown = 0;
    bool cut = false;
    std::vector<Tag> stillOpen;
    Walk(
        text, true,
        [&](std::string_view bytes, const std::vector<Tag>& open) {
            out += bytes;
            // A copy, since the stack is local to Walk and gone when the closing tags are written.
            stillOpen = open;
        },
        [&](char32_t, std::string_view bytes, const std::vector<Tag>&) {
            if (shown >= visibleCount) {
                cut = true;
                return false;
            }
            out += bytes;
            ++shown;
            return true;
        });
    if (!cut) return std::string(text);  // all of it is shown
    // Innermost first, so the nesting stays proper: "<b><i>hello" cut to 2 becomes
    // "<b><i>he</i></b>".
    for (auto it = stillOpen.rbegin(); it != stillOpen.rend(); ++it) {
        switch (it->kind) {
            case TagKind::Bold: out += "</b>"; break;
            case TagKind::Italic: out += "</i>"; break;
            case TagKind::Color: out += "</color>"; break;
            case TagKind::Size: out += "</size>"; break;
            case TagKind::None: break;
        }
    }
    return out;
}

}  // namespace engine
