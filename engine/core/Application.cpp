/*
 * Keeps the process-wide quit and pause flags and passes notifications on, first to the world's
 * components, then to the event's subscribers. Quit only raises its flag, which stays up until
 * ClearQuitRequest.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"
#include "BuildPaths.h"

namespace engine {
namespace {
bool gQuit = false;
bool gPaused = false;
}  // namespace

void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::ClearQuitRequest() { gQuit = false; }
bool Application::isPaused() { return gPaused; }
std::string Application::version() { return QS_APP_VERSION; }

Event<bool>& Application::pauseChanged() {
    // Built on first use, so it exists even for code that subscribes during static initialisation.
    static Event<bool> e;
    return e;
}
Event<bool>& Application::focusChanged() {
    static Event<bool> e;
    return e;
}
Event<>& Application::quitting() {
    static Event<> e;
    return e;
}

void Application::NotifyPause(bool paused) {
    // Set before the broadcast, so a handler that asks isPaused() gets the new state.
    gPaused = paused;
    World::BroadcastPause(paused);
    pauseChanged().Invoke(paused);
}
void Application::NotifyFocus(bool focused) {
    World::BroadcastFocus(focused);
    focusChanged().Invoke(focused);
}
void Application::NotifyQuit() {
    World::BroadcastQuit();
    quitting().Invoke();
}

}  // namespace engine
