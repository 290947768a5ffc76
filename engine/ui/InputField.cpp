/*
 * Keeps the text, its label and the focus state in step. Both setters, a new limit and typed keys
 * end in Set, which trims the text, refreshes the label and notifies only if the text changed.
 * Clicking or selecting starts an edit; DeactivateInputField ends it and fires onEndEdit, so
 * Update ignores input outside that span.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string t) const {
    if (limit_ <= 0) return t;
    std::string out;
    std::size_t i = 0;
    // Counts code points, not bytes, so none is cut in half: with a limit of 2, "héy" becomes
    // "hé", which is three bytes.
    for (int n = 0; n < limit_ && i < t.size(); ++n) utf8::Append(out, utf8::Next(t, i));
    return out;
}

void InputField::SetText(std::string t) { Set(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }

void InputField::Set(std::string t, bool notify) {
    t = Limited(std::move(t));
    if (t == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(t);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Trims text that is already too long; listeners hear of it only if something was cut.
    Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    focusedThisFrame_ = true;  // the keys of the frame that focused it are not for it
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls back in returns at once and onEndEdit
    // fires once per edit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (EventSystem::currentSelectedGameObject() != gameObject()) EventSystem::SetSelectedGameObject(gameObject());
    // Also focuses a field that is still selected but whose edit has ended; does nothing if
    // selecting already focused it.
    ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (focusedThisFrame_) {
        focusedThisFrame_ = false;
        return;
    }
    std::string t = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) t = utf8::DropLast(t);
    bool submit = Input::GetKeyDown(KeyCode::Return);
    const std::string& typed = Input::inputString();
    for (std::size_t i = 0; i < typed.size();) {
        const char32_t c = utf8::Next(typed, i);
        if (c == U'\n' || c == U'\r')
            submit = true;
        else if (c == U'\b')
            t = utf8::DropLast(t);
        else if (c >= 32 && c != 127)
            utf8::Append(t, c);
    }
    // Commits the frame's keys as one change, before the submit, so onEndEdit receives the final
    // text.
    Set(std::move(t), true);
    if (submit) {
        DeactivateInputField();
        if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
