// GLShader: one compiled and linked OpenGL program with cached uniform
// locations. Sources are written without a #version line; the right one
// (desktop 3.3 core or ES 3.0) is prepended.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class GLShader {
public:
    GLShader() = default;
    ~GLShader();
    GLShader(const GLShader&) = delete;
    GLShader& operator=(const GLShader&) = delete;

    static void SetES(bool es);
    // `defines` ("#define LIT\n"...) go before both sources.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    // Keeps the sources and builds the program when it is first used (Use,
    // Set, valid): a shader the first frames do not need costs them nothing.
    void Defer(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    // False while a deferred program waits for its first use.
    bool built() const { return !pending_; }
    bool valid() const;
    void Use() const;

    void Set(std::string_view name, int v);
    void Set(std::string_view name, float v);
    void Set(std::string_view name, const Vec2& v);
    void Set(std::string_view name, const Vec3& v);
    void Set(std::string_view name, const Vec4& v);
    void Set(std::string_view name, const Color& c);
    void Set(std::string_view name, const Mat4& m);
    void Set(std::string_view name, const Mat4* m, int count);  // an array

private:
    struct Sources {
        std::string name, vertex, fragment, defines;
    };
    void BuildPending() const;
    int Location(std::string_view name);
    mutable unsigned program_ = 0;
    mutable std::unique_ptr<Sources> pending_;
    // Looked up by view, so that a lookup makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
