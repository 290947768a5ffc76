// Keeps the shared libraries of the process mapped until it ends.
#pragma once

namespace engine {

// The GL driver (and all it loaded) is unloaded when the window closes. Its
// own leftovers then become allocations that the exit leak check of a
// sanitized build can neither name nor reach, and reports as ours; mapped
// until the end, they stay reachable from the driver's own globals. Call once
// a window is open: every library loaded so far stays, nothing else changes.
void KeepLoadedLibrariesMapped();

}  // namespace engine
