// AssetText: the whole text of an asset file for the mesh and animator
// loaders, with the log line a missing or unreadable file gets
// ("missing mesh \"...\"").
#pragma once
#include <optional>
#include <string>

namespace engine {

class AssetText {
public:
    static std::optional<std::string> Read(const std::string& path, const char* module, const char* kind);
};

}  // namespace engine
