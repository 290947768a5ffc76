/*
 * Drives a toggle, a slider, a text field and a button through simulated pointer and key input,
 * then compares their state with what their listeners heard. Listeners append to local vectors, so
 * both the values and the number of notifications are checked. Screen() turns an offset from the
 * canvas centre into a pointer position. Input takes effect when the runner advances frames, which
 * is why injected text and bare pointer events are followed by Step.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

TEST_F(UITest, ToggleSetSilentlyTellsNoOneButATapDoes) {
    Image* box = ImageBox("Toggle", root, {0, 0}, {100, 100});
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* check = ImageBox("Checkmark", box->transform(), {0, 0}, {50, 50});
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(check->alphaMultiplier(), 0.f) << "the checkmark follows even a silent change";
    toggle->SetIsOn(false);  // no change, nothing to tell
    runner->Tap(Screen());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(check->alphaMultiplier(), 1.f);
    // A change made in code notifies just as the tap did, so heard holds true, then false; neither
    // the silent set nor the repeated false left an entry.
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    toggle->SetInteractable(false);
    runner->Tap(Screen());
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UITest, SliderFollowsThePointerAlongItsArea) {
    Image* bar = ImageBox("Slider", root, {0, 0}, {400, 40});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    RectTransform* fill = Box("Fill", bar->transform(), {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The bar spans -200 to 200, so x = 100 is 300 / 400 = 0.75 of the way: 7.5 on a range of 10,
    // rounded to 8. The fill's anchor follows the rounded value.
    runner->Tap(Screen({100, 0}));  // three quarters along
    EXPECT_EQ(slider->value(), 8.f);
    EXPECT_EQ(fill->anchorMax().x, 0.8f);
    runner->Drag(Screen({100, 0}), Screen({-300, 0}), 2);  // past the left end
    EXPECT_EQ(slider->value(), 0.f);
    slider->SetValueWithoutNotify(5);
    // The last entry is still the 0 from the drag, so the silent 5 was not reported.
    EXPECT_EQ(heard.back(), 0.f);
    slider->direction = Slider::Direction::RightToLeft;
    // Counted from the right end the same point is 0.25 along: 2.5, which rounds up to 3.
    runner->Tap(Screen({100, 0}));
    EXPECT_EQ(slider->value(), 3.f);
}

TEST_F(UITest, InputFieldTakesTypedTextWhileFocused) {
    Image* box = ImageBox("Field", root, {0, 0}, {400, 80});
    auto* field = box->gameObject()->AddComponent<InputField>();
    auto* label = Box("Text", box->transform(), {0, 0}, {380, 70})->gameObject()->AddComponent<Text>();
    auto* hint = Box("Placeholder", box->transform(), {0, 0}, {380, 70})->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    Input::InjectText("ignored");  // not focused yet
    runner->Step();
    runner->Tap(Screen());
    EXPECT_TRUE(field->isFocused());
    // Six characters in seven bytes, as the accented letter takes two. Five characters fit; a
    // limit on bytes would already have dropped the s.
    Input::InjectText("caf\xc3\xa9s!");
    runner->Step();
    EXPECT_EQ(field->text(), "caf\xc3\xa9s") << "the limit counts characters, not bytes";
    EXPECT_EQ(label->text(), field->text());
    EXPECT_FALSE(hint->enabled());
    runner->PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "caf\xc3\xa9");
    runner->PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"caf\xc3\xa9"}));

    runner->Tap(Screen());
    // The field reaches only 40 above its centre. Losing focus this way ends the edit too, even
    // though the text did not change.
    runner->Tap(Screen({0, 500}));  // elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UITest, SelectableTintsItsGraphicByState) {
    Image* img = ImageBox("Button", root, {0, 0}, {100, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    runner->PointerDown(Screen(), 0);
    runner->Step();
    EXPECT_EQ(img->tint(), button->colors.pressedColor);
    runner->PointerUp(Screen(), 0);
    runner->Step();
    EXPECT_EQ(img->tint(), button->colors.normalColor);
    // No pointer event follows; the step alone must bring the disabled look into the drawn colour.
    button->SetInteractable(false);
    runner->Step();
    EXPECT_EQ(img->DrawColor().a, button->colors.disabledColor.a);
}

}  // namespace
