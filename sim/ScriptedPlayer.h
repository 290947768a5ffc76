// ScriptedPlayer: a player made of code who plays the game scene through the
// event system, headless, as a person would: it taps what is drawn where it
// is drawn (a button under a panel never hears it), waits for what a person
// waits for, and picks letters to win or to lose. Tests drive whole levels
// with it; a headless simulator can too.
//
//   engine::HeadlessRunner runner;
//   sim::ScriptedPlayer player(runner);
//   engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
//   player.ChooseGender(1);              // on a first run
//   player.PressPlay();
//   player.PlayLevel(ScriptedPlayer::Aim::Win);  // ends on the level's panel
//   player.LeaveLevelPanel();            // the next level's menu
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/PanelType.h"
#include "core/StageOutcome.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class HeadlessRunner;
class Transform;
}  // namespace engine

class LetterGuessing;

namespace sim {

class ScriptedPlayer {
public:
    // Win: a letter of the answer each turn; Lose: one not in it; Random: any
    // letter on offer (drawn from the player's own seeded generator, never
    // the game's); Idle: no letter at all, so every turn runs out.
    enum class Aim { Win, Lose, Random, Idle };

    explicit ScriptedPlayer(engine::HeadlessRunner& runner);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // The scene's UI canvas and an element by its path below it; none while no game scene is loaded.
    engine::Transform* Canvas() const;
    engine::Transform* Find(const std::string& path) const;
    LetterGuessing* Stage() const;
    bool PanelOpen(PanelType kind) const;

    // A tap on the element's centre; false when it is not shown.
    bool Tap(engine::Transform* element);
    // Waits (up to `maxFrames`) until the button at `path` is shown and takes
    // taps, then taps it; false when it never did.
    bool TapWhenReady(const std::string& path, int maxFrames = 60 * 10);
    // The same wait, without the tap.
    bool WaitUntilReady(const std::string& path, int maxFrames = 60 * 10);

    // The first run's choice: waits for the OK button, picks 0 male or 1 female, confirms.
    bool ChooseGender(int gender);
    // Waits for the menu's PLAY and taps it.
    bool PressPlay();
    // From the start-up screen until the menu, the contestant's choice or a
    // stage under way shows, answering the advertising consent of a first
    // run as a person does (a few frames after it shows); false when none
    // came in `maxFrames`.
    bool ReachMenu(int maxFrames);
    // Plays the stage under way to its outcome: on each of the player's turns
    // a letter of the answer (Win) or one not in it (Lose); any card that
    // pops up on the way is confirmed and every reward screen answered
    // (AnswerRewardScreens). False when no outcome came in time.
    bool PlayStage(Aim aim, int maxFrames = 60 * 240);
    // Plays stage after stage until the level-completed or the level-failed
    // panel is shown, closing the rate prompt on the way.
    bool PlayLevel(Aim aim, int maxStages = 20, int stageFrames = 60 * 240);
    // One look at the reward screens, answered as a person who takes what is
    // free: in the chest room every key opens a suitcase, then LEAVE or EXIT;
    // the gift box and the slot machine are declined (NO, THANKS; EXIT), and
    // a prize already won is claimed. True while one of them is open.
    bool AnswerRewardScreens();
    // Seeds the generator the Random aim draws from.
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }
    // From the level's panel to the next level's menu (the scene reloads).
    bool LeaveLevelPanel();

    // Every outcome seen, in order.
    const std::vector<StageOutcome>& outcomes() const { return outcomes_; }

    // A card the player read on the way, once per showing: the tutorial card
    // (its text) or the new-clue-kind card (its title and picture).
    struct Card {
        std::string text;
        std::string picture;  // the picture's name; empty on the tutorial card
    };
    const std::vector<Card>& tutorials() const { return tutorials_; }
    const std::vector<Card>& newKindCards() const { return newKindCards_; }

private:
    void PickLetter(Aim aim);
    bool ConfirmCards();
    // Notes the cards shown now that were not shown at the last look.
    void ReadCards();

    engine::HeadlessRunner& runner_;
    std::vector<StageOutcome> outcomes_;
    std::vector<Card> tutorials_, newKindCards_;
    bool tutorialShown_ = false, newKindShown_ = false;
    engine::ListenerId listener_ = 0;
    std::mt19937 random_;
    int look_ = 0;  // frames since the reward screens were last looked at
    // The scene's canvas and stage, found once a scene.
    mutable engine::Ref<engine::Transform> canvas_;
    mutable engine::Ref<LetterGuessing> stage_;
};

}  // namespace sim
