// DataFolder: the player's data folder, where the preference store and the
// SDK's files live.
//   --data-dir DIR (or QUIZSTAGE_DATA_DIR)  that folder
//   otherwise, headless                     a fresh temporary folder, removed at exit,
//                                           so a headless run never touches a player's data
//   otherwise                               $XDG_DATA_HOME/quizstage, or
//                                           ~/.local/share/quizstage when that is unset
// main() calls Init once the settings are read. Before that (tests) the
// folder is a fresh temporary one. A folder given with --data-dir that cannot
// be made or written to is an error (progress would silently not be kept); the
// default folder that cannot be made is logged and replaced by a temporary one.
//
// One process per folder: Init locks the folder (flock on "quizstage.lock")
// for the life of the process, so a second game or simulator on the same
// folder is refused before it reads or writes anything.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // Empty on success; otherwise why the folder cannot be used, for the
    // caller to print before it exits (nothing has been touched then).
    static std::string Init(bool headless);
    // The folder, without a trailing slash; created on first use.
    static const std::string& path();
    // path() + "/" + name.
    static std::string PathOf(std::string_view name);
    // True for the throwaway folder of headless runs and tests.
    static bool isTemporary();
    // Changes whenever the folder changes, so that users can reload.
    static int generation();

    // Tests: use this folder (created when missing; never removed by us), or
    // with an empty name a fresh temporary one.
    static void UseForTests(const std::string& folder);
    // Where Init would put the player's folder, from the settings and environment.
    static std::string PlayerFolder();
};

}  // namespace engine
