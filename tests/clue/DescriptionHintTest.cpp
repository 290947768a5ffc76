/*
 * Checks a clue that splits a text at its commas into cards, builds them hidden and reveals them:
 * some at once, one more per due step, the rest in a final or quick reveal. SetUp registers a card
 * template and the clue kind, so Configure reaches the clue through the clue base; the record, the
 * pictures and the remote initial reveal are set before that call. A card counts as shown by the
 * alpha of its root group, read in the grid's child order. The waits between checks follow the
 * gaps between cards, so changing the clue's timing means changing them too.
 */
#include "clue/DescriptionHint.h"

#include <gtest/gtest.h>

#include "clue/DescriptionCard.h"
#include "clue/DescriptionMagnet.h"
#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/clue/ClueFixture.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::RectTransform;

class DescriptionHintTest : public clue_test::ClueTest {
protected:
    void SetUp() override {
        ClueTest::SetUp();
        // A card: group on the root, the body first, in it the picture, the entry and the magnet.
        engine::Templates::Register("Clue_Test_Card", [](GameObject& root) {
            root.AddComponent<RectTransform>()->SetSizeDelta({300, 180});
            root.AddComponent<CanvasGroup>();
            auto* body = RectTransform::Create("Body", root.transform());
            body->SetSizeDelta({300, 180});
            // The height a dropped card must come back to. Being other than 0, it shows that the
            // landing uses the layout's place.
            body->SetAnchoredPosition({0, 12});
            root.AddComponent<DescriptionCard>()->body = body;
            body->gameObject()->AddComponent<engine::Image>();
            auto* text = RectTransform::Create("Text", body)->gameObject()->AddComponent<engine::Text>();
            // Opaque in the template: the clue has to clear the alpha and leave the colour, which
            // the blue of 0.4 is later checked for.
            text->SetColor({0.2f, 0.1f, 0.4f, 1});
            auto* magnet = RectTransform::Create("Magnet", body);
            magnet->gameObject()->AddComponent<engine::Image>();
            magnet->gameObject()->AddComponent<DescriptionMagnet>();
        });
        pictures = {engine::Sprite::Create("A", std::make_shared<engine::Texture>("a", 4, 4)),
                    engine::Sprite::Create("B", std::make_shared<engine::Texture>("b", 4, 4))};
        // The wiring runs when the clue is built and reads pictures through the fixture, so a test
        // may change the list until it calls Configure.
        RegisterKind<DescriptionHint>(HintMode::Description, [this](DescriptionHint& hint) {
            hint.hintTemplate = engine::Template{"Clue_Test_Card"};
            hint.hintsGrid = RectTransform::Create("Grid", hint.transform());
            hint.descriptionSprites = pictures;
        });
        record.answer = "DOG";
        // Only the first comma is followed by a space, which shows whether entries are trimmed.
        record.text = "It barks, It wags its tail,It fetches sticks";
    }

    DescriptionHint* Configure() { return Create<DescriptionHint>(HintMode::Description, record); }
    static std::vector<CanvasGroup*> Cards(const DescriptionHint* hint) {
        std::vector<CanvasGroup*> out;
        for (int i = 0; i < hint->hintsGrid->childCount(); ++i)
            out.push_back(hint->hintsGrid->GetChild(i)->gameObject()->GetComponent<CanvasGroup>());
        return out;
    }
    // Tests compare these with exactly 0 and 1, which works because a card's group is switched to
    // full alpha and not faded in.
    static std::vector<float> Alphas(const DescriptionHint* hint) {
        std::vector<float> out;
        for (CanvasGroup* card : Cards(hint)) out.push_back(card->alpha());
        return out;
    }
    // Passes over switched-off objects; the spare-card test has to pass a flag to reach an
    // inactive text.
    static engine::Text* Label(CanvasGroup* card) { return card->gameObject()->GetComponentInChildren<engine::Text>(); }
    // Relies on the template adding the body as the root's first child; the cast is not checked.
    static RectTransform* Body(CanvasGroup* card) {
        return static_cast<RectTransform*>(card->transform()->GetChild(0));
    }

    std::vector<engine::SpritePtr> pictures;
    TextHintData record;
};

TEST_F(DescriptionHintTest, TheCardsAreBuiltHiddenInEntryOrderInUpperCase) {
    pictures.pop_back();  // fewer pictures than entries repeat them
    pictures.push_back(engine::Sprite::Create("B", std::make_shared<engine::Texture>("b", 4, 4)));
    DescriptionHint* hint = Configure();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Plays("modeDescriptionAppear"), 1);
    const auto cards = Cards(hint);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(Label(cards[0])->text(), "IT BARKS");
    EXPECT_EQ(Label(cards[1])->text(), " IT WAGS ITS TAIL");  // the space after the comma stays
    EXPECT_EQ(Label(cards[2])->text(), "IT FETCHES STICKS");
    for (CanvasGroup* card : cards) {
        EXPECT_FLOAT_EQ(card->alpha(), 0);
        EXPECT_FLOAT_EQ(Label(card)->color().a, 0);
        EXPECT_FLOAT_EQ(Label(card)->color().b, 0.4f);
    }
    // The body's image comes before the magnet's in the hierarchy, so the first one found is the
    // card's picture.
    auto picture = [](CanvasGroup* card) {
        return card->gameObject()->GetComponentInChildren<engine::Image>()->sprite();
    };
    // Entries take the pictures in turn: with two pictures, the third entry wraps round to the
    // first.
    EXPECT_EQ(picture(cards[0]), pictures[0]);
    EXPECT_EQ(picture(cards[1]), pictures[1]);
    EXPECT_EQ(picture(cards[2]), pictures[0]);
    // All three are still pending, even those due at once, because no frame has run since the clue
    // was built.
    EXPECT_EQ(hint->pendingCards.size(), 3u);

    EXPECT_EQ(DescriptionHint::Entries("one"), std::vector<std::string>{"one"});
    // Empty entries are kept, also before the first comma and after the last: four commas give
    // five entries.
    EXPECT_EQ(DescriptionHint::Entries(",a,,b,"), (std::vector<std::string>{"", "a", "", "b", ""}));
}

TEST_F(DescriptionHintTest, CardsBuiltWhileTheTopIsSwitchedOffShowTheirEntriesOnceItIsOn) {
    // The stage builds its clue before it switches the top of the screen on.
    engine::Templates::Register("Clue_Test_Card_Spare", [](GameObject& root) {
        engine::Templates::Instantiate(engine::Template{"Clue_Test_Card"}, root.transform(), false);
        root.transform()->GetChild(0)->gameObject()->SetActive(false);  // a switched-off spare comes first
        engine::Templates::Instantiate(engine::Template{"Clue_Test_Card"}, root.transform(), false);
    });
    // Switched off before Configure, so every card part is inactive in the hierarchy while it is
    // filled in. The clue must judge a part by its state within the card, or the texts would stay
    // empty.
    spot->gameObject()->SetActive(false);
    DescriptionHint* hint = Configure();
    ASSERT_NE(hint, nullptr);
    spot->gameObject()->SetActive(true);
    Seconds(0.7f);
    const auto cards = Cards(hint);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(Label(cards[0])->text(), "IT BARKS");
    EXPECT_FLOAT_EQ(Label(cards[0])->color().a, 1);
    EXPECT_EQ(cards[1]->gameObject()->GetComponentInChildren<engine::Image>()->sprite(), pictures[1]);
    auto* magnet = cards[0]->gameObject()->GetComponentInChildren<DescriptionMagnet>();
    EXPECT_EQ(static_cast<RectTransform*>(magnet->transform())->sizeDelta(), engine::Vec2(50, 50));

    // Only the card's own active parts count: a switched-off one is passed over.
    RegisterKind<DescriptionHint>(HintMode::Description, [this](DescriptionHint& spare) {
        spare.hintTemplate = engine::Template{"Clue_Test_Card_Spare"};
        spare.hintsGrid = RectTransform::Create("Grid", spare.transform());
        spare.descriptionSprites = pictures;
    });
    DescriptionHint* withSpare = Configure();
    GameObject* card = withSpare->hintsGrid->GetChild(0)->gameObject();
    EXPECT_EQ(card->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Text>(true)->text(), "");
    EXPECT_EQ(card->GetComponentInChildren<engine::Text>()->text(), "IT BARKS");
}

TEST_F(DescriptionHintTest, TheFirstCardsShowAtOnceAndOneMorePerStep) {
    DescriptionHint* hint = Configure();
    Seconds(0.05f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(Plays("modeDescriptionMagnetSnap"), 1);
    // The first two cards come about half a second apart: the second is still hidden at 0.45 s and
    // shown at 0.6 s.
    Seconds(0.4f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 0, 0}));
    Seconds(0.15f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 1, 0}));
    EXPECT_EQ(hint->pendingCards.size(), 1u);
    EXPECT_FLOAT_EQ(Label(Cards(hint)[1])->color().a, 1);

    // The card drops from far above to where its layout put it, tilted a little.
    CanvasGroup* second = Cards(hint)[1];
    EXPECT_GT(Body(second)->anchoredPosition().y, 500);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Body(second)->anchoredPosition().y, 12);
    // The angle may come back between 0 and 360, so a tilt of -5 degrees reads as 355; the check
    // below takes off 360 before comparing.
    const float tilt = engine::math::EulerAngles(Body(second)->localRotation()).z;
    EXPECT_LE(std::abs(tilt > 180 ? tilt - 360 : tilt), 5.5f + 1e-3f);
    auto* magnet =
        static_cast<RectTransform*>(second->gameObject()->GetComponentInChildren<DescriptionMagnet>()->transform());
    EXPECT_EQ(magnet->anchoredPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(magnet->sizeDelta(), engine::Vec2(50, 50));

    ChangeTurn(hint);  // not due yet
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 1, 0}));
    ChangeTurn(hint);
    Seconds(0.05f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 1, 1}));
    EXPECT_TRUE(hint->pendingCards.empty());
    for (int i = 0; i < 4; ++i) ChangeTurn(hint);  // more steps than cards are harmless
    // One snap per card: the surplus steps play nothing.
    EXPECT_EQ(Plays("modeDescriptionMagnetSnap"), 3);
}

TEST_F(DescriptionHintTest, TheRemoteInitialRevealSetsHowManyShowAtOnce) {
    RemoteConfig::OverrideForTests().description_mode_initial_reveal = 0;
    DescriptionHint* none = Configure();
    Seconds(2);
    EXPECT_EQ(Alphas(none), (std::vector<float>{0, 0, 0}));

    // More than the three cards there are. The extra count does no harm, and the cards still take
    // turns, at about 0, 0.5 and 1 s.
    RemoteConfig::OverrideForTests().description_mode_initial_reveal = 9;
    DescriptionHint* all = Configure();
    Seconds(0.05f);
    EXPECT_EQ(Alphas(all), (std::vector<float>{1, 0, 0}));
    Seconds(0.5f);
    EXPECT_EQ(Alphas(all), (std::vector<float>{1, 1, 0}));
    Seconds(0.5f);
    EXPECT_EQ(Alphas(all), (std::vector<float>{1, 1, 1}));
}

TEST_F(DescriptionHintTest, TheFinalRevealDropsTheRestATenthApartAndEndsWhenTheLastLands) {
    RemoteConfig::OverrideForTests().description_mode_initial_reveal = 0;
    // Four cards. The two turn changes below make one due step, which shows the first and leaves
    // three for the reveal.
    record.text = "a,b,c,d";
    DescriptionHint* hint = Configure();
    ChangeTurn(hint);
    ChangeTurn(hint);
    Seconds(0.05f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 0, 0, 0}));
    const float took = RunToEnd(hint->FinalReveal());
    // The pending cards start at 0, 0.1 and 0.2 s, and the last takes 0.55 s to land. The
    // tolerance is three of the 1/60 s frames RunToEnd counts in.
    EXPECT_NEAR(took, 0.2f + 0.55f, 0.05f);  // the third pending card starts at 0.2 s
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 1, 1, 1}));
    // The reveal does not empty the list, so after it pendingCards no longer tells which cards are
    // hidden.
    EXPECT_EQ(hint->pendingCards.size(), 3u);  // left listed
    EXPECT_FALSE(hint->IsRevealed);            // its own reveal, not the base's

    // With nothing pending it ends at once.
    RemoteConfig::OverrideForTests().description_mode_initial_reveal = 9;
    // A single entry, shown by the initial reveal, so nothing is pending when the final reveal
    // starts.
    record.text = "only";
    DescriptionHint* shown = Configure();
    Seconds(0.1f);
    engine::RoutineHandle reveal = host->StartCoroutine(shown->FinalReveal());
    // No frame is run in between: the routine has to finish inside StartCoroutine, without a first
    // wait.
    EXPECT_FALSE(reveal.IsRunning());
}

TEST_F(DescriptionHintTest, AQuickRevealShowsEveryPendingCard) {
    RemoteConfig::OverrideForTests().description_mode_initial_reveal = 0;
    DescriptionHint* hint = Configure();
    hint->QuickReveal();
    // Unlike the final reveal above, the quick one does set the base's flag.
    EXPECT_TRUE(hint->IsRevealed);
    Seconds(0.3f);
    EXPECT_EQ(Alphas(hint), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(hint->pendingCards.size(), 3u);
}

TEST_F(DescriptionHintTest, NoPicturesLeaveTheCardsBareWithAnErrorEach) {
    pictures.clear();
    DescriptionHint* hint = Configure();
    EXPECT_EQ(Cards(hint).size(), 3u);
    int errors = 0;
    // Each matching line adds one, so the count of three below means one error per card and not
    // one per clue.
    for (const auto& line : logLines()) errors += line.find("No elements in the list!") != std::string::npos;
    EXPECT_EQ(errors, 3);
    // A bare answer is no text record, so the clue has no entries to read and logs that instead.
    hint->ConfigureHint(Answer{});
    EXPECT_TRUE(Logged("was given no description"));
}

}  // namespace
