// PlovikKitUI: the consent popup (the question, accept, decline) on its own
// canvas above everything, on an object that survives scene loads. The
// object is active exactly while the popup is open, so the start-up scene
// can wait on it. The dimmed backdrop takes every tap meant for the game.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class PlovikKitUI : public engine::Component {
public:
    static constexpr const char* kObjectName = "[PlovikKitUI]";
    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kQuestion =
        "Quiz Stage is free thanks to adverts. May our advert partners use your device's advertising "
        "identifier to choose and measure the adverts you see?";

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

    engine::Button* acceptButton() const { return accept_; }
    engine::Button* declineButton() const { return decline_; }
    engine::RectTransform* card() const { return card_; }  // the question's card, holding both buttons

private:
    void Build();
    void Close(bool accepted);
    engine::RectTransform* card_ = nullptr;
    engine::Button* accept_ = nullptr;
    engine::Button* decline_ = nullptr;
};
