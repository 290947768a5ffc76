/*
 * Builds one table of option definitions and validates both the arguments and the environment
 * against it. CheckGameOptions checks the arguments first and returns at once if that result asks
 * to exit, so environment values are looked at just for a run that would otherwise go ahead. The
 * first bad environment value turns the result into an exit with code 2 and a message. No option
 * value is kept here: the caller gets a verdict, and main reads the values later through Settings.
 */
#include "app/GameOptions.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace app {

using engine::OptionDef;
using Kind = OptionDef::Kind;

namespace {
// This limit and the next feed both the help text and the checked range of their options, so the
// two cannot drift apart.
constexpr int kMaxTimeoutMs = 600000;       // ten minutes
// 1 << 30 is 1073741824, which still fits a 32-bit int; one more doubling would overflow it.
constexpr int kMaxDownloadBytes = 1 << 30;  // 1 GB
}  // namespace

// The table is built on the first call, and later calls return the same object, so references to
// its entries stay valid.
const std::vector<OptionDef>& GameOptions() {
    // Entries are positional, with the integer range ahead of the floating-point one. A Number
    // option therefore passes 0, 0 first: ad-fill ends in 0, 0, 0.0, 1.0.
    static const std::vector<OptionDef> options = {
        {"headless", Kind::Switch, "", "off", "run without a window or sound device"},
        {"frames", Kind::Int, "N", "unlimited",
         engine::Str("stop after N frames, from 1 to ", kMaxFrames, "; in a window they are paced frames"), 1,
         kMaxFrames},
        {"fast", Kind::Switch, "", "off",
         "run frames as fast as possible instead of paced at 60 a second (headless, the game's clocks still "
         "advance by 1/60 s a frame)"},
        {"size", Kind::Size, "WxH", "`540x960`, fitted to the display's usable height",
         engine::Str("the window's size, each side from ", kMinWindowSide, " to ", kMaxWindowSide,
                     "; the portrait game is boxed inside it; F11 toggles full screen"),
         kMinWindowSide, kMaxWindowSide},
        {"screenshot", Kind::Text, "FILE", "none",
         "write the last frame drawn in the window as a PNG (needs a window; a failed write exits with 1)"},
        {"data-dir", Kind::Text, "DIR",
         "`$XDG_DATA_HOME/quizstage` (or `~/.local/share/quizstage`); a fresh temporary folder with `--headless`",
         "where the saved game (`prefs.json`) and the publisher SDK's files live"},
        {"assets-dir", Kind::Text, "DIR", "the source tree's `assets/`", "where the data assets are read from"},
        {"config-host", Kind::Url, "URL", "none",
         "the publisher SDK's configuration server (http or https); without one the game runs from its cached or "
         "built-in configuration"},
        {"config-timeout-ms", Kind::Int, "MS", "`5000`",
         engine::Str("how long the configuration download may take, from 1 to ", kMaxTimeoutMs,
                     " wall-clock milliseconds, before start-up goes on without it"),
         1, kMaxTimeoutMs},
        {"config-max-bytes", Kind::Int, "N", "`1048576`",
         engine::Str("the largest configuration answer accepted, from 1 to ", kMaxDownloadBytes,
                     " bytes; a longer one is cut off and rejected, and the cache never exceeds it"),
         1, kMaxDownloadBytes},
        {"download-max-bytes", Kind::Int, "N", "`16777216`",
         engine::Str("the largest answer any other download accepts, from 1 to ", kMaxDownloadBytes, " bytes"), 1,
         kMaxDownloadBytes},
        {"plovikkit-secret-key", Kind::Text, "KEY", "empty",
         "the publisher SDK's app secret: kept in the SDK's app settings for the publisher's services; this build "
         "sends it nowhere and never logs it"},
        {"conversion-host", Kind::Url, "URL", "none",
         "the publisher's live service (http or https) that receives the conversion ping after each advert "
         "impression; without one no ping is sent"},
        {"ad-fill", Kind::Number, "RATE", "`1`",
         "the local advert network's fill rate, from 0 to 1: the share of advert loads that succeed", 0, 0, 0.0, 1.0},
        {"ad-latency", Kind::Number, "SECONDS", "`1`",
         "how long the local advert network takes to answer a load, from 0 to 600 seconds", 0, 0, 0.0, 600.0},
        {"ad-revenue", Kind::Number, "AMOUNT", "`0.01`",
         "the revenue the local advert network reports per impression, from 0 to 1000", 0, 0, 0.0, 1000.0},
        {"debug", Kind::Switch, "", "off",
         "show the debug button and menu and take the debug keys (F1 lists them), whatever the remote switch says"},
        {"painter", Kind::Switch, "", "off",
         "start in the drawing editor instead of the game (the debug menu's Painter row opens it too)"},
        {"store-url", Kind::Url, "URL", "`https://play.google.com/store/apps/details?id=com.quizstage.game`",
         "the game's store page, opened from the rate prompt (only http and https addresses are opened)"},
    };
    return options;
}

engine::CommandLine::Result CheckGameOptions(const std::vector<std::string>& args) {
    auto result = engine::CommandLine::Check(args, GameOptions(), "quizstage", engine::Application::version());
    // Leaving here also covers --help and --version, so a bad environment variable cannot keep the
    // help from being printed.
    if (result.exit) return result;
    // Values from the environment are checked the same way; the command line wins.
    for (const auto& option : GameOptions()) {
        const std::string env = engine::Settings::EnvName(option.name);
        // getenv gives null for an unset variable; one set to an empty string is not null and
        // still goes through the check.
        const char* value = std::getenv(env.c_str());
        if (!value) continue;
        if (option.kind == Kind::Switch) {
            // A switch in the environment that reads as neither on nor off.
            if (auto e = engine::CommandLine::CheckSwitchValue(env, value); !e.empty()) {
                result.exit = true;
                // main returns this code unchanged; 2 is also what it returns for its own option
                // conflicts.
                result.exitCode = 2;
                result.error = engine::Str("quizstage: ", e, "\n");
                return result;
            }
            continue;
        }
        bool onCommandLine = false;
        // Both spellings count: for frames, "--frames" must match whole and "--frames=10" by its
        // beginning. rfind with position 0 can match at the start alone, so it works as a prefix
        // test.
        for (const auto& a : args)
            onCommandLine |= a == "--" + option.name || a.rfind("--" + option.name + "=", 0) == 0;
        // An overridden value is not checked at all: a frames value of 0 in the environment does
        // no harm when --frames=10 is given.
        if (onCommandLine) continue;
        if (auto e = engine::CommandLine::CheckValue(option, value); !e.empty()) {
            result.exit = true;
            result.exitCode = 2;
            // The variable's name is added so that the user can tell the bad value came from the
            // environment and not from the arguments.
            result.error = engine::Str("quizstage: ", e, " (from ", env, ")\n");
            return result;
        }
    }
    return result;
}

}  // namespace app
