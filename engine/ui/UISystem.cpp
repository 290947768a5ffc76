/*
 * Hooks canvas updates and pointer events into the frame, and clears the interface's registries on
 * an engine reset.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fingers.h"

namespace engine {

void UISystem::Install() {
    // Never cleared, so the hooks are added once and stay through resets.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddPhaseHook(
        FramePhase::Input,
        [] {
            // Canvases update before the events, which hit-test against their layout.
            Canvas::ForceUpdateCanvases();
            EventSystem::Process();
        },
        PhaseOrder::kUIEvents);
    Engine::AddPhaseHook(
        FramePhase::Render, [] { Canvas::ForceUpdateCanvases(); }, PhaseOrder::kCanvases);
    Engine::resetting().Add([] {
        Canvas::ClearRegistry();
        WorldText::ClearRegistry();
        EventSystem::Reset();
        Fingers::Reset();
    });
}

}  // namespace engine
