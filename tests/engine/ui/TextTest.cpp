/*
 * Builds labels on the fixture's overlay canvas, changes them through their setters and reads the
 * outcome back from layout(), which gives the lines, glyphs and bounds for the current settings.
 * Font lookup, best fit, wrapping, alignment, markup, typed reveal and clamping are each covered
 * by a test. Rect coordinates are centred, so a label 260 wide runs from -130 to 130. Spaces count
 * as characters but get no glyph, which is why glyph counts fall short of character counts.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

class TextTest : public UITest {
protected:
    Text* Label(const std::string& s, Vec2 size, int fontSize = 40) {
        Text* t = Box("Label", root, {0, 0}, size)->gameObject()->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    // Joins the glyphs in layout order. Spaces have none, so "one two" comes back as "onetwo".
    static std::string Chars(const TextLayout& l) {
        std::u32string s;
        for (const TextGlyph& g : l.glyphs) s += g.character;
        return utf8::Encode(s);
    }
};

TEST_F(TextTest, DefaultFontIsTheShippedDejaVu) {
    FontPtr f = Font::Default();
    ASSERT_TRUE(f->valid());
    EXPECT_TRUE(f->path(false).ends_with("assets/fonts/DejaVuSans.ttf"));
    EXPECT_TRUE(f->path(true).ends_with("assets/fonts/DejaVuSans-Bold.ttf"));
    EXPECT_GT(f->Glyph(U'W', 40, false).advance, f->Glyph(U'i', 40, false).advance);
    // Both advances use size 40, so a wider W can only come from a different face.
    EXPECT_GT(f->Glyph(U'W', 40, true).advance, f->Glyph(U'W', 40, false).advance) << "bold is its own face";
}

TEST_F(TextTest, MissingFontIsLoggedAndTheDefaultStandsIn) {
    FontPtr f = Font::Get("NoSuchFont");
    EXPECT_TRUE(Logged("NoSuchFont"));
    EXPECT_TRUE(f->valid());
    EXPECT_EQ(f->path(false), Font::Default()->path(false));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vec2 rect;
    };
    const Case cases[] = {{"HELLO WORLD", {300, 60}},
                          {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", {400, 300}},
                          {"CORRECT!", {90, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, c.rect);
        t->SetResizeTextForBestFit(true);
        t->SetResizeTextMinSize(10);
        t->SetResizeTextMaxSize(120);
        const int chosen = t->appliedFontSize();
        // Staying strictly inside 10 and 120 shows that the rect decided the size, not one of the
        // limits.
        EXPECT_GT(chosen, 10);
        EXPECT_LT(chosen, 120);
        EXPECT_TRUE(t->layout().fits);
        // The expected count is the stripped text less its spaces: "HELLO WORLD" has 11
        // characters, so 10 glyphs.
        EXPECT_EQ(Chars(t->layout()).size(),
                  RichText::Strip(c.text).size() - std::count(c.text, c.text + std::strlen(c.text), ' '))
            << "nothing was cut off";
        // The same settings one size up, with best fit off so that the size is taken as given,
        // must not fit; that makes the chosen size the largest.
        TextSettings bigger = t->settings();
        bigger.bestFit = false;
        bigger.fontSize = chosen + 1;
        EXPECT_FALSE(TextGenerator::Generate(c.text, bigger, t->rectTransform()->rect()).fits);
    }
    // With room to spare the maximum wins, and in a rect too small for any allowed size the
    // minimum is kept although the text does not fit.
    Text* roomy = Label("HI", {1000, 1000});
    roomy->SetResizeTextForBestFit(true);
    roomy->SetResizeTextMaxSize(72);
    EXPECT_EQ(roomy->appliedFontSize(), 72);
    Text* cramped = Label("A LONG LINE OF TEXT", {20, 5});
    cramped->SetResizeTextForBestFit(true);
    cramped->SetResizeTextMinSize(18);
    EXPECT_EQ(cramped->appliedFontSize(), 18);
}

TEST_F(TextTest, WrapsAtSpacesAndAlignsEachLine) {
    Text* t = Label("one two three four five six", {260, 400}, 40);
    const TextLayout& left = t->layout();
    ASSERT_GE(left.lines.size(), 2u);
    for (const TextLine& line : left.lines) {
        EXPECT_LE(line.width, 260.f + 0.01f);
        // The left edge of a 260 wide rect centred on zero.
        EXPECT_NEAR(line.x, -130, 1e-3);
    }
    EXPECT_EQ(Chars(left), "onetwothreefourfivesix") << "no word is split";

    t->SetAlignment(TextAnchor::LowerRight);
    const TextLayout& right = t->layout();
    // Right-aligned lines start at different x values but all end at 130.
    for (const TextLine& line : right.lines) EXPECT_NEAR(line.x + line.width, 130, 1e-3);
    // The rect is 400 high, so its bottom edge is at -200.
    EXPECT_NEAR(right.bounds.yMin(), -200, 1.5f) << "the block sits on the bottom edge";

    t->SetAlignment(TextAnchor::MiddleCenter);
    const Rect b = t->layout().bounds;
    EXPECT_NEAR(b.center().y, 0, 1.f);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFitUnlessOverflowing) {
    // At size 40 only one of the three lines fits into a height of 60. The other two are dropped
    // and flagged as truncated until vertical overflow lets them through.
    Text* t = Label("one\ntwo\nthree", {300, 60}, 40);
    EXPECT_EQ(t->layout().lines.size(), 1u);
    EXPECT_TRUE(t->layout().truncated);
    t->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(t->layout().lines.size(), 3u);
}

TEST_F(TextTest, RichTextColourAndSizeTagsStyleTheirGlyphs) {
    Text* t = Label("<color=#FF000080>RE</color>D <size=20>s</size><b>B</b> <foo>", {1000, 200}, 40);
    t->SetColor(Color::White());
    const TextLayout& l = t->layout();
    EXPECT_EQ(Chars(l), "REDsB<foo>") << "an unknown tag is shown as written";
    // The shown text is "RED sB <foo>" without its first gap moved: three letters, a space, s, B,
    // a space and five characters of the unknown tag make 12 characters, of which 10 have glyphs.
    ASSERT_EQ(l.glyphs.size(), 10u);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(l.glyphs[0].color, Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(l.glyphs[2].color, Color::White());
    EXPECT_EQ(l.glyphs[3].fontSize, 20);
    EXPECT_EQ(l.glyphs[2].fontSize, 40);
    EXPECT_TRUE(l.glyphs[4].bold);
    EXPECT_EQ(t->characterCount(), 12);

    // With markup off the tags are plain characters. The text is ASCII, so its byte size equals
    // its character count.
    t->SetSupportRichText(false);
    EXPECT_EQ(t->characterCount(), static_cast<int>(t->text().size()));
}

TEST_F(TextTest, TypedTextShowsOnlyItsVisibleCharactersWithoutMovingThem) {
    Text* t = Label("HELLO BIG WORLD", {200, 400}, 40);
    // A copy of the full layout, taken before the limit changes, to compare positions with.
    const std::vector<TextGlyph> full = t->layout().glyphs;
    t->SetMaxVisibleCharacters(7);
    EXPECT_EQ(t->visibleCharacterCount(), 7);
    const TextLayout& typed = t->layout();
    EXPECT_EQ(Chars(typed), "HELLOB") << "the space counts as a character";
    // Equal origins mean the whole text is laid out before characters are hidden, so a word does
    // not jump to another line while it is being typed.
    for (std::size_t i = 0; i < typed.glyphs.size(); ++i) EXPECT_EQ(typed.glyphs[i].origin, full[i].origin);
    t->SetMaxVisibleCharacters(0);
    EXPECT_TRUE(t->layout().glyphs.empty());
    // Minus one lifts the limit, and all 15 characters show again.
    t->SetMaxVisibleCharacters(-1);
    EXPECT_EQ(t->visibleCharacterCount(), 15);
}

TEST_F(TextTest, TruncatingMarkupKeepsTagsAndClosesThem) {
    struct Case {
        const char* text;
        int count;
        const char* expected;
    };
    // The count covers shown characters only: 3 of "a <color=red>bcd</color> e" are a, the space
    // and b, after which the open tag is closed. A count beyond the end returns the text
    // unchanged.
    const Case cases[] = {
        {"plain text", 5, "plain"},
        {"a <color=red>bcd</color> e", 3, "a <color=red>b</color>"},
        {"<b><size=30>xy</size>z</b>", 2, "<b><size=30>xy</size></b>"},
        {"<color=red>ab</color>", 9, "<color=red>ab</color>"},
        {"x</color>y", 3, "x</"},  // a closing tag with nothing open is text
        {"", 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Truncate(c.text, c.count), c.expected) << c.text;
    EXPECT_EQ(RichText::VisibleLength("a <color=red>bcd</color> e"), 7);
}

TEST_F(TextTest, PreferredSizeDrivesAFitter) {
    Text* t = Label("Some words", {10, 10}, 30);
    // The rect starts only 10 wide, so without horizontal overflow the words would wrap and the
    // single-line check below would fail.
    t->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The fitter gets a frame to resize the rect before it is measured.
    runner->Step();
    const TextLayout& l = t->layout();
    ASSERT_EQ(l.lines.size(), 1u);
    EXPECT_NEAR(t->rectTransform()->rect().width, l.lines[0].width, 1e-3);
    EXPECT_NEAR(t->rectTransform()->rect().height, l.bounds.height, 1e-3);
    EXPECT_FALSE(l.truncated);
}

TEST_F(TextTest, WorldTextIsCentredOnItsObject) {
    auto* w = GameObject::Create("Tile")->AddComponent<WorldText>();
    w->SetText("A");
    w->SetCharacterSize(0.01f);
    const Rect b = w->localBounds();
    EXPECT_NEAR(b.center().x, 0, 0.01f);
    EXPECT_NEAR(b.center().y, 0, 0.01f);
    // No font size is set, so the height is that of size 64 scaled by the character size. Descent
    // is subtracted because it is negative below the baseline.
    EXPECT_NEAR(b.height, Font::Default()->Ascent(64, false) * 0.01f - Font::Default()->Descent(64, false) * 0.01f,
                1e-4);
    w->SetAnchor(TextAnchor::LowerLeft);
    EXPECT_NEAR(w->localBounds().xMin(), 0, 1e-4);
    EXPECT_NEAR(w->localBounds().yMin(), 0, 1e-4);
}

// Interface and world texts keep their sizes in the same range.
TEST_F(TextTest, InterfaceAndWorldTextsClampFontSizesAlike) {
    Text* label = Label("A", {100, 100});
    auto* world = GameObject::Create("Tile")->AddComponent<WorldText>();
    // Sizes are kept within 1 to 512: -5 and 0 become 1, and 9000 becomes 512.
    for (const auto& [asked, kept] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {64, 64}, {9000, 512}}) {
        label->SetFontSize(asked);
        world->SetFontSize(asked);
        EXPECT_EQ(label->fontSize(), kept) << asked;
        EXPECT_EQ(world->fontSize(), kept) << asked;
    }
    world->SetFontStyle(FontStyle::Italic);
    // Bold is added to the italic style already set and does not replace it.
    world->SetBold(true);
    EXPECT_EQ(world->fontStyle(), FontStyle::BoldAndItalic);
}

TEST_F(TextTest, MalformedUtf8NeverStallsLayout) {
    // The explicit length passes exactly five bytes. Each of the three malformed ones counts as
    // one character, after o and k.
    Text* t = Label(std::string("ok\xff\xfe\xc3", 5), {400, 100});
    EXPECT_EQ(t->characterCount(), 5);
    // The last character takes two bytes, and both must go.
    EXPECT_EQ(utf8::DropLast("caf\xc3\xa9"), "caf");
}

}  // namespace
