// PlovikKitUI: the consent popup (the question, accept, decline) on its own
// object that survives scene loads. The object is active exactly while the
// popup is open, so the start-up scene can wait on it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class PlovikKitUI : public engine::Component {
public:
    static constexpr const char* kObjectName = "[PlovikKitUI]";

    // The single popup, created (closed) on first use.
    static PlovikKitUI& Instance();
    static void ShowPopup();
    static bool isOpen();
    // The object the start-up scene waits on.
    static engine::GameObject* popupObject();
    // Raised with the player's answer: true for accept.
    static engine::Event<bool>& answered();

    // The buttons. Accept grants consent; decline leaves it not granted.
    void Accept();
    void Decline();

private:
    void Close(bool accepted);
};
