/*
 * Keeps one shared object per name in a map that lives until program exit, so repeated lookups
 * return the same pointer.
 */
#include "engine/render/Shader.h"

#include <map>

namespace engine {

ShaderPtr Shader::Find(std::string_view name) {
    static std::map<std::string, ShaderPtr, std::less<>> shaders;
    if (name.empty()) name = kStandard;
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    auto s = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), s);
    return s;
}

}  // namespace engine
