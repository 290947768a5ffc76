// Hint: the base of the clue kinds. The letter-guessing stage drives every
// clue through the same five operations and one life cycle:
//
//   1. Create:  Hint::Create destroys what stands at the clue spot, builds
//               the kind's template there (from the word data's hint map) and
//               calls ConfigureHint once with the stage's answer record.
//   2. Steps:   the stage counts its turn changes; when Hint::IsStepDue says
//               so it calls NextHint. Correct guesses never step a clue.
//   3. Reveal:  at the stage end the stage runs FinalReveal to its end.
//   4. Hide:    later it runs Hide to its end; the clue stays where Hide left
//               it until the next stage's Create removes it.
//
// The two routines are run by the stage, not by the clue object; a kind's own
// timed effects (its tweens and routines) run on the clue object, so they end
// with it. See clue/README.md for how a kind plugs in.
#pragma once
#include "core/Answer.h"
#include "core/HintMode.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class WordsData;
namespace engine {
class Transform;
}

class Hint : public engine::Component {
public:
    // Set by QuickReveal (and so by the default FinalReveal).
    bool IsRevealed = false;

    // Called exactly once, right after the clue object is built, with the
    // stage's record; its concrete type is the kind's record type.
    virtual void ConfigureHint(const Answer& answer) = 0;
    // One step further; the default does nothing.
    virtual void NextHint() {}
    // Shows the whole clue at once. Overrides call this base first.
    virtual void QuickReveal() { IsRevealed = true; }
    // Brings the clue to its fully shown state: QuickReveal, then one frame.
    virtual engine::Routine FinalReveal();
    // Slides the clue up by 1.1 times its height over 0.25 s, then plays
    // the sound table's `whooshOut`.
    virtual engine::Routine Hide();

    // The life cycle's creation step: destroys every child of `hintSpot`,
    // builds the kind's clue template under it (keeping the template's local
    // placement) and configures it with `answer`. Logs "Missing game mode
    // from data!!! <kind>" and returns null when the hint map has no entry
    // for the kind (or its template holds no clue).
    static Hint* Create(const WordsData& words, HintMode kind, engine::Transform* hintSpot, const Answer& answer);
    // Whether the `turnChanges`-th change of turn of a stage steps the clue:
    // at every multiple of the remote `hint_after_turns` (1 and -1: every
    // change; 0: never).
    static bool IsStepDue(int turnChanges);
    static bool IsStepDue(int turnChanges, int hintAfterTurns);
};
