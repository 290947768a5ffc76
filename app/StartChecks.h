// The checks main() makes once the command line is read, before anything
// opens: they need the file system or the environment, so they stand apart
// from the option table's own checks.
#pragma once
#include <string>

namespace app {

// Empty when --assets-dir (if given) names a folder; else a message naming the option.
std::string CheckFolders();
// Whether a window can be shown: a display (DISPLAY or WAYLAND_DISPLAY) or a
// video driver chosen on purpose (SDL_VIDEODRIVER).
bool DisplayFound();

}  // namespace app
