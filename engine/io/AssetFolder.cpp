/*
 * Turns asset names into paths under a configurable folder and reads their text, with one shared
 * lookup deciding for both reading and existence checks which file a name means.
 */
#include "engine/io/AssetFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/TextFile.h"
#include "BuildPaths.h"

namespace engine {
namespace {
constexpr const char* kEndings[] = {"", ".json", ".txt"};

std::optional<std::string> Locate(std::string_view name) {
    // The exact name wins: "quiz" is tried as quiz, then quiz.json, then quiz.txt.
    for (const char* ending : kEndings) {
        std::string p = Str(AssetFolder::PathOf(name), ending);
        if (TextFile::Exists(p)) return p;
    }
    return std::nullopt;
}
}  // namespace

std::string AssetFolder::path() {
    // "/data//" becomes "/data", while a lone "/" is kept.
    std::string dir = Settings::Get("assets-dir", QS_ASSETS_DIR);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string AssetFolder::PathOf(std::string_view name) { return Str(path(), "/", name); }

std::optional<std::string> AssetFolder::ReadText(std::string_view name) {
    const auto p = Locate(name);
    if (!p) return std::nullopt;
    auto text = TextFile::Read(*p);
    // A missing asset returns quietly above; only a file that was found but not read is logged.
    if (!text) Log::Error("assets", Str("cannot read ", *p));
    return text;
}

bool AssetFolder::Exists(std::string_view name) { return Locate(name).has_value(); }

}  // namespace engine
