// [SECTION] Building blocks
// [SECTION] Menu and HUD
// [SECTION] Tutorial cards
// [SECTION] Rewarded-advert button
// [SECTION] Level-end panels
// [SECTION] Rate, pause and settings
// [SECTION] Composition
#include "scenes/GameplayScreens.h"

#include <functional>
#include <string>

#include "clue/BreakerHandMove.h"
#include "core/GameRefs.h"
#include "core/PanelType.h"
#include "core/UISlicedProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/UIGameplay.h"
#include "match/UIGenderButton.h"
#include "match/UIGenderSelection.h"
#include "scenes/RewardArt.h"
#include "scenes/SceneKit.h"
#include "ui/ButtonScale.h"
#include "ui/Spinner.h"
#include "ui/UIController.h"
#include "ui/UIFadeAnim.h"
#include "ui/YoYoButton.h"
#include "ui/Look.h"
#include "ui/UILayer.h"
#include "ui/screens/BackButton.h"
#include "ui/screens/BackButtonHandler.h"
#include "ui/screens/ButtonTimer.h"
#include "ui/screens/UILevelCompleted.h"
#include "ui/screens/UILevelFailed.h"
#include "ui/screens/UIMenu.h"
#include "ui/screens/UIPause.h"
#include "ui/screens/UIRate.h"
#include "ui/screens/UISettings.h"
#include "ui/screens/UISwitchLooks.h"
#include "ui/screens/UITutorial.h"
#include "ui/screens/UITutorialControl.h"
#include "ui/screens/UIUnlockedMode.h"
#include "ui/screens/WatchAdButton.h"

namespace scenes {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using namespace kit;

// ---------------------------------------------------------------------------
// [SECTION] Building blocks
// ---------------------------------------------------------------------------

namespace palette = look;  // the game's one palette
namespace type = look::type;

// The look follows the button's role: kPrimary marks the main way on, kSecondary the other choices
// and the corner buttons, and kDanger is kept for quitting a level.
constexpr kit::ButtonLook kPrimary{palette::kGold, palette::kInk};
constexpr kit::ButtonLook kSecondary{palette::kViolet, palette::kWhite};
constexpr kit::ButtonLook kDanger{palette::kRed, palette::kWhite};

// The back key presses this button while its object is enabled.
void BackPresses(engine::Button* button) { button->gameObject()->AddComponent<BackButton>()->buttonToCall = button; }

// A call on a scene component that is skipped once the component is gone.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    // The lambda keeps the Ref, not the raw pointer, because a button can outlive the component it
    // calls. T is deduced from both arguments and must agree, so a method inherited from UIPanel
    // needs the type spelled out, as in Call<UIPanel>(panel, &UIPanel::Hide).
    engine::Ref<T> ref = target;
    return [ref, method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

// What MakePanel hands back besides the component. The root is the full-screen backdrop that
// carries the panel component and is switched on and off; the card is the parent for the panel's
// own content. Callers pass it in empty, and both pointers are filled before MakePanel returns.
struct PanelParts {
    RectTransform* root;
    RectTransform* card;
};

// A closed panel of `kind`: a dimmed backdrop that takes the taps meant for
// the game under it, and a centred card with a title.
template <class P>
P* MakePanel(const std::string& name, Transform* parent, PanelType kind, float cardHeight, const std::string& title,
             PanelParts& parts, Color titleColor = palette::kGold) {
    parts.root = Stretched(name, parent);
    UILayer::Set(parts.root->gameObject(), UILayer::Order::Panel);
    Paint(parts.root, palette::kDim);
    parts.card = Box("Card", parts.root, {0, 0}, {920, cardHeight});
    look::PaintFace(parts.card, palette::kCard);
    // Positions count from the card's centre, so cardHeight / 2 - 130 keeps the title 130 units
    // below the top edge whatever the height: y = 420 on a card of 1100, y = 520 on one of 1300.
    // An empty title makes no label at all; the level-completed panel uses that to place a
    // headline it can keep a pointer to.
    if (!title.empty())
        Fitting(Label("Title", parts.card, title, type::kTitle, {0, cardHeight / 2 - 130}, {860, 160}, titleColor), 56);
    auto* panel = parts.root->gameObject()->AddComponent<P>();
    panel->type = kind;
    // The panel is already inactive when its builder adds buttons and labels to the card, so a
    // later search through its children has to include inactive objects.
    parts.root->gameObject()->SetActive(false);
    return panel;
}

// ---------------------------------------------------------------------------
// [SECTION] Menu and HUD
// ---------------------------------------------------------------------------

UIMenu* BuildMenu(Transform* parent) {
    auto* root = Stretched("Menu", parent);
    auto* menu = root->gameObject()->AddComponent<UIMenu>();

    // Anchored to the top edge with its pivot there: y = its height is just above the screen.
    auto* top = RectTransform::Create("Top", root);
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    // The anchors span the parent's full width, and on a stretched axis the size is added to that
    // span: 0 means exactly as wide as the screen. Only the 600 is a plain size, because both
    // anchors share the same y.
    top->SetSizeDelta({0, 600});
    // The card colour is taken apart only to give it an alpha of 0.92. The false keeps the strip
    // from taking taps.
    Paint(top, {palette::kCard.r, palette::kCard.g, palette::kCard.b, 0.92f}, false);
    // Below the corner buttons of the HUD.
    Label("Title", top, "QUIZ STAGE", type::kDisplay, {0, -20}, {1000, 170}, palette::kGold);
    menu->level = Label("Level", top, "LEVEL 1", type::kHeading, {0, -170}, {1000, 130});
    menu->top = top;

    auto* bottom = RectTransform::Create("Bottom", root);
    bottom->SetAnchors({0.5f, 0}, {0.5f, 0});
    bottom->SetPivot({0.5f, 0});
    // With anchor and pivot both on the bottom edge, y is the gap under the holder: it covers 180
    // to 400 above the edge. The holder is 220 high, so it would be fully out of sight at y =
    // -220.
    bottom->SetAnchoredPosition({0, 180});
    bottom->SetSizeDelta({720, 220});
    // No action is given here because the menu does not know the level start. BuildHud adds the
    // listener through menu->btn, so the pointer must be set before BuildHud runs.
    menu->btn = MakeButton("Play", bottom, "PLAY", {0, 0}, kPrimary, nullptr, {720, 220});
    menu->bottom = bottom;

    root->gameObject()->SetActive(false);
    return menu;
}

// One anchor serves as both anchor and pivot, so the button's own corner is what sits at the
// margin. The x offset turns inwards by side: {0, 1} gives {+margin, -margin} and {1, 1} gives
// {-margin, -margin}. The y offset is negative in both cases, so the function suits top corners
// only.
engine::Button* CornerButton(const std::string& name, Transform* parent, look::Icon icon, Vec2 anchor,
                             std::function<void()> onTap) {
    auto* button =
        MakeButton(name, parent, "", {0, 0}, kSecondary, std::move(onTap), {look::kCornerButton, look::kCornerButton});
    look::AddIcon(button->transform(), icon, 80, {0, 4});
    auto* rect = static_cast<RectTransform*>(button->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition({anchor.x > 0.5f ? -look::kCornerMargin : look::kCornerMargin, -look::kCornerMargin});
    return button;
}

// The in-level display's corner buttons over the studio, and the menu's PLAY
// bound to its level start.
void BuildHud(Transform* parent, UIMenu* menu, UIGameplay* hud, GameplayScreens& out) {
    // Needs a finished menu and a live in-level display: it reads menu->btn and ties the two
    // together in both directions, PLAY calling the display and the display holding the menu. The
    // corner buttons are returned through out, since the scene passes the pause button on to the
    // letter-guessing stage.
    auto* root = Stretched("Hud", parent);
    UILayer::Set(root->gameObject(), UILayer::Order::Hud);
    out.pauseButton = CornerButton("Pause", root, look::Icon::Pause, {0, 1}, Call(hud, &UIGameplay::OnPause));
    out.settingsButton =
        CornerButton("Settings", root, look::Icon::Settings, {1, 1}, Call(hud, &UIGameplay::OnSettings));
    menu->btn->onClick.AddPersistentListener(Call(hud, &UIGameplay::StartGame));
    hud->uiMenu = menu;
}

// ---------------------------------------------------------------------------
// [SECTION] Tutorial cards
// ---------------------------------------------------------------------------

UITutorial* BuildTutorialCard(Transform* parent) {
    // At the bottom edge: it slides up from one card height below the screen.
    auto* rect = RectTransform::Create("Tutorial", parent);
    UILayer::Set(rect->gameObject(), UILayer::Order::Card);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({1000, 660});
    // Scaling works about the pivot, which is the middle of the bottom edge, so the card shrinks
    // towards that edge and stays seated on it. The 1000 by 660 card covers 900 by 594, and its
    // label and button shrink with it.
    rect->SetLocalScale(engine::Vec3(0.9f));
    look::PaintFace(rect, palette::kCard);
    auto* tutorial = rect->gameObject()->AddComponent<UITutorial>();
    Label("Title", rect, "NEW CLUE KIND!", type::kHeading, {0, 240}, {940, 110}, palette::kGold);
    tutorial->explain = Fitting(Label("Explain", rect, "", 50, {0, 40}, {900, 280}, palette::kWhite, false), 30);
    // The same button answers both a tap and the back key, so the card is closed through OnConfirm
    // either way.
    BackPresses(MakeButton("Confirm", rect, "GOT IT", {0, -220}, kPrimary, Call(tutorial, &UITutorial::OnConfirm)));
    rect->gameObject()->SetActive(false);
    return tutorial;
}

// The holder stays active and only the card inside it is switched off. The control sits on the
// holder, so it is not disabled along with the card it has to show.
UITutorialControl* BuildTutorialControl(Transform* parent) {
    auto* holder = Stretched("TutorialControl", parent);
    UILayer::Set(holder->gameObject(), UILayer::Order::Hud);
    auto* control = holder->gameObject()->AddComponent<UITutorialControl>();

    // Below the breaker clue, over the stands, so the cube stays in plain
    // view; it lets every drag through.
    auto* card = Box("BreakerTutorial", holder, {0, -250}, {940, 230});
    Paint(card, {0, 0, 0, 0.6f}, false);
    // The group's settings reach everything under the card, so the labels let a drag through as
    // well as the dark ground does. Without it a child that takes raycasts could stop the drag
    // meant for the cube.
    auto* group = card->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // The control fades the card out and leaves it transparent: it fades itself in again.
    card->gameObject()->AddComponent<UIFadeAnim>()->time = 0.3f;
    Fitting(Label("Hint", card, "\xE2\x86\xBB  DRAG THE CUBE TO TURN IT", 56, {0, 45}, {900, 100}), 40);  // ↻
    // A hand swipes to and fro under the line, showing the drag.
    Label("Hand", card, "\xE2\x98\x9D", 96, {-180, -50}, {120, 120}, palette::kGold, false)  // ☝
        ->gameObject()
        ->AddComponent<BreakerHandMove>();
    card->gameObject()->SetActive(false);
    control->breakerTutorial = card->gameObject();
    return control;
}

// ---------------------------------------------------------------------------
// [SECTION] Rewarded-advert button
// ---------------------------------------------------------------------------

}  // namespace

// Defined outside the unnamed namespaces, so it can be called from other source files too. The
// button has two faces, Watch and Wait, of which Wait starts hidden; WatchAdButton receives both
// objects. No tap action is bound here.
WatchAdButton* BuildWatchAdButton(const std::string& name, Transform* parent, Vec2 position) {
    const Vec2 size{640, 170};
    auto* rect = Box(name, parent, position, size);
    look::PaintFace(rect, palette::kGreen);
    rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonScale>();
    // With playOnEnable off, the motion does not begin just because the button appears; something
    // has to start it.
    rect->gameObject()->AddComponent<YoYoButton>()->playOnEnable = false;
    auto* button = rect->gameObject()->AddComponent<WatchAdButton>();

    auto* watch = Stretched("Watch", rect);
    look::AddIcon(watch, look::Icon::Play, 70, {-200, 4});
    Label("Label", watch, "WATCH AD", type::kButton, {50, 0}, {480, 170});
    auto* wait = Stretched("Wait", rect);
    Label("Label", wait, "ADVERT LOADING", 46, {0, 30}, {620, 80});
    // The countdown is a child of Wait, so it shows and hides with that face. Its text starts
    // empty and its timer sits on the label's own object.
    auto* countdown = Label("Countdown", wait, "", 46, {0, -40}, {300, 70}, palette::kInk);
    countdown->gameObject()->AddComponent<ButtonTimer>();
    wait->gameObject()->SetActive(false);

    button->_watchAd = watch->gameObject();
    button->_waitForAd = wait->gameObject();
    return button;
}

namespace {

// ---------------------------------------------------------------------------
// [SECTION] Level-end panels
// ---------------------------------------------------------------------------

UILevelCompleted* BuildLevelCompleted(Transform* parent) {
    PanelParts parts{};
    auto* panel = MakePanel<UILevelCompleted>("LevelCompleted", parent, PanelType::LevelCompleted, 1400, "", parts);
    RectTransform* card = parts.card;
    // This stands in for the title MakePanel would have made, and is stored in the panel so that
    // the placeholder text can be replaced with the real level.
    panel->lvlText =
        Fitting(Label("Headline", card, "LEVEL 1\n COMPLETED!", 92, {0, 500}, {880, 260}, palette::kGold), 56);

    // Both optional blocks, this one and the unlock offer below, start hidden and have room to
    // show together: this one covers y from 60 to 320 and the offer from -280 to 20, between the
    // headline above and the NEXT button below.
    auto* progress = Box("NewMode", card, {0, 190}, {860, 260});
    Label("Caption", progress, "NEXT CLUE KIND", 52, {0, 80}, {860, 90});
    auto* frame = Box("Bar", progress, {0, -30}, {800, 80});
    Paint(frame, palette::kInk, false);
    auto* fill = RectTransform::Create("Fill", frame);
    // Anchor and pivot both lie on the frame's left edge, so a change of width moves only the
    // right end. The width starts at 0; at 320 the fill would cover the left 40 percent of the
    // 800-wide frame. A centred pivot would make it grow both ways.
    fill->SetAnchors({0, 0.5f}, {0, 0.5f});
    fill->SetPivot({0, 0.5f});
    fill->SetSizeDelta({0, 80});
    Paint(fill, palette::kGold, false);
    panel->progressFill = fill->gameObject()->AddComponent<UISlicedProgress>();
    // Created after the fill, so as a later sibling it is drawn over the gold and stays readable
    // as the bar grows.
    panel->progressText = Label("Progress", frame, "", 52, {0, 0}, {800, 80});
    progress->gameObject()->SetActive(false);
    panel->newMode = progress->gameObject();

    auto* offer = Box("Unlock", card, {0, -130}, {860, 300});
    Label("Caption", offer, "UNLOCK IT NOW!", 52, {0, 100}, {860, 90});
    panel->watchAd = BuildWatchAdButton("WatchAd", offer, {0, -40});
    offer->gameObject()->SetActive(false);
    panel->unlock = offer->gameObject();

    auto* next = MakeButton("Next", card, "NEXT", {0, -510}, kPrimary, Call(panel, &UILevelCompleted::OnRestart));
    BackPresses(next);
    panel->nextBtn = next->gameObject();
    // It shares its place and its action with NEXT, so only one of the two should be active at a
    // time. Both also answer the back key, and since that works only while the object is enabled,
    // the key follows whichever button is showing.
    auto* passive =
        MakeButton("NextPassive", card, "NO, THANKS", {0, -510}, kSecondary, Call(panel, &UILevelCompleted::OnRestart));
    BackPresses(passive);
    passive->gameObject()->SetActive(false);
    panel->nextPassiveBtn = passive->gameObject();
    return panel;
}

UILevelFailed* BuildLevelFailed(Transform* parent) {
    PanelParts parts{};
    auto* panel = MakePanel<UILevelFailed>("LevelFailed", parent, PanelType::LevelFailed, 900, "LEVEL FAILED", parts,
                                           palette::kRed);
    Label("Body", parts.card, "So close! Give it another go.", 54, {0, 40}, {860, 160}, palette::kWhite, false);
    // Trying again is the only way out of this panel, so the back key does the same as the button.
    BackPresses(
        MakeButton("Restart", parts.card, "TRY AGAIN", {0, -280}, kPrimary, Call(panel, &UILevelFailed::OnRestart)));
    return panel;
}

UIUnlockedMode* BuildUnlockedMode(Transform* parent) {
    PanelParts parts{};
    auto* panel =
        MakePanel<UIUnlockedMode>("UnlockedMode", parent, PanelType::UnlockedMode, 1100, "NEW CLUE KIND!", parts);
    // A star turning slowly behind the new kind's picture.
    art::Picture("Glow", parts.card, art::Sparkle(), {0, 90}, {820, 820}, {1, 0.88f, 0.45f, 0.85f})
        ->gameObject()
        ->AddComponent<Spinner>()
        ->rotateSpeed = 20;
    // The glow was created first and so lies behind this picture, reaching past it on every side:
    // 820 across against 380. Preserving the aspect keeps a picture that is not square from being
    // stretched to the box.
    auto* icon = Paint(Box("Icon", parts.card, {0, 90}, {380, 380}), palette::kWhite, false);
    icon->SetPreserveAspect(true);
    panel->gameModeImage = icon;
    panel->gameModeText = Fitting(Label("Name", parts.card, "UNLOCKED!", 72, {0, -200}, {880, 130}), 40);
    BackPresses(
        MakeButton("Continue", parts.card, "CONTINUE", {0, -400}, kPrimary, Call<UIPanel>(panel, &UIPanel::Hide)));
    return panel;
}

// ---------------------------------------------------------------------------
// [SECTION] Rate, pause and settings
// ---------------------------------------------------------------------------

UIRate* BuildRate(Transform* parent) {
    PanelParts parts{};
    auto* panel = MakePanel<UIRate>("Rate", parent, PanelType::Rate, 1150, "ENJOYING THE SHOW?", parts);
    auto* heart = look::AddIcon(parts.card, look::Icon::Heart, 300, {0, 150}, palette::kRed);
    heart->gameObject()->SetName("Heart");
    panel->heart = heart->transform();
    Label("Body", parts.card, "Rate Quiz Stage on the store!", type::kBody, {0, -110}, {860, 100}, palette::kWhite,
          false);
    MakeButton("Rate", parts.card, "RATE", {0, -280}, kPrimary, Call(panel, &UIRate::Rate));
    // The back key is tied to the refusal, not to RATE, so leaving the panel with it never opens
    // the rating. The method is UIPanel's own, hence the explicit type.
    BackPresses(
        MakeButton("Close", parts.card, "NOT NOW", {0, -450}, kSecondary, Call<UIPanel>(panel, &UIPanel::Hide)));
    return panel;
}

UIPause* BuildPause(Transform* parent) {
    PanelParts parts{};
    auto* panel = MakePanel<UIPause>("Pause", parent, PanelType::Pause, 1100, "PAUSED", parts);
    // Back means resume here. QUIT LEVEL has no back key, because quitting loses the stages
    // already played in this level.
    BackPresses(MakeButton("Resume", parts.card, "RESUME", {0, 190}, kPrimary, Call(panel, &UIPause::OnPlay)));
    MakeButton("Customize", parts.card, "CUSTOMIZE", {0, 10}, kSecondary, Call(panel, &UIPause::OnCustomize));
    MakeButton("Quit", parts.card, "QUIT LEVEL", {0, -170}, kDanger, Call(panel, &UIPause::OnQuit));
    Label("Note", parts.card, "Quitting starts this level again from its first stage.", type::kSmall, {0, -350},
          {860, 120}, palette::kWhite, false);
    return panel;
}

// A row that flips one switch: its name, and the on and off looks its UISwitchLooks names.
engine::GameObject* BuildToggle(const std::string& name, Transform* parent, float y, std::function<void()> flip,
                                const look::Icon* icon = nullptr) {
    const Vec2 size{780, 140};
    auto* row = Box(name, parent, {0, y}, size);
    look::PaintFace(row, palette::kRow);
    // The whole row is the tap target, not just the ON and OFF part. The flip only calls the
    // settings panel; the row keeps no state of its own.
    row->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentListener(std::move(flip));
    auto* label = Label("Name", row, name, type::kButton, {-70, 0}, {400, 120});
    // Left alignment makes the names start at the same x in each row, whatever their length. The
    // label begins at -270, clear of the icon, which covers -356 to -284; a row without an icon
    // keeps the same indent.
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* looks = Box("Looks", row, {240, 0}, {240, 100});
    auto* on = Stretched("On", looks);
    look::PaintFace(on, palette::kGreen, false);
    Label("Label", on, "ON", 56, {0, 0}, {240, 100});
    auto* off = Stretched("Off", looks);
    look::PaintFace(off, palette::kGrey, false);
    Label("Label", off, "OFF", 56, {0, 0}, {240, 100});
    // A new row shows ON until the looks are set from the real setting, which is why UISwitchLooks
    // gets both objects.
    off->gameObject()->SetActive(false);
    auto* switchLooks = row->gameObject()->AddComponent<UISwitchLooks>();
    switchLooks->on = on->gameObject();
    switchLooks->off = off->gameObject();
    if (icon) look::AddIcon(row, *icon, 72, {-320, 0});
    return row->gameObject();
}

UISettings* BuildSettings(Transform* parent) {
    PanelParts parts{};
    auto* panel = MakePanel<UISettings>("Settings", parent, PanelType::Settings, 1300, "SETTINGS", parts);
    // Named locals are needed because BuildToggle takes a pointer, where null means no icon, as
    // for HAPTICS. The pointer is read only during the call, so the locals need not live longer.
    const look::Icon music = look::Icon::Music, sound = look::Icon::Sound;
    // The rows stand 160 apart and are 140 high, which leaves a gap of 20. A further row would go
    // at y = -180 and run into the consent button, so that would have to move down.
    panel->musicToggle = BuildToggle("MUSIC", parts.card, 300, Call(panel, &UISettings::OnMusic), &music);
    panel->soundsToggle = BuildToggle("SOUNDS", parts.card, 140, Call(panel, &UISettings::OnSounds), &sound);
    panel->hapticToggle = BuildToggle("HAPTICS", parts.card, -20, Call(panel, &UISettings::OnHaptic));
    auto* withdraw = MakeButton("Withdraw", parts.card, "WITHDRAW AD CONSENT", {0, -240}, kSecondary,
                                Call(panel, &UISettings::OnWithdraw), {780, 130});
    // MakeButton takes no font size, so the long caption is shrunk afterwards. The true includes
    // inactive objects in the search, needed because MakePanel has already closed the panel.
    withdraw->gameObject()->GetComponentInChildren<engine::Text>(true)->SetFontSize(46);
    BackPresses(MakeButton("Close", parts.card, "CLOSE", {0, -460}, kPrimary, Call(panel, &UISettings::Exit)));
    return panel;
}

}  // namespace

// ---------------------------------------------------------------------------
// [SECTION] Gender selection
// ---------------------------------------------------------------------------

UIGenderButton* GenderChoice(const std::string& name, Transform* parent, const std::string& label, float x,
                             std::function<void()> onTap) {
    engine::Button* button = MakeButton(name, parent, "", {x, -520}, kSecondary, std::move(onTap), {420, 170});
    auto* choice = button->gameObject()->AddComponent<UIGenderButton>();
    // Chosen: a gold rim round the button and a ticked box; not chosen: no rim and an empty box.
    auto* rim = Box(name + "Chosen", parent, {x, -520}, {450, 200});
    look::PaintFace(rim, palette::kGold, false);
    // The rim is made after the button and would be drawn over it. Taking the button's index
    // pushes the button one place on: with the button at 1 and the rim at 2, the rim becomes 1 and
    // the button 2. The rim then shows 15 units on each side.
    rim->SetSiblingIndex(button->transform()->GetSiblingIndex());  // behind the button
    choice->activeIcon = rim->gameObject();
    // An empty object of no size: not being chosen has no rim to draw, but the component still
    // gets an object for that state.
    auto* plain = Box("NotChosen", button->transform(), {0, 0}, {0, 0});
    choice->inactiveIcon = plain->gameObject();
    auto* ticked = Box("Ticked", button->transform(), {-140, 0}, {70, 70});
    Paint(ticked, palette::kGold, false);
    Label("Tick", ticked, "X", 56, {0, 0}, {70, 70}, palette::kInk);
    choice->activeCheckbox = ticked->gameObject();
    auto* empty = Box("Empty", button->transform(), {-140, 0}, {70, 70});
    Paint(empty, {1, 1, 1, 0.25f}, false);
    choice->inactiveCheckbox = empty->gameObject();
    Label("Label", button->transform(), label, type::kButton, {40, 0}, {300, 170});
    return choice;
}

UIGenderSelection* BuildGenderSelection(Transform* parent) {
    // Built by hand and not with MakePanel, because it fills the screen and has no card. The
    // layer, the panel type and the closed state that MakePanel would have set must therefore be
    // set here.
    auto* root = Stretched("GenderSelection", parent);
    UILayer::Set(root->gameObject(), UILayer::Order::Panel);
    Paint(root, look::kStudioDark);  // hides the studio and takes every tap
    auto* panel = root->gameObject()->AddComponent<UIGenderSelection>();
    panel->type = PanelType::CharacterSelection;
    panel->usesPerspective = true;  // the contestant is drawn by the perspective camera

    // The spotlight: a beam from above and the lit floor it opens on.
    auto* cookie = Box("LightCookie", root, {0, 250}, {520, 1500});
    Paint(cookie, {1, 0.95f, 0.75f, 0.16f}, false);
    panel->lightCookie = cookie;
    auto* floor = Box("Floor", root, {0, -330}, {620, 120});
    Paint(floor, {1, 0.9f, 0.6f, 0.3f}, false);
    panel->stationaryMask = floor->gameObject();
    // Side 0 is the left light at x = -380 tilted by -18 degrees, side 1 its mirror image at 380
    // and 18. The conditional at the end picks which of the panel's two fields receives the
    // object.
    for (int side = 0; side < 2; ++side) {
        auto* light = Box(side ? "RightLight" : "LeftLight", root, {side ? 380.f : -380.f, 500}, {140, 900});
        Paint(light, {1, 0.85f, 0.5f, 0.12f}, false);
        light->SetLocalEulerAngles({0, 0, side ? 18.f : -18.f});
        (side ? panel->rightLight : panel->leftLight) = light->gameObject();
    }
    panel->characterHolder = Box("CharacterHolder", root, {0, 0}, {0, 0})->gameObject();

    // The black cover with its opening; the opening widens with the spotlight.
    auto* overlay = Stretched("Overlay", root);
    panel->mainOverlay = Paint(overlay, {0, 0, 0, 1}, false);
    // Same position and size as the light cookie, so the opening starts out exactly on the beam.
    // Change one and the other has to follow.
    panel->overlayMask = Box("OverlayMask", overlay, {0, 250}, {520, 1500});

    // Created after the overlay, so the title and buttons are drawn above the black cover. The
    // group on it lets them fade or be blocked together.
    auto* elements = Stretched("Elements", root);
    panel->uiElements = elements->gameObject()->AddComponent<engine::CanvasGroup>();
    Fitting(Label("Title", elements, "CHOOSE YOUR CONTESTANT", type::kHeading, {0, 760}, {1000, 140}, palette::kGold),
            48);
    panel->maleButton = GenderChoice("Male", elements, "MALE", -230, Call(panel, &UIGenderSelection::OnMale));
    panel->femaleButton = GenderChoice("Female", elements, "FEMALE", 230, Call(panel, &UIGenderSelection::OnFemale));
    engine::Button* ok =
        MakeButton("OK", elements, "OK", {0, -760}, kPrimary, Call(panel, &UIGenderSelection::OnContinue));
    BackPresses(ok);
    panel->okButton = ok->gameObject();

    root->gameObject()->SetActive(false);
    return panel;
}

// ---------------------------------------------------------------------------
// [SECTION] Composition
// ---------------------------------------------------------------------------

GameplayScreens BuildGameplayScreens(engine::Transform* uiCanvas, const GameplayScreensOptions& options) {
    GameplayScreens out;
    out.menu = BuildMenu(uiCanvas);
    // The menu has to exist first, as BuildHud binds its PLAY button. Without a display there are
    // no corner buttons and PLAY gets no listener here, so callers check pauseButton before using
    // it.
    if (options.hud) BuildHud(uiCanvas, out.menu, options.hud, out);
    out.tutorialControl = BuildTutorialControl(uiCanvas);
    out.tutorial = BuildTutorialCard(uiCanvas);
    out.levelCompleted = BuildLevelCompleted(uiCanvas);
    out.levelFailed = BuildLevelFailed(uiCanvas);
    out.unlockedMode = BuildUnlockedMode(uiCanvas);
    out.rate = BuildRate(uiCanvas);
    out.pause = BuildPause(uiCanvas);
    out.settings = BuildSettings(uiCanvas);
    out.genderSelection = BuildGenderSelection(uiCanvas);
    // The handler gets an object of its own outside the panels, so closing a panel does not switch
    // it off.
    out.backKey = engine::GameObject::Create("BackKey", uiCanvas)->AddComponent<BackButtonHandler>();
    // The drawing order follows the layers, not the order of the calls above.
    UILayer::Arrange(uiCanvas);
    return out;
}

}  // namespace scenes
