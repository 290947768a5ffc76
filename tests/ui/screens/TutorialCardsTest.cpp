// The explanation card of a new clue kind and the breaker card's control.
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/UITutorial.h"
#include "ui/screens/UITutorialControl.h"

namespace {

class TutorialCardTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        card = screens.tutorial;
        runner->Step();
    }
    // 0 is the card's place on the screen; minus its height is one full card below that.
    float Y() const { return card->rect->anchoredPosition().y; }
    bool Open() const { return card->gameObject()->activeSelf(); }
    UITutorial* card = nullptr;
};

TEST_F(TutorialCardTest, ANewKindsCardSlidesUpWithItsTutorialAndDownWhenConfirmed) {
    // A counter and not a flag, because the end of the test has to tell a second run of the
    // callback from the first.
    int confirmed = 0;
    card->Init(HintMode::Puzzle, [&] { ++confirmed; });
    ASSERT_TRUE(Open());
    EXPECT_EQ(card->explain->text(), "Pieces turn into place one by one.");
    const float height = card->rect->rect().height;
    EXPECT_FLOAT_EQ(Y(), -height);  // one card height below its place
    Seconds(0.1f);
    EXPECT_GT(Y(), -height);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Y(), 0.f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.f);

    TapOn(ButtonNamed(card, "Confirm"));
    // The callback runs with the tap itself, while the card is still open; the slide out follows
    // and takes up to 0.3 s.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Open());
    Seconds(0.3f);
    EXPECT_FALSE(Open());
    EXPECT_FLOAT_EQ(Y(), -height);

    // A second confirmation runs the callback again.
    card->OnConfirm();
    EXPECT_EQ(confirmed, 2);
}

TEST_F(TutorialCardTest, ConfirmingBeforeInitOnlySlidesTheCardOut) {
    // Activated by hand, so the card is open without Init and no callback was ever handed over.
    // Confirming must skip the callback and still slide the card out.
    card->gameObject()->SetActive(true);
    card->OnConfirm();
    Seconds(0.3f);
    EXPECT_FALSE(Open());
}

TEST_F(TutorialCardTest, AKindWithoutAnEntryKeepsTheCardsTextAndStillOpensIt) {
    // A recognisable text, so that keeping it can be told from clearing or replacing it.
    card->explain->SetText("scene text");
    bool confirmed = false;
    // The fixture's clue map holds only Puzzle and Unmask, so this kind has no explanation to
    // show.
    card->Init(HintMode::WhatsMissing, [&] { confirmed = true; });
    EXPECT_TRUE(Open());
    EXPECT_EQ(card->explain->text(), "scene text");
    EXPECT_TRUE(Logged("no entry for WhatsMissing"));
    card->OnConfirm();
    EXPECT_TRUE(confirmed);  // the stage is released all the same
}

class TutorialControlTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        control = screens.tutorialControl;
        breaker = control->breakerTutorial.get();
        runner->Step();
    }
    float Alpha() const { return breaker->GetComponent<engine::CanvasGroup>()->alpha(); }
    UITutorialControl* control = nullptr;
    engine::GameObject* breaker = nullptr;
};

TEST_F(TutorialControlTest, RegistersItselfUnlessALiveControlHoldsTheSlot) {
    EXPECT_EQ(GameRefs::tutorialControl.get(), control);
    // The first control is still alive, so this one must not take the slot from it.
    UITutorialControl* second = Make<UITutorialControl>();
    EXPECT_EQ(GameRefs::tutorialControl.get(), control);
    // Destroyed at once and not at the end of the frame, so the slot is free for the next control.
    // It goes to `third` although `second` has been there longer: a waiting control does not move
    // up.
    engine::GameObject::DestroyImmediate(control->gameObject());
    UITutorialControl* third = Make<UITutorialControl>();
    EXPECT_EQ(GameRefs::tutorialControl.get(), third);
    EXPECT_NE(second, third);
}

TEST_F(TutorialControlTest, TheBreakerCardShowsAndFadesOutOnTheFirstDrag) {
    control->ShowTutorial(HintMode::Breaker);
    EXPECT_TRUE(breaker->activeSelf());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);  // it fades itself in

    // What the breaker clue does on the first drag.
    GameCore::save->progress.breaker_tutorial_passed = true;
    control->HideTutorial();
    // The control forgets the card as soon as the fade starts, while the object itself stays
    // active until the fade ends.
    EXPECT_FALSE(control->shownTutorial);
    // After 0.2 s the fade is under way, with alpha strictly between 0 and 1; after 0.4 s it is
    // over and the card is off.
    Seconds(0.2f);
    EXPECT_TRUE(breaker->activeSelf());
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    Seconds(0.2f);
    EXPECT_FALSE(breaker->activeSelf());

    // The next breaker stage: the card comes back visible.
    control->ShowTutorial(HintMode::Breaker);
    Seconds(0.5f);
    EXPECT_TRUE(breaker->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
}

TEST_F(TutorialControlTest, AStageEndHidesTheCard) {
    control->ShowTutorial(HintMode::Breaker);
    // Nothing calls HideTutorial here; the control has to hear the event itself.
    GameEvents::onStageEnded.Invoke();
    Seconds(0.4f);
    EXPECT_FALSE(breaker->activeSelf());
    // A disabled control no longer listens.
    control->gameObject()->SetActive(false);
    // Going on and off once more would expose a subscription left behind by either switch-off.
    control->gameObject()->SetActive(true);
    control->ShowTutorial(HintMode::Breaker);
    control->gameObject()->SetActive(false);
    GameEvents::onStageEnded.Invoke();
    // Hiding clears shownTutorial, so its still being set shows that the event reached no handler.
    EXPECT_TRUE(control->shownTutorial);
}

TEST_F(TutorialControlTest, AKindWithoutACardIsLoggedAndChangesNothing) {
    control->ShowTutorial(HintMode::Breaker);
    // The failed request must leave the breaker card up, and shownTutorial must keep pointing to
    // it.
    control->ShowTutorial(HintMode::Question);
    EXPECT_TRUE(Logged("Tutorial not found"));
    EXPECT_EQ(control->shownTutorial.get(), breaker);
    EXPECT_TRUE(breaker->activeSelf());
}

TEST_F(TutorialControlTest, ACardWithoutACanvasGroupHidesAtOnceAndNoCardHidesNothing) {
    control->HideTutorial();  // nothing shown
    // With no group there is no alpha to fade, so the card must go in the same call; the check
    // below runs no frame first.
    engine::GameObject::DestroyImmediate(breaker->GetComponent<engine::CanvasGroup>());
    control->ShowTutorial(HintMode::Breaker);
    control->HideTutorial();
    EXPECT_FALSE(breaker->activeSelf());
}

}  // namespace
