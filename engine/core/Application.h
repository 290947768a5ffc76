// Application: quit, pause and focus notifications and platform queries.
#pragma once
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    // Asks the frame loop to stop after this frame (pause and quit are raised).
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();

    // Sent to every live component and to the events below.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static Event<bool>& pauseChanged();
    static Event<bool>& focusChanged();
    static Event<>& quitting();
    static bool isPaused();

    static bool isAndroid() { return false; }
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static std::string identifier() { return "com.quizstage.game"; }
    static std::string version();
    static std::string productName() { return "Quiz Stage"; }
};

}  // namespace engine
