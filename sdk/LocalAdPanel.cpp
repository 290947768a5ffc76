/*
 * Builds a full-screen house advert and a banner strip out of plain UI objects, one of each at
 * most, held by a handle at file scope. The panel is built on first use and afterwards only shown
 * and hidden. Open stores the caller's callbacks and the countdown, Update runs the countdown
 * down, Refresh turns it into texts and button state, and Close or a newer Open ends it through
 * Finish. A stored onClosed_ is what marks an advert as pending, so whoever takes it out clears it
 * before calling it.
 */
#include "sdk/LocalAdPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// A handle that tests empty makes instance() build a new panel, so OnDestroy has to empty it when
// the panel goes.
engine::Ref<LocalAdPanel>& Panel() {
    static engine::Ref<LocalAdPanel> panel;
    return panel;
}
engine::Ref<LocalAdBanner>& Banner() {
    static engine::Ref<LocalAdBanner> banner;
    return banner;
}

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                           engine::Color fill) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(fill);
    return rt;
}

// Anchors at opposite corners with a zero size delta make the box follow its parent's size at any
// resolution.
engine::RectTransform* FullScreen(const std::string& name, engine::Transform* parent, engine::Color fill) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<engine::Image>()->SetColor(fill);
    return rt;
}

// Fills the parent with centred text. The text takes no raycasts; otherwise it would lie over the
// button it labels and catch the taps meant for it.
engine::Text* Label(engine::Transform* parent, const std::string& text, int size, engine::Color color) {
    engine::RectTransform* rt = engine::RectTransform::Create("Text", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

const engine::Color kStage{0.10f, 0.08f, 0.26f, 1};
const engine::Color kGold{1.f, 0.78f, 0.2f, 1};
const engine::Color kTile{0.98f, 0.96f, 0.9f, 1};
}  // namespace

// [SECTION] Advert panel

LocalAdPanel* LocalAdPanel::instance() {
    // The object is switched off before the component is added, so merely asking for the panel
    // does not open an advert: isOpen() reads that same active flag.
    if (!Panel()) {
        engine::Canvas* canvas = engine::Canvas::Create(kObjectName);
        canvas->sortingOrder = kSortingOrder;
        engine::GameObject* go = canvas->gameObject();
        engine::GameObject::DontDestroyOnLoad(go);
        go->SetActive(false);
        Panel() = go->AddComponent<LocalAdPanel>();
        Panel()->Build();
    }
    return Panel().get();
}

// If an earlier advert is still pending, its caller hears false first, whatever its countdown
// says, and only then are the new values stored. Refresh comes before SetActive so that the panel
// appears with the new texts and not those of the last advert.
void LocalAdPanel::Open(bool rewarded, float seconds, std::function<void(bool)> onClosed,
                        std::function<void()> onClicked) {
    LocalAdPanel* panel = instance();
    if (panel->onClosed_) panel->Finish(false);  // one advert at a time: the earlier one counts as closed
    panel->rewarded_ = rewarded;
    panel->remaining_ = seconds;
    panel->onClosed_ = std::move(onClosed);
    panel->onClicked_ = std::move(onClicked);
    panel->Refresh();
    panel->gameObject()->SetActive(true);
}

bool LocalAdPanel::isOpen() { return Panel() && Panel()->gameObject()->activeSelf(); }

void LocalAdPanel::Build() {
    engine::Transform* root = transform();
    // The backdrop covers the whole screen, so no tap reaches the game below.
    FullScreen("Backdrop", root, {0.02f, 0.02f, 0.06f, 0.92f});

    engine::RectTransform* card = Box("Advert", root, {0, 40}, {960, 1500}, kStage);
    advert_ = card->gameObject()->AddComponent<engine::Button>();
    // The click callback leaves the advert open and the countdown running; it can run again on a
    // further tap. Capturing this is fine because the button sits below the panel's own object.
    advert_->onClick.AddListener([this] {
        if (onClicked_) onClicked_();
    });
    engine::RectTransform* sponsor = Box("Sponsored", card, {0, 680}, {960, 90}, {0, 0, 0, 0.35f});
    Label(sponsor, "SPONSORED", 38, {1, 1, 1, 0.7f});

    // The game's name spelt in letter tiles, as on the show's board.
    const char* letters = "QUIZ";
    for (int i = 0; i < 4; ++i) {
        // The tiles stand at x = -300, -100, 100 and 300; at 170 wide they leave gaps of 30.
        engine::RectTransform* tile =
            Box("Tile", card, {-300.f + 200.f * static_cast<float>(i), 330}, {170, 200}, kTile);
        Label(tile, std::string(1, letters[i]), 130, kStage);
    }
    engine::RectTransform* title = engine::RectTransform::Create("Stage", card);
    title->SetSizeDelta({900, 240});
    title->SetAnchoredPosition({0, 100});
    Label(title, "STAGE", 130, kGold);
    engine::RectTransform* tagline = engine::RectTransform::Create("Tagline", card);
    tagline->SetSizeDelta({900, 260});
    tagline->SetAnchoredPosition({0, -130});
    Label(tagline, "Beat your rival to the hidden answer.\nPlay the quiz show tonight!", 50, engine::Color::White());
    engine::RectTransform* play = Box("PlayNow", card, {0, -460}, {520, 150}, {0.18f, 0.65f, 0.3f, 1});
    Label(play, "PLAY NOW", 64, engine::Color::White());

    engine::RectTransform* timer = engine::RectTransform::Create("Countdown", card);
    timer->SetSizeDelta({900, 90});
    timer->SetAnchoredPosition({0, -640});
    countdown_ = Label(timer, "", 42, {1, 1, 1, 0.85f});

    // A child of the root and not of the card, so that closing is not also a tap on the card's
    // advert button.
    engine::RectTransform* close = Box("Close", root, {400, 850}, {220, 110}, {0, 0, 0, 0.75f});
    closeLabel_ = Label(close, "CLOSE", 44, engine::Color::White());
    close_ = close->gameObject()->AddComponent<engine::Button>();
    close_->onClick.AddListener([this] { Close(); });
}

// Seconds are rounded up, so 2.1 left reads "3 s" and the text does not reach 0 while time
// remains. For a rewarded advert the button stays and changes from SKIP to CLOSE; for an
// interstitial it is hidden until the countdown is over.
void LocalAdPanel::Refresh() {
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (rewarded_) {
        countdown_->SetText(remaining_ > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned!");
        closeLabel_->SetText(remaining_ > 0 ? "SKIP" : "CLOSE");
        close_->gameObject()->SetActive(true);
    } else {
        countdown_->SetText(remaining_ > 0 ? "Close in " + std::to_string(seconds) + " s" : "");
        close_->gameObject()->SetActive(remaining_ <= 0);
    }
}

// Texts are rebuilt only when the rounded-up second changes: 2.98 to 2.96 keeps 3 and does
// nothing, 2.01 to 1.99 goes from 3 to 2 and refreshes. Once at or below zero the countdown rests.
void LocalAdPanel::Update() {
    if (remaining_ <= 0) return;
    const int before = static_cast<int>(std::ceil(remaining_));
    remaining_ -= engine::Time::unscaledDeltaTime();  // adverts play while the game is paused
    if (remaining_ <= 0 || static_cast<int>(std::ceil(remaining_)) != before) Refresh();
}

// Skipping a rewarded advert with 1.5 s left reports false; from zero on it reports true.
void LocalAdPanel::Close() { Finish(remaining_ <= 0); }

// The callback is moved out and the panel hidden before the call, so the callback may open the
// next advert at once without it being wiped or hidden here. Clearing onClosed_ also keeps
// OnDestroy from reporting a second time.
void LocalAdPanel::Finish(bool watchedToEnd) {
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    onClicked_ = nullptr;
    gameObject()->SetActive(false);
    if (onClosed) onClosed(watchedToEnd);
}

// The handle is emptied only if it still points at this panel, so a newer one is not lost.
void LocalAdPanel::OnDestroy() {
    if (onClosed_) {
        auto onClosed = std::move(onClosed_);
        onClosed_ = nullptr;
        onClosed(false);
    }
    if (Panel().get() == this) Panel().reset();
}

// [SECTION] Banner strip

void LocalAdBanner::Show() {
    if (!Banner()) {
        engine::Canvas* canvas = engine::Canvas::Create(kObjectName);
        canvas->sortingOrder = kSortingOrder;
        engine::GameObject::DontDestroyOnLoad(canvas->gameObject());
        Banner() = canvas->gameObject()->AddComponent<LocalAdBanner>();
        Banner()->Build();
    }
    Banner()->gameObject()->SetActive(true);
}

void LocalAdBanner::Hide() {
    if (Banner()) Banner()->gameObject()->SetActive(false);
}

bool LocalAdBanner::visible() { return Banner() && Banner()->gameObject()->activeSelf(); }

// The strip spans the full width and is kHeight high, growing up from the bottom edge.
void LocalAdBanner::Build() {
    engine::RectTransform* strip = engine::RectTransform::Create("Strip", transform());
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, kHeight});
    strip->SetAnchoredPosition({0, 0});
    strip->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::White());
    // The final size delta makes the inner box 20 smaller each way, 140 of the 160 in height, and
    // the white strip shows around it as a frame. The size given to Box is replaced once the
    // anchors stretch.
    engine::RectTransform* inner = Box("Advert", strip, {0, 0}, {0, -20}, kStage);
    inner->SetAnchors({0, 0}, {1, 1});
    inner->SetSizeDelta({-20, -20});
    Label(inner, "QUIZ STAGE  -  play the quiz show tonight!", 48, kGold);
}
