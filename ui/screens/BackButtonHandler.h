// BackButtonHandler: the back key's dispatch. Back actions stand on one stack
// shared by the whole process, in the order their elements were enabled; each
// press of the back key (Escape on the desktop) runs only the action on top.
// With the stack empty the key does nothing: the game never leaves a screen
// or quits by itself. Place one handler in a scene; every handler polls the
// key on its own.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class BackButtonHandler : public engine::Component {
public:
    using Action = engine::EventList<>;

    // Appends the action unless it stands on the stack already.
    static void PushEvent(Action* action);
    // Takes the action off wherever it stands; nothing when it is not there.
    static void PopEvent(Action* action);
    // The stack, the last entry on top (the actions themselves, by identity).
    static const std::vector<Action*>& backStack();

    void Update() override;

    // Empties the stack (tests, through Engine::ResetForTests).
    static void Reset();
};
