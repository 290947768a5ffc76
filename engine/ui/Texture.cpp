#include "engine/ui/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kModule = "Texture";

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// SDL2_image wants its format modules started once; without a window this is
// all the set-up it needs.
void EnsureImageLibrary() {
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)ready;
}
}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_) * 4, 0) {}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error(kModule, Str("missing picture \"", path, "\""));
        return nullptr;
    }
    EnsureImageLibrary();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error(kModule, Str("cannot decode \"", path, "\": ", IMG_GetError()));
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(kModule, Str("cannot convert \"", path, "\": ", SDL_GetError()));
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(std::filesystem::path(path).stem().string(), rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = std::size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->pixels_.data() + row * std::size_t(y), src + std::size_t(rgba->pitch) * std::size_t(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height,
                                             const std::uint8_t* rgba, std::size_t size) {
    if (width <= 0 || height <= 0 || !rgba || size != std::size_t(width) * std::size_t(height) * 4) {
        Log::Error(kModule, Str("bad pixel buffer for \"", name, "\" (", width, "x", height, ", ", size, " bytes)"));
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(std::move(name), width, height);
    std::memcpy(tex->pixels_.data(), rgba, size);
    return tex;
}

bool Texture::SavePNG(const std::string& path) const {
    if (width_ <= 0 || height_ <= 0) {
        Log::Error(kModule, Str("cannot save the empty picture \"", name_, "\" to \"", path, "\""));
        return false;
    }
    EnsureImageLibrary();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(kModule, Str("cannot save \"", path, "\": ", SDL_GetError()));
        return false;
    }
    const std::size_t row = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * std::size_t(y),
                    pixels_.data() + row * std::size_t(y), row);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(kModule, Str("cannot write \"", path, "\": ", IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, int width, int height, const Color& c) {
    auto tex = std::make_shared<Texture>(std::move(name), std::max(1, width), std::max(1, height));
    for (int y = 0; y < tex->height_; ++y)
        for (int x = 0; x < tex->width_; ++x) tex->SetPixel(x, y, c);
    tex->version_ = 1;
    return tex;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = pixels_.data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++version_;
}

float Texture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.f;
    return pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4 + 3] / 255.f;
}

}  // namespace engine
