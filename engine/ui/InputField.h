// InputField: a one-line text the player types into. A tap focuses it;
// while focused, typed text is appended (up to the character limit),
// Backspace removes the last character and Return ends the edit, as does
// tapping elsewhere. The text component shows the text, the placeholder
// shows while it is empty.
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    EventList<const std::string&> onValueChanged;
    EventList<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    // In characters; 0 means no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int n);

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    std::string Limited(std::string t) const;
    void UpdateLabel();

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    bool focusedThisFrame_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine
