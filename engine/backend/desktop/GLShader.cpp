/*
 * Compiles a vertex and a fragment shader into one program, either at once through Build or on
 * first use through Defer. Use, valid and the uniform setters all pass through BuildPending, so
 * any of them may trigger the compile and needs a current context. A failed build is logged and
 * leaves the program at 0 on a fresh object, which valid reports.
 */
#include "engine/backend/desktop/GLShader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Shared by all shaders and read at compile time, so SetES has to run before the first Build or
// the first use of a deferred shader.
bool gES = false;

// The #version line must come before everything else, so the defines go between the header and the
// body. The ES header also sets a float precision, which ES fragment shaders have no default for.
// Returns 0 on failure.
unsigned Compile(GLenum kind, std::string_view name, std::string_view body, std::string_view defines) {
    const std::string header = gES ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    const std::string text = header + std::string(defines) + std::string(body);
    const char* src = text.c_str();
    const unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("gl", Str("shader '", name, "' does not compile: ", log));
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

void GLShader::SetES(bool es) { gES = es; }

GLShader::~GLShader() {
    if (program_) glDeleteProgram(program_);
}

bool GLShader::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                     std::string_view defines) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, name, vertex, defines);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, name, fragment, defines);
    if (!vs || !fs) {
        // One stage may have compiled although the other failed, and it would otherwise be left
        // behind.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute locations take effect only at linking, so they are bound before glLinkProgram. A 4
    // by 4 matrix fills four slots, so a_model covers 4 to 7 and the bones start at 8. Names a
    // shader does not use are ignored.
    glBindAttribLocation(p, 0, "a_pos");
    glBindAttribLocation(p, 1, "a_normal");
    glBindAttribLocation(p, 2, "a_uv");
    glBindAttribLocation(p, 3, "a_color");
    glBindAttribLocation(p, 4, "a_model");  // per instance, four slots
    glBindAttribLocation(p, 8, "a_bones");
    glBindAttribLocation(p, 9, "a_weights");
    glLinkProgram(p);
    // The shaders are still attached, so OpenGL only marks them here and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("gl", Str("shader '", name, "' does not link: ", log));
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    return true;
}

// Copies all the text, since the views need not outlive this call.
void GLShader::Defer(std::string_view name, std::string_view vertex, std::string_view fragment,
                     std::string_view defines) {
    pending_ = std::make_unique<Sources>(
        Sources{std::string(name), std::string(vertex), std::string(fragment), std::string(defines)});
}

void GLShader::BuildPending() const {
    if (!pending_) return;
    // Taken out before building, so a shader that fails is tried once and not again at each use.
    const std::unique_ptr<Sources> src = std::move(pending_);
    // Build changes nothing but the program and the locations, both caches here.
    const_cast<GLShader*>(this)->Build(src->name, src->vertex, src->fragment, src->defines);
}

bool GLShader::valid() const {
    BuildPending();
    return program_ != 0;
}

void GLShader::Use() const {
    BuildPending();
    // After a failed build this binds program 0, meaning no program.
    glUseProgram(program_);
}

// A name the program lacks gives -1, which is cached too; glUniform calls ignore that location, so
// setting an unused uniform does nothing.
int GLShader::Location(std::string_view name) {
    BuildPending();
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, std::string(name).c_str());
    locations_.emplace(std::string(name), loc);
    return loc;
}

// The setters write to the program currently in use, not necessarily this one, so Use must be
// called first.
void GLShader::Set(std::string_view n, int v) { glUniform1i(Location(n), v); }
void GLShader::Set(std::string_view n, float v) { glUniform1f(Location(n), v); }
void GLShader::Set(std::string_view n, const Vec2& v) { glUniform2f(Location(n), v.x, v.y); }
void GLShader::Set(std::string_view n, const Vec3& v) { glUniform3f(Location(n), v.x, v.y, v.z); }
void GLShader::Set(std::string_view n, const Vec4& v) { glUniform4f(Location(n), v.x, v.y, v.z, v.w); }
void GLShader::Set(std::string_view n, const Color& c) { glUniform4f(Location(n), c.r, c.g, c.b, c.a); }
void GLShader::Set(std::string_view n, const Mat4& m) {
    // No transpose is needed, as glm stores matrices by column, the way OpenGL reads them.
    glUniformMatrix4fv(Location(n), 1, GL_FALSE, glm::value_ptr(m));
}
void GLShader::Set(std::string_view n, const Mat4* m, int count) {
    // The check comes before m[0] is touched, so an empty array may pass a null pointer. The
    // matrices must lie next to each other in memory.
    if (count > 0) glUniformMatrix4fv(Location(n), count, GL_FALSE, glm::value_ptr(m[0]));
}

}  // namespace engine
