/*
 * Builds the consent popup in code on first use and turns its two buttons into a single yes-or-no
 * event. Instance creates the canvas, the component and the widgets in a closed state and keeps
 * them in Slot; ShowPopup only activates the object. Both buttons end in Close, which hides the
 * popup and then raises answered.
 */
#include "sdk/PlovikKitUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/PlovikKit.h"
#include "sdk/SdkLog.h"
#include "sdk/Singleton.h"

using PlovikKitInternal::SdkLog;

namespace {
using Slot = PlovikKitInternal::Singleton<PlovikKitUI, engine::Ref>;
}  // namespace

PlovikKitUI& PlovikKitUI::Instance() {
    engine::Ref<PlovikKitUI>& ui = Slot::slot();
    if (!ui) {
        engine::Canvas* canvas = engine::Canvas::Create(kObjectName);
        canvas->sortingOrder = kSortingOrder;
        engine::GameObject* go = canvas->gameObject();
        engine::GameObject::DontDestroyOnLoad(go);
        // Deactivated before the widgets are built, so the popup stays closed until ShowPopup.
        go->SetActive(false);
        ui = go->AddComponent<PlovikKitUI>();
        ui->Build();
    }
    return *ui;
}

void PlovikKitUI::ShowPopup() {
    SdkLog::Log("PlovikKitUI ShowPopup");
    Instance().gameObject()->SetActive(true);
}

// Reads the slot directly instead of going through Instance, so asking does not create the popup;
// with none created yet the answer is false.
bool PlovikKitUI::isOpen() {
    PlovikKitUI* ui = Slot::slot().get();
    return ui && ui->gameObject()->activeSelf();
}

namespace {
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::Text* Label(engine::Transform* parent, const std::string& text, int size, engine::Color color) {
    engine::RectTransform* rt = engine::RectTransform::Create("Text", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // The anchors span the parent, so the size is relative to it: on a 340 by 130 button the text
    // area is 300 by 90.
    rt->SetSizeDelta({-40, -40});
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers most of its button; as a raycast target it could take the taps meant for
    // the button beneath.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                           engine::Vec2 position, engine::Color fill) {
    engine::RectTransform* rt = Box(name, parent, position, {340, 130});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(fill);
    Label(rt, caption, 48, engine::Color::White());
    return rt->gameObject()->AddComponent<engine::Button>();
}
}  // namespace

void PlovikKitUI::Build() {
    engine::Transform* root = transform();
    // Full-screen backdrop: dims the game and swallows its taps.
    engine::RectTransform* backdrop = engine::RectTransform::Create("Backdrop", root);
    backdrop->SetAnchors({0, 0}, {1, 1});
    // Zero here means exactly the parent's size, since the anchors span it.
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.7f});

    engine::RectTransform* panel = Box("Panel", root, {0, 0}, {900, 760});
    card_ = panel;
    panel->gameObject()->AddComponent<engine::Image>()->SetColor({0.13f, 0.12f, 0.28f, 1});
    engine::RectTransform* question = Box("Question", panel, {0, 120}, {860, 460});
    Label(question, kQuestion, 46, engine::Color::White());

    // The buttons are 340 wide with centres 380 apart, which leaves a gap of 40 between them.
    accept_ = MakeButton(panel, "Accept", "ACCEPT", {190, -250}, {0.18f, 0.65f, 0.3f, 1});
    decline_ = MakeButton(panel, "Decline", "DECLINE", {-190, -250}, {0.45f, 0.45f, 0.5f, 1});
    accept_->onClick.AddListener([this] { Accept(); });
    decline_->onClick.AddListener([this] { Decline(); });
}

// Goes through Instance, so a caller gets an object to wait on even before the popup was ever
// shown; it is then inactive.
engine::GameObject* PlovikKitUI::popupObject() { return Instance().gameObject(); }

// The event belongs to the class and not to the popup, so listeners can be added before the popup
// exists.
engine::Event<bool>& PlovikKitUI::answered() {
    static engine::Event<bool> event;
    return event;
}

// Consent is granted before Close raises the event, so listeners already run with the grant made.
void PlovikKitUI::Accept() {
    PlovikKit::grantGdprConsent();
    Close(true);
}

// Makes no consent call at all; the answer is only passed on to the listeners.
void PlovikKitUI::Decline() { Close(false); }

// Hidden first, so listeners find isOpen false, and one that calls ShowPopup again does not have
// its popup closed afterwards.
void PlovikKitUI::Close(bool accepted) {
    gameObject()->SetActive(false);
    answered().Invoke(accepted);
}
