// AssetFolder: the game's data assets and embedded text resources, read from
// assets/. The folder is the setting `assets-dir` (--assets-dir or
// QUIZSTAGE_ASSETS_DIR), by default the one the build was made from.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetFolder {
public:
    static std::string path();
    // path() + "/" + name.
    static std::string PathOf(std::string_view name);
    // The text of a file under assets/, by its path from there ("sdk/plovikkit_settings.json").
    // A name without its file ending is also found as name.json or name.txt,
    // as embedded resources are named without one. nullopt when there is none.
    static std::optional<std::string> ReadText(std::string_view name);
    static bool Exists(std::string_view name);
};

}  // namespace engine
