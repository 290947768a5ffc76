// Shader: a named way of drawing that materials refer to. The engine keeps
// only the name; the desktop renderer maps names to its programs and draws
// an unknown one with its standard program.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader;
using ShaderPtr = std::shared_ptr<Shader>;

class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // The one shader of that name (made on first request, so that data can
    // name shaders before a renderer knows them). An empty name gives the
    // standard shader.
    static ShaderPtr Find(std::string_view name);
    static ShaderPtr Standard() { return Find(kStandard); }

    static constexpr const char* kStandard = "Standard";

private:
    std::string name_;
};

}  // namespace engine
