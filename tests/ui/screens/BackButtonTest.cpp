// The back key: the element enabled last gets it, once per press, and with
// nothing on the stack it does nothing.
#include <gtest/gtest.h>

#include "core/SaveData.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/ui/screens/ScreensFixture.h"
#include "ui/screens/BackButton.h"
#include "ui/screens/BackButtonHandler.h"
#include "ui/screens/UIPause.h"
#include "ui/screens/UISettings.h"

using engine::GameObject;
using engine::KeyCode;

namespace {

// One handler reads the key, and elements join its static stack as they are enabled, so the order
// in which a test makes them decides which one is on top.
class BackKeyTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        Make<BackButtonHandler>({}, true, "BackKey");
    }
    void Back() { runner->PressKey(KeyCode::Escape); }

    // An element whose back key presses its own counting button.
    BackButton* Element(const std::string& name, int& presses, bool closes = false, bool autofinish = true) {
        auto* back = Make<BackButton>(
            [&, closes, autofinish](BackButton& b) {
                auto* button = b.gameObject()->AddComponent<engine::Button>();
                // The counter is held by reference and changes long after Element has returned, so
                // the test's variable must live as long as the key can be pressed.
                button->onClick.AddPersistentListener([&presses, go = b.gameObject(), closes] {
                    ++presses;
                    // Switching the object off also takes the element off the stack, which hands
                    // the next press to the one below.
                    if (closes) go->SetActive(false);
                });
                b.buttonToCall = button;
                b.autofinish = autofinish;
            },
            true, name);
        return back;
    }
};

TEST_F(BackKeyTest, ThePanelOpenedLastClosesFirst) {
    int first = 0, second = 0;
    BackButton* a = Element("First", first, /*closes=*/true);
    BackButton* b = Element("Second", second, /*closes=*/true);
    Back();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    Back();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Back();  // nothing left: nothing happens
    EXPECT_EQ(first + second, 2);
    EXPECT_TRUE(BackButtonHandler::backStack().empty());
}

TEST_F(BackKeyTest, AutofinishTakesAButtonThatStaysOpenOffAfterOnePress) {
    int below = 0, top = 0;
    Element("Below", below);
    BackButton* stays = Element("Stays", top);
    Back();
    Back();
    EXPECT_EQ(top, 1);
    EXPECT_EQ(below, 1);
    // Reopening puts it back on top.
    stays->gameObject()->SetActive(false);
    // The object stayed active after its press, so it is switched off first: it is being enabled
    // that puts an element on the stack.
    stays->gameObject()->SetActive(true);
    Back();
    EXPECT_EQ(top, 2);
}

TEST_F(BackKeyTest, WithoutAutofinishTheSameButtonGetsEveryPress) {
    int presses = 0;
    Element("Sticky", presses, false, /*autofinish=*/false);
    // Nothing takes the element off after a press here, so it is still on top for the second one.
    Back();
    Back();
    EXPECT_EQ(presses, 2);
}

TEST_F(BackKeyTest, SceneListenersRunInsteadOfTheButtonAndStayOnTheStack) {
    int taps = 0, listened = 0;
    auto* back = Make<BackButton>([&](BackButton& b) {
        auto* button = b.gameObject()->AddComponent<engine::Button>();
        button->onClick.AddPersistentListener([&] { ++taps; });
        b.buttonToCall = button;
        // A listener on the action replaces the press of buttonToCall, which is why taps stays 0
        // although a button is set.
        b.action.AddPersistentListener([&] { ++listened; });
    });
    Back();
    Back();
    EXPECT_EQ(listened, 2);
    EXPECT_EQ(taps, 0);
    // The stack holds the addresses of the elements' actions, not the elements themselves.
    EXPECT_EQ(BackButtonHandler::backStack().back(), &back->action);
}

TEST_F(BackKeyTest, AnElementWithNothingToDoHoldsTheKeyWhileOnTop) {
    int below = 0;
    Element("Below", below);
    auto* idle = Make<BackButton>({}, true, "Idle");
    // With neither a button nor a listener the element still uses up the press. It isn't passed
    // down, and Below gets the key only once Idle is switched off.
    Back();
    EXPECT_EQ(below, 0);
    idle->gameObject()->SetActive(false);
    Back();
    EXPECT_EQ(below, 1);
}

TEST_F(BackKeyTest, AHiddenOrLockedButtonIsNotPressedButItsOwnFlagIsWhatCounts) {
    int presses = 0;
    engine::Button* button = nullptr;
    engine::GameObject* group = nullptr;
    Make<BackButton>([&](BackButton& b) {
        // The close button inside a group of the element.
        group = engine::RectTransform::Create("Group", b.transform())->gameObject();
        auto* rect = engine::RectTransform::Create("Close", group->transform());
        button = rect->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddPersistentListener([&] { ++presses; });
        b.buttonToCall = button;
        // Keeps the element on the stack through all the presses. Otherwise the first one would
        // remove it, and the later checks would hold without the button's state being looked at.
        b.autofinish = false;
    });
    group->SetActive(false);  // its parent is off, its own flag on: still pressed
    Back();
    EXPECT_EQ(presses, 1);

    group->SetActive(true);
    button->SetInteractable(false);
    Back();
    EXPECT_EQ(presses, 1);
    // Made interactable again so that the button's own inactive flag is the only thing left that
    // can hold back the last press.
    button->SetInteractable(true);
    button->gameObject()->SetActive(false);
    Back();
    EXPECT_EQ(presses, 1);
}

TEST_F(BackKeyTest, OnlyAPressInThisFrameCounts) {
    int presses = 0;
    // Autofinish is off, so a count of 1 comes from the key's press being seen once and not from
    // the element leaving the stack after it.
    Element("Close", presses, false, false);
    engine::Input::InjectKey(KeyCode::Escape, true);
    runner->RunFrames(10);  // held down
    engine::Input::InjectKey(KeyCode::Escape, false);
    runner->Step();
    EXPECT_EQ(presses, 1);
}

class ScreensBackKeyTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Compose();
        // Lets the composed panels start before a test opens them.
        runner->Step();
    }
};

TEST_F(ScreensBackKeyTest, SettingsOverThePauseCloseInTurnAndTheClockRunsAgain) {
    controller->Show(PanelType::Pause);
    controller->Show(PanelType::Settings);
    runner->PressKey(KeyCode::Escape);
    EXPECT_FALSE(screens.settings->gameObject()->activeSelf());
    EXPECT_TRUE(screens.pause->gameObject()->activeSelf());
    // Closing the settings must not restart the clock while the pause is still open beneath them;
    // only closing the pause brings the scale back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    runner->PressKey(KeyCode::Escape);
    EXPECT_FALSE(screens.pause->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The game under the panels never leaves on the back key.
    runner->PressKey(KeyCode::Escape);
    EXPECT_TRUE(BackButtonHandler::backStack().empty());
}

}  // namespace
