// The window's floor: the least an SDL2 + OpenGL program does each frame (a
// clear and one triangle, in a window of the game's size, on the same
// driver), so that the game's window figures can be read beside what any
// program pays there. No engine: SDL2 and libepoxy alone.
//
//   window_floor --frames N    N frames (600) after 360 unmeasured ones, then
//                              prints its frame times, peak memory and the
//                              rasteriser threads' CPU time
//   window_floor --first       prints "first frame shown" after its first
//                              frame and ends (bench_startup times it)
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/floor/ProcessFigures.h"

namespace {

constexpr const char* kVS = R"(#version 330 core
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    gl_Position = vec4(p - 0.5, 0.0, 1.0);
}
)";
constexpr const char* kFS = R"(#version 330 core
out vec4 o_color;
void main() { o_color = vec4(1.0, 0.8, 0.2, 1.0); }
)";

unsigned Program() {
    const unsigned vs = glCreateShader(GL_VERTEX_SHADER), fs = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vs, 1, &kVS, nullptr);
    glShaderSource(fs, 1, &kFS, nullptr);
    glCompileShader(vs);
    glCompileShader(fs);
    const unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    bool first = false;
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--first") == 0) first = true;
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = std::clamp(std::atoi(argv[++i]), 1, 1000000);
    }
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    const unsigned program = Program();
    unsigned vao = 0;
    glGenVertexArrays(1, &vao);
    auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        glClearColor(0.1f, 0.05f, 0.2f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        glFinish();
    };
    frame();
    if (first) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("first frame shown %.0f ms after start\n", ms);
        return 0;
    }
    for (int i = 0; i < 360; ++i) frame();
    const double cpu0 = bench_floor::RasteriserSeconds();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double cpu = bench_floor::RasteriserSeconds() - cpu0;
    std::sort(ms.begin(), ms.end());
    std::printf("p50 %.3f p99 %.3f peak %.1f raster %.3f\n", ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], bench_floor::StatusMb("VmHWM"), cpu);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
