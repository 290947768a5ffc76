/*
 * Checks the assets folder and the display variables without changing anything; the caller prints
 * the message and picks the exit code.
 */
#include "app/StartChecks.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace app {

std::string CheckFolders() {
    const auto assets = engine::Settings::Find("assets-dir");
    if (!assets || assets->empty()) return "";
    std::error_code ec;
    // With an error_code, a failed lookup returns false instead of throwing.
    if (!std::filesystem::is_directory(*assets, ec))
        return engine::Str("--assets-dir: ", *assets, " is not a folder (the data assets are read from there)");
    return "";
}

bool DisplayFound() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as unset.
        if (value && *value) return true;
    }
    return false;
}

}  // namespace app
