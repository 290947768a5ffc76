// LinkOpener: opens a web address for the player (store page, social pages).
// Every address is logged and kept in `opened`. On the desktop, http and
// https addresses are handed to xdg-open as its one argument (never through a
// shell), with the environment minus the game's own QUIZSTAGE_* settings;
// anything else is refused. Headless runs only log.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class LinkOpener {
public:
    // True when the address was accepted (handed to the browser, or headless).
    static bool Open(const std::string& url);
    static const std::vector<std::string>& opened();
    // True for http:// and https:// addresses without spaces or control characters.
    static bool IsWebAddress(const std::string& url);
    // The environment the browser is started with: `env` (NAME=value entries,
    // null-terminated) without the QUIZSTAGE_* entries.
    static std::vector<std::string> ChildEnvironment(char** env);

    // Tests: replaces the program start; it gets the argument list.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncherForTests(Launcher launcher);
};

}  // namespace engine
