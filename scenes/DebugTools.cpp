/*
 * Builds the debug overlay: a canvas of its own with a small corner button, a hidden menu card and
 * the Debugger that opens and closes it. The menu's rows are not made here; five row templates are
 * registered by name and handed to DebugUI, along with the list that holds the rows. Each row but
 * the inline one carries a DebugRow that points to its parts, so code filling a row need not
 * search the tree. The debug button and the close button share one toggle, and the back key goes
 * through the close button.
 */
#include "scenes/DebugTools.h"

#include <string>

#include "debug/DebugRow.h"
#include "debug/DebugUI.h"
#include "debug/Debugger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/ButtonScale.h"
#include "ui/Look.h"
#include "ui/screens/BackButton.h"

namespace scenes {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Also the width of the menu's list, and the measure for the half-width toggles; the fixed offsets
// in the slider row are laid out for it too.
constexpr float kRowWidth = 900;
constexpr float kRowHeight = 72;
constexpr int kDebugCanvasOrder = 100;  // over every screen, panel and card of the game canvas

// Sets no anchors, so the rect keeps those that Create gives it; the debug button and the menu set
// their own.
RectTransform* Box(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Takes no taps, which leaves them to the row or button it lies on. The font size is the small
// one; callers wanting another set it on the returned text.
engine::Text* Label(Transform* parent, const std::string& text, Vec2 position, Vec2 size, engine::Color colour,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* label = Box("Label", parent, position, size)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(look::type::kSmall);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetAlignment(align);
    label->SetColor(colour);
    label->SetRaycastTarget(false);
    return label;
}

// Gives a template's root its rect and size. It runs first in each builder, because the row's
// parts need that rect as their parent or sit on the same object.
RectTransform* Row(engine::GameObject& root, float width = kRowWidth) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({width, kRowHeight});
    return rect;
}

void RegisterRowTemplates() {
    engine::Templates::Register("Debug_Button", [](engine::GameObject& root) {
        auto* rect = Row(root);
        // The visible face is a child of its own, kept apart from the root's clear image, so its
        // colour can be changed without touching the one that takes the taps.
        auto* bg = Box("Background", rect, {0, 0}, {kRowWidth, kRowHeight});
        auto* parts = root.AddComponent<DebugRow>();
        parts->background = bg->gameObject()->AddComponent<engine::Image>();
        root.AddComponent<engine::Button>();
        root.AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));  // takes the row's taps
        parts->label = Label(rect, "", {0, 0}, {kRowWidth, kRowHeight}, look::kInk);
    });
    engine::Templates::Register("Debug_Toggle", [](engine::GameObject& root) {
        // Half a row less half the gap: 450 - 6 = 444, so two toggles and the inline row's spacing
        // of 12 make exactly 900.
        const float width = kRowWidth / 2 - 6;
        auto* rect = Row(root, width);
        root.AddComponent<engine::Image>()->SetColor(look::kRow);
        // The centre is at -222 + 44 = -178, which leaves 18 between the box and the row's left
        // edge.
        auto* box = Box("Box", rect, {-width / 2 + 44, 0}, {52, 52});
        box->gameObject()->AddComponent<engine::Image>()->SetColor(look::kStudioDark);
        auto* check = Box("Checkmark", box, {0, 0}, {36, 36})->gameObject()->AddComponent<engine::Image>();
        check->SetColor(look::kGreen);
        check->SetRaycastTarget(false);
        auto* toggle = root.AddComponent<engine::Toggle>();
        // The check mark is the toggle's graphic, the part that shows whether it is on; the dark
        // box stays as it is.
        toggle->SetGraphic(check);
        root.AddComponent<DebugRow>()->label =
            Label(rect, "", {40, 0}, {width - 110, kRowHeight}, look::kWhite, engine::TextAnchor::MiddleLeft);
    });
    engine::Templates::Register("Debug_Slider", [](engine::GameObject& root) {
        auto* rect = Row(root);
        root.AddComponent<engine::Image>()->SetColor(look::kRow);
        auto* parts = root.AddComponent<DebugRow>();
        // Three columns within -450 to 450: label from -440 to -160, track from -150 to 270, value
        // from 280 to 440. Widening one means moving the others.
        parts->label = Label(rect, "", {-300, 0}, {280, kRowHeight}, look::kWhite);
        parts->value = Label(rect, "", {360, 0}, {160, kRowHeight}, look::kWhite);
        // Label names each object "Label"; the new name tells the two texts of this row apart.
        parts->value->gameObject()->SetName("Value");
        auto* track = Box("Track", rect, {60, 0}, {420, 24});
        track->gameObject()->AddComponent<engine::Image>()->SetColor(look::kStudioDark);
        auto* handle = Box("Handle", track, {0, 0}, {40, 56});
        handle->gameObject()->AddComponent<engine::Image>()->SetColor(look::kGold);
        // The Slider sits on the track, not on the row, so the handle is its child and moves
        // within the track's 420 units.
        track->gameObject()->AddComponent<engine::Slider>()->SetHandleRect(handle);
    });
    engine::Templates::Register("Debug_Inline", [](engine::GameObject& root) {
        Row(root);
        auto* row = root.AddComponent<engine::HorizontalLayoutGroup>();
        // Matches the 6 units that each toggle gives up; change both together.
        row->SetSpacing(12);
        // With control and expansion off, the children keep the sizes their own templates gave
        // them.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
    });
    engine::Templates::Register("Debug_LeftRight", [](engine::GameObject& root) {
        auto* rect = Row(root);
        root.AddComponent<engine::Image>()->SetColor(look::kRow);
        auto* parts = root.AddComponent<DebugRow>();
        parts->label = Label(rect, "", {0, 0}, {kRowWidth - 260, kRowHeight}, look::kWhite);
        for (const char* side : {"Left", "Right"}) {
            // Compared as std::string, because == on two char pointers would compare addresses and
            // not the text.
            const bool isLeft = std::string(side) == "Left";
            // The buttons stand at -390 and 390, 5 units from the row's ends; the label between
            // them is 640 wide and stops 15 units short of each.
            auto* b = Box(side, rect, {isLeft ? -kRowWidth / 2 + 60 : kRowWidth / 2 - 60, 0}, {110, kRowHeight - 8});
            b->gameObject()->AddComponent<engine::Image>();
            (isLeft ? parts->left : parts->right) = b->gameObject()->AddComponent<engine::Button>();
            Label(b, isLeft ? "<" : ">", {0, 0}, {110, kRowHeight}, look::kInk)->SetFontSize(look::type::kBody);
        }
    });
}

}  // namespace

Debugger* BuildDebugTools(const DebugToolsOptions& options) {
    // Comes first, so the names given to DebugUI below are already registered.
    RegisterRowTemplates();
    auto* canvas = engine::Canvas::Create("DebugCanvas");
    canvas->sortingOrder = kDebugCanvasOrder;
    Transform* root = canvas->transform();

    // On an object of its own, outside the menu, so hiding the menu does not switch off the
    // Debugger that has to open it again.
    auto* debugger = engine::GameObject::Create("Debugger")->AddComponent<Debugger>();
    debugger->debugEnabled = engine::Settings::Flag("debug");
    debugger->BindDefaultKeys();
    debugger->fpsCounter = options.fpsCounter;
    // The listeners are called long after this function has returned, so they copy a Ref and check
    // it on each press instead of keeping a reference to a local.
    engine::Ref<Debugger> self = debugger;
    auto toggleMenu = [self] {
        if (Debugger* d = self.get()) d->ToggleMenu();
    };

    // The debug button, small, in the bottom-left corner: clear of the game's corner buttons
    // and beside (not over) the letter board's first key.
    const Vec2 buttonSize{150, 58};
    auto* button = Box("DebugButton", root, {0, 0}, buttonSize);
    // Anchors and pivot all sit at the lower left corner, so the position is that of the button's
    // own corner: it covers 6 to 156 across and 6 to 64 up.
    button->SetAnchors({0, 0}, {0, 0});
    button->SetPivot({0, 0});
    button->SetAnchoredPosition({6, 6});
    look::PaintFace(button, look::kPink);
    button->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentListener(toggleMenu);
    button->gameObject()->AddComponent<ButtonScale>();
    Label(button, "DEBUG", {0, 0}, buttonSize, look::kWhite)->SetFontSize(30);
    button->gameObject()->SetActive(false);  // until Start knows whether debugging is enabled
    debugger->debugButton = button->gameObject();

    // The menu: a dim cover that takes every tap, a card with the rows and a close button.
    auto* menu = RectTransform::Create("DebugMenu", root);
    menu->SetAnchors({0, 0}, {1, 1});
    menu->SetSizeDelta({0, 0});
    menu->gameObject()->AddComponent<engine::Image>()->SetColor(look::kDim);
    // Inside the card the list runs from -780 to 860 and the close button from -875 to -785, so 5
    // units part them.
    auto* card = Box("Card", menu, {0, 30}, {980, 1800});
    look::PaintFace(card, look::kCard);
    auto* list = Box("Items", card, {0, 40}, {kRowWidth, 1640});
    // Rows of 72 with gaps of 6 need 21 x 72 + 20 x 6 = 1632 units, so 21 of them fit into the
    // list's 1640; a 22nd would not.
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(6);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    auto* close = Box("Close", card, {0, -830}, {400, 90});
    look::PaintFace(close, look::kGold);
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    // The same toggle as the debug button. It closes the menu because this button can be seen only
    // while the menu is open.
    closeButton->onClick.AddPersistentListener(toggleMenu);
    // While the menu is open the back key closes it, and nothing of the game under it.
    menu->gameObject()->AddComponent<BackButton>()->buttonToCall = closeButton;
    close->gameObject()->AddComponent<ButtonScale>();
    Label(close, "CLOSE", {0, 0}, {400, 90}, look::kInk);
    menu->gameObject()->SetActive(false);
    // Added while the menu is inactive, and given its templates and list before anyone can open
    // it.
    auto* ui = menu->gameObject()->AddComponent<DebugUI>();
    // These names must match the ones in RegisterRowTemplates exactly.
    ui->toggleTemplate = engine::Template{"Debug_Toggle"};
    ui->sliderTemplate = engine::Template{"Debug_Slider"};
    ui->buttonTemplate = engine::Template{"Debug_Button"};
    ui->inlinePanelTemplate = engine::Template{"Debug_Inline"};
    ui->leftRightButtonTemplate = engine::Template{"Debug_LeftRight"};
    ui->itemList = list;
    debugger->debugUI = menu->gameObject();
    return debugger;
}

}  // namespace scenes
