/*
 * Drives the game scene by running frames and tapping what is ready, with no direct calls into the
 * game's rules. Almost every wait is a condition handed to the runner with a frame limit, and the
 * conditions themselves do the tapping. Stage outcomes arrive through an event listener into
 * outcomes_, which PlayStage watches and PlayLevel reads. Canvas and stage are cached per scene,
 * so other methods reach them through Canvas(), Find() and Stage().
 */
#include "sim/ScriptedPlayer.h"

#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/LetterGuessing.h"
#include "sdk/PlovikKitUI.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "ui/screens/UITutorial.h"
#include "ui/screens/UIUnlockedMode.h"

namespace sim {

namespace {

// The shown button named `name` below `root` that takes taps, if any.
engine::Button* ReadyButton(engine::Transform* root, const std::string& name) {
    if (!root || !root->gameObject()->activeInHierarchy()) return nullptr;
    for (engine::Button* b : root->gameObject()->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->name() == name && b->IsInteractable()) return b;
    return nullptr;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::HeadlessRunner& runner) : runner_(runner) {
    // The listener captures this, so the destructor must remove it, and copying is deleted.
    listener_ = GameEvents::onStageOutcome.Add([this](StageOutcome o) { outcomes_.push_back(o); });
}

ScriptedPlayer::~ScriptedPlayer() { GameEvents::onStageOutcome.Remove(listener_); }

engine::Transform* ScriptedPlayer::Canvas() const {
    // Looked up again only once the scene that held it is gone or it is hidden.
    engine::Transform* known = canvas_.get();
    if (known && known->gameObject()->activeInHierarchy()) return known;
    canvas_.reset();
    // The stage was found below the old canvas, so both caches are dropped together.
    stage_.reset();
    for (engine::Canvas* c : engine::Canvas::ActiveCanvases())
        if (c->gameObject()->name() == "Canvas") {
            canvas_ = c->transform();
            return c->transform();
        }
    return nullptr;
}

engine::Transform* ScriptedPlayer::Find(const std::string& path) const {
    engine::Transform* canvas = Canvas();
    return canvas ? canvas->Find(path) : nullptr;
}

LetterGuessing* ScriptedPlayer::Stage() const {
    // The scene holds one stage for all its levels' stages: searched for once a scene.
    engine::Transform* canvas = Canvas();
    if (!canvas) return nullptr;
    // Canvas() ran first and has cleared a stage that belonged to an earlier canvas.
    if (!stage_) stage_ = canvas->gameObject()->GetComponentInChildren<LetterGuessing>(true);
    return stage_.get();
}

bool ScriptedPlayer::PanelOpen(PanelType kind) const {
    UIController* switcher = GameRefs::uiController.get();
    UIPanel* panel = switcher ? switcher->GetPanel<UIPanel>(kind) : nullptr;
    return panel && panel->gameObject()->activeInHierarchy();
}

bool ScriptedPlayer::Tap(engine::Transform* element) {
    // The cast gives null for a null element as well, so callers may pass the result of Find
    // unchecked.
    auto* rect = dynamic_cast<engine::RectTransform*>(element);
    if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
    runner_.Tap(
        engine::RectTransformUtility::WorldToScreenPoint(rect, engine::RectTransformUtility::WorldCenter(rect)));
    return true;
}

bool ScriptedPlayer::WaitUntilReady(const std::string& path, int maxFrames) {
    auto ready = [this, &path] {
        // Looked up anew at each check, since the element may appear only later or be replaced by
        // a scene load.
        engine::Transform* t = Find(path);
        auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        return button && t->gameObject()->activeInHierarchy() && button->IsInteractable();
    };
    return runner_.RunUntil(ready, maxFrames);
}

bool ScriptedPlayer::TapWhenReady(const std::string& path, int maxFrames) {
    return WaitUntilReady(path, maxFrames) && Tap(Find(path));
}

bool ScriptedPlayer::ChooseGender(int gender) {
    // The OK button comes last in the intro; the choices take taps by then.
    if (!WaitUntilReady("GenderSelection/Elements/OK", 60 * 8)) return false;
    runner_.Step();
    // 1 picks female; every other number picks male.
    if (!Tap(Find(gender == 1 ? "GenderSelection/Elements/Female" : "GenderSelection/Elements/Male"))) return false;
    runner_.RunSeconds(0.3f);
    if (!Tap(Find("GenderSelection/Elements/OK"))) return false;
    // Success means the panel has closed within 60 frames, not merely that OK was tapped.
    return runner_.RunUntil([this] { return !PanelOpen(PanelType::CharacterSelection); }, 60);
}

bool ScriptedPlayer::PressPlay() { return TapWhenReady("Menu/Bottom/Play", 60 * 10); }

bool ScriptedPlayer::ReachMenu(int maxFrames) {
    int look = 0;
    return runner_.RunUntil(
        [this, &look] {
            if (PlovikKitUI::isOpen()) {
                engine::Button* accept = PlovikKitUI::Instance().acceptButton();
                // The counter comes last in the condition, so only looks at a ready button count:
                // the first tap falls on the 12th, the next on the 24th if the consent is still
                // open.
                if (accept && accept->IsInteractable() && ++look % 12 == 0) Tap(accept->transform());
                return false;
            }
            LetterGuessing* stage = Stage();
            // The limit of 1 keeps this check from waiting out the default 600 frames inside the
            // outer wait.
            return PanelOpen(PanelType::CharacterSelection) || WaitUntilReady("Menu/Bottom/Play", 1) ||
                   (stage && stage->Started());
        },
        maxFrames);
}

bool ScriptedPlayer::AnswerRewardScreens() {
    const bool chestRoom = PanelOpen(PanelType::ChestRoom), gift = PanelOpen(PanelType::AccessoryUnlock),
               slots = PanelOpen(PanelType::SlotMachine);
    // True is returned below even when nothing was tapped, so that PlayStage picks no letter under
    // an open reward screen.
    if (!chestRoom && !gift && !slots) return false;
    // A person looks before tapping: a few frames between taps.
    if (++look_ % 12 != 0) return true;
    if (chestRoom) {
        engine::Transform* room = Find("ChestRoom");
        // Keys on the bar: a suitcase still closed.
        engine::Transform* keys = Find("ChestRoom/Key Bar");
        // While the key bar shows, this branch returns without trying the leave buttons, even if
        // no suitcase takes taps yet.
        if (keys && keys->gameObject()->activeInHierarchy()) {
            if (engine::Transform* grid = Find("ChestRoom/Grid Board/Grid"))
                for (int i = 0; i < grid->childCount(); ++i) {
                    engine::Transform* suitcase = grid->GetChild(i);
                    auto* button = suitcase->gameObject()->GetComponent<engine::Button>();
                    if (button && button->IsInteractable() && suitcase->gameObject()->activeInHierarchy()) {
                        // One suitcase for each look; the next one waits another 12 calls.
                        Tap(suitcase);
                        return true;
                    }
                }
            return true;
        }
        for (const char* name : {"No Thanks", "Exit"})
            if (engine::Button* b = ReadyButton(room, name)) {
                Tap(b->transform());
                break;
            }
        return true;
    }
    // Order decides when several are ready: "No Thanks" is taken before "Claim", and only one
    // button is tapped.
    const char* names[] = {"OK", "No Thanks", "Claim", "Exit"};
    for (const char* name : names)
        if (engine::Button* b = ReadyButton(Find(gift ? "AccessoryUnlock" : "SlotMachine"), name)) {
            Tap(b->transform());
            break;
        }
    return true;
}

void ScriptedPlayer::ReadCards() {
    engine::Transform* tutorial = Find("Tutorial");
    auto* card = tutorial ? tutorial->gameObject()->GetComponent<UITutorial>() : nullptr;
    const bool tutorialShown = card && tutorial->gameObject()->activeInHierarchy();
    // Only the change from hidden to shown adds a card: hidden, shown, shown, hidden, shown gives
    // two. The text is the one at that first look, so this must run before the card is confirmed.
    if (tutorialShown && !tutorialShown_) tutorials_.push_back({card->explain ? card->explain->text() : "", ""});
    tutorialShown_ = tutorialShown;

    UIController* switcher = GameRefs::uiController.get();
    auto* newKind = switcher ? switcher->GetPanel<UIUnlockedMode>(PanelType::UnlockedMode) : nullptr;
    const bool newKindShown = newKind && newKind->gameObject()->activeInHierarchy();
    if (newKindShown && !newKindShown_) {
        const engine::Image* image = newKind->gameModeImage.get();
        newKindCards_.push_back({newKind->gameModeText ? newKind->gameModeText->text() : "",
                                 image && image->sprite() ? image->sprite()->name() : ""});
    }
    newKindShown_ = newKindShown;
}

bool ScriptedPlayer::ConfirmCards() {
    if (engine::Button* b = ReadyButton(Find("Tutorial"), "Confirm")) return Tap(b->transform());
    return false;
}

void ScriptedPlayer::PickLetter(Aim aim) {
    LetterGuessing* stage = Stage();
    if (!stage || aim == Aim::Idle) return;
    if (aim == Aim::Random) {
        std::vector<LetterGuessing::Entry> offered;
        for (const auto& entry : stage->openOptions)
            if (entry && entry->button && entry->button->IsInteractable()) offered.push_back(entry);
        // The distribution includes both ends, so the last index is size - 1; without the empty
        // check that would wrap to a huge number.
        if (!offered.empty())
            Tap(offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random_)]
                    ->button->transform());
        return;
    }
    // pick is the first ready letter that fits the aim, fallback the first ready one that does
    // not.
    LetterGuessing::Entry pick, fallback;
    for (const auto& entry : stage->openOptions) {
        if (!entry || !entry->button || !entry->button->IsInteractable()) continue;
        bool inAnswer = false;
        for (const auto& slot : stage->hiddenSlots) inAnswer = inAnswer || slot.letter == entry->letter;
        // With K and T hidden and A and K on offer, Win skips A and takes K, while Lose takes A at
        // once.
        if (inAnswer == (aim == Aim::Win)) {
            pick = entry;
            break;
        }
        if (!fallback) fallback = entry;
    }
    // Losing with every wrong letter gone: let the turn's clock run out instead.
    if (!pick && aim == Aim::Win) pick = fallback;
    if (pick) Tap(pick->button->transform());
}

bool ScriptedPlayer::PlayStage(Aim aim, int maxFrames) {
    // Only an outcome added after this point ends the wait; those of earlier stages stay in the
    // list.
    const std::size_t seen = outcomes_.size();
    int wait = 0;
    return runner_.RunUntil(
        [&] {
            if (outcomes_.size() > seen) return true;
            // Comes before ConfirmCards, whose tap may close the card before it is noted.
            ReadCards();
            // A confirmed card or an open reward screen takes the whole look, so no letter is
            // picked in it.
            if (ConfirmCards() || AnswerRewardScreens()) return false;
            LetterGuessing* stage = Stage();
            // A person looks before tapping: a few frames between picks.
            if (stage && stage->Started() && stage->IsPlayerTurn() && stage->block && !stage->block->activeSelf() &&
                ++wait % 12 == 0)
                PickLetter(aim);
            return false;
        },
        maxFrames);
}

bool ScriptedPlayer::PlayLevel(Aim aim, int maxStages, int stageFrames) {
    for (int i = 0; i < maxStages; ++i) {
        if (!PlayStage(aim, stageFrames)) return false;
        // Never empty here: PlayStage returns true only after the list has grown.
        const StageOutcome last = outcomes_.back();
        // Other outcomes lead on to the next stage; after maxStages of them the result is false.
        if (last == StageOutcome::LevelWon || last == StageOutcome::LevelFail) {
            return runner_.RunUntil(
                [this] {
                    // Tried at each look, because the rate prompt may show before the level's
                    // panel does.
                    if (engine::Button* close = ReadyButton(Find("Rate"), "Close")) Tap(close->transform());
                    return PanelOpen(PanelType::LevelCompleted) || PanelOpen(PanelType::LevelFailed);
                },
                60 * 10);
        }
    }
    return false;
}

bool ScriptedPlayer::LeaveLevelPanel() {
    // A person taps again when the first tap came while the panel was still
    // moving in; the panel closes when the level restarts.
    int frame = 0;
    const bool ok = runner_.RunUntil(
        [&] {
            // Checked before any tapping, so a call with neither panel open goes straight on to
            // the wait for the menu.
            if (!PanelOpen(PanelType::LevelCompleted) && !PanelOpen(PanelType::LevelFailed)) return true;
            ReadCards();
            // Taps fall on looks 30, 60, 90 and so on, at most one each.
            if (++frame % 30 != 0) return false;
            // The new-kind card is tried before the level panels, and for each panel "Continue"
            // before "Next" and "Restart".
            for (const char* panel : {"UnlockedMode", "LevelCompleted", "LevelFailed"})
                for (const char* name : {"Continue", "Next", "NextPassive", "Restart"})
                    if (engine::Button* b = ReadyButton(Find(panel), name)) {
                        Tap(b->transform());
                        return false;
                    }
            return false;
        },
        60 * 20);
    if (!ok) return false;
    // The scene loads again; its menu slides in (or the level under way starts).
    runner_.RunFrames(2);
    // Either ending counts: the menu's play button is ready, or a stage has already started, in
    // which case no PressPlay is needed.
    return runner_.RunUntil([this] { return WaitUntilReady("Menu/Bottom/Play", 1) || (Stage() && Stage()->Started()); },
                            60 * 15);
}

}  // namespace sim
