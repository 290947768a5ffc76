// UIProgress: the in-level progress display that the stage's closing
// sequence brings up after every stage. It names the level and the opponent
// and shows a row of score bulbs per side, one bulb per stage needed to win
// (remote `win_requirement`). A mask per side widens over the won part of its
// row and the newly won bulb lights; a key bulb of the player's row sends its
// key flying into the next free key slot; a side that reaches the
// requirement gets the crown. A suitcase icon tells that the slot machine
// follows this level. It reads the saved game and never writes it.
//
// How a stage drives it:
//
//   progress->Init();                                   // the stage starts (display hidden)
//   ... the display is shown; its move-in component brings it in ...
//   co_await progress->UpdateScore(score, isPlayer, 0.5f).WaitForCompletion();
//   if (score >= win_requirement) co_await progress->TweenToCrown(isPlayer).WaitForCompletion();
//   co_await progress->Hide().WaitForCompletion();
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class UIStageBulb;

class UIProgress : public engine::Component {
public:
    // Set by the scene.
    engine::Template effectOnKeys;  // made inside the key slot a key lands in
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> opponentName;
    engine::Ref<engine::RectTransform> playerMask;
    engine::Ref<engine::RectTransform> opponentMask;
    engine::Ref<engine::RectTransform> playerStageBulbHolder;  // its width sets the bulb unit
    engine::Ref<engine::RectTransform> opponentStageBulbHolder;
    engine::Ref<engine::GameObject> activeCrown;
    engine::Ref<engine::GameObject> suitcaseIcon;
    engine::Template stageBulbTemplate;
    engine::Template stageBulbKeyTemplate;
    // The key row (with a canvas group), and its slots in order with the key icon each shows when filled.
    struct KeySlot {
        engine::Ref<engine::RectTransform> slot;
        engine::Ref<engine::GameObject> icon;
    };
    engine::Ref<engine::RectTransform> keys;
    std::vector<KeySlot> keySlots;

    // Run-time state: each row's bulbs in creation order.
    std::vector<engine::Ref<UIStageBulb>> playerBulbs;
    std::vector<engine::Ref<UIStageBulb>> opponentBulbs;
    float bulbWidth = 0;

    // Rebuilds the display for the saved level and scores.
    void Init();
    // Moves one side's mask to `score` bulbs over `duration` seconds, then lights that side's bulbs.
    engine::Sequence UpdateScore(int score, bool isPlayer, float duration);
    // Opens the side's mask fully and shows the crown.
    engine::Sequence TweenToCrown(bool isPlayer);
    // Slides the display out and deactivates it.
    engine::Tween Hide();
    // Flies one key from `from` into the next free key slot.
    void OnReceiveKey(engine::RectTransform* from);

    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildBulbs();
    void LightCrown();

    engine::ListenerId keyListener_ = 0;
    int keysAtInit_ = 0;  // keys held when the stage began
};
