/*
 * Checks that the file exists before reading it, so a missing file and an unreadable one get
 * different log lines; both come back as nullopt.
 */
#include "engine/render/AssetText.h"

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace engine {

std::optional<std::string> AssetText::Read(const std::string& path, const char* module, const char* kind) {
    if (!TextFile::Exists(path)) {
        Log::Error(module, Str("missing ", kind, " \"", path, "\""));
        return std::nullopt;
    }
    auto text = TextFile::Read(path);
    if (!text) Log::Error(module, Str("unreadable ", kind, " \"", path, "\""));
    return text;
}

}  // namespace engine
