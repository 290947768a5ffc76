// The first things the game scene's builder makes, which the rest of the
// scene needs while it is built and when it wakes. BuildGameplayFoundation
// makes them in the one order that works; the reasons are kept in
// SceneFoundation.cpp, beside it.
#pragma once

class Debugger;
class GameResources;

namespace scenes {

// The resources registry: the one an earlier scene made (it outlives scene
// loads), else a new one read from the assets. A new registry registers itself
// in GameRefs only when it wakes, at the end of the build: until then the
// builder reaches it through this pointer.
GameResources* EnsureResources();

struct GameplayFoundation {
    GameResources* resources = nullptr;
    Debugger* debugger = nullptr;  // its canvas is made; the builder gives it the stage and the frame-rate label
};

// The match templates, the resources registry and the debug tools, in this order.
// The game scene's builder calls it first, before it composes anything else.
GameplayFoundation BuildGameplayFoundation();

}  // namespace scenes
