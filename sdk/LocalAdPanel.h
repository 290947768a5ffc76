// LocalAdPanel: the full-screen house advert of the local advert network, on
// its own canvas above the game (below only the consent popup), taking every
// tap while it is open. A countdown runs in real time; an interstitial's
// close button appears when it ends, a rewarded advert's close button is
// there from the start but the reward is earned only when the countdown has
// run out. Tapping the advert itself counts as a click. The panel survives
// scene loads; should it be destroyed while open, it reports the advert
// closed (not watched to the end), so its caller always hears back.
// While it is open the game's clock stands still, as a phone's would with
// the app behind a full-screen advert; the countdown runs on real time.
// LocalAdBanner: the banner strip along the bottom of the screen.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LocalAdPanel : public engine::Component {
public:
    static constexpr const char* kObjectName = "[LocalAdPanel]";
    static constexpr int kSortingOrder = 29000;  // above the game, below the consent popup

    // onClosed(watched to the end) runs once when the advert closes.
    static void Open(bool rewarded, float seconds, std::function<void(bool)> onClosed, std::function<void()> onClicked);
    static bool isOpen();
    static LocalAdPanel* instance();

    void Update() override;
    void OnEnable() override { clockHold_.Engage(); }
    void OnDisable() override { clockHold_.Release(); }
    void OnDestroy() override;
    // The close button's action.
    void Close();
    float remaining() const { return remaining_; }
    engine::Button* closeButton() const { return close_; }
    engine::Button* advertButton() const { return advert_; }

private:
    void Build();
    void Refresh();
    void Finish(bool watchedToEnd);

    bool rewarded_ = false;
    float remaining_ = 0;
    std::function<void(bool)> onClosed_;
    std::function<void()> onClicked_;
    engine::Button* close_ = nullptr;
    engine::Button* advert_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Text* closeLabel_ = nullptr;
    engine::TimeHold clockHold_;
};

class LocalAdBanner : public engine::Component {
public:
    static constexpr const char* kObjectName = "[LocalAdBanner]";
    static constexpr int kSortingOrder = 28000;
    static constexpr float kHeight = 160;  // reference pixels of the 1080 x 1920 canvas

    static void Show();
    static void Hide();
    static bool visible();

private:
    void Build();
};
