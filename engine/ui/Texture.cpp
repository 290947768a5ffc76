/*
 * Keeps pictures as RGBA8 bytes, row after row, and moves them to and from files through
 * SDL2_image. A PNG is opened by its header alone: LoadPNG records size and path, and Decode reads
 * the pixels later. ReleasePixels goes the other way, freeing the bytes and putting the path back
 * so that they can be decoded again. Other formats, raw buffers and solid colours have their
 * pixels from the start and no path to return to.
 */
#include "engine/ui/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kModule = "Texture";

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.5 gives 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// SDL2_image wants its format modules started once; without a window this is
// all the set-up it needs.
void EnsureImageLibrary() {
    // A local static is initialised once, even when several threads arrive together.
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)ready;
}
}  // namespace

// Negative sides become 0. The pixel count reads width_ and height_, so both must be declared
// before pixels_ in the class. The zero fill is transparent black.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_) * 4, 0) {}

namespace {
// A PNG's size from its header (signature, then the IHDR chunk); none when the
// file is not a PNG whose header is whole.
bool PngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then width at 16 and height at 20.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers with the high byte first: 00 00 01 00 is 256. Each byte is widened to
    // unsigned before the shift, so a high bit cannot overflow an int.
    auto be = [&h](int at) {
        return (std::uint32_t(h[at]) << 24) | (std::uint32_t(h[at + 1]) << 16) | (std::uint32_t(h[at + 2]) << 8) |
               std::uint32_t(h[at + 3]);
    };
    const std::uint32_t w = be(16), ht = be(20);
    constexpr std::uint32_t kMaxSide = 16384;
    // The limit is checked while the values are unsigned, so the casts to int below cannot
    // overflow. A refused file is not lost: LoadPNG goes on to decode it at once.
    if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(ht);
    return true;
}

// The whole picture as RGBA8 rows, or none (with the reason logged).
SDL_Surface* DecodeFile(const std::string& path) {
    EnsureImageLibrary();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error(kModule, Str("cannot decode \"", path, "\": ", IMG_GetError()));
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine. The caller must free the
    // surface returned.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) Log::Error(kModule, Str("cannot convert \"", path, "\": ", SDL_GetError()));
    return rgba;
}

// Copies what fits of `rgba` into a width x height picture.
void CopyRows(SDL_Surface* rgba, std::vector<std::uint8_t>& pixels, int width, int height) {
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // The sides are limited to the smaller of the two pictures, because the decoded size may
    // differ from the one asked for. Rows are copied singly since the surface's pitch may include
    // padding.
    const std::size_t row = std::size_t(std::min(width, rgba->w)) * 4;
    for (int y = 0; y < std::min(height, rgba->h); ++y)
        std::memcpy(pixels.data() + std::size_t(width) * 4 * std::size_t(y),
                    src + std::size_t(rgba->pitch) * std::size_t(y), row);
    SDL_UnlockSurface(rgba);
}
}  // namespace

void Texture::Decode() const {
    // The path is taken out before decoding, so a file that fails is not read again on each
    // access; the picture then stays transparent black at its known size. pending_ must be set on
    // entry, while source_ is kept for a later release.
    const std::shared_ptr<const std::string> path = std::move(pending_);
    pending_.reset();
    pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    if (SDL_Surface* rgba = DecodeFile(*path)) {
        CopyRows(rgba, pixels_, width_, height_);
        SDL_FreeSurface(rgba);
    }
}

bool Texture::ReleasePixels() {
    // Pixels without a source file could not be brought back, and pending ones are not in memory.
    if (!source_ || pending_) return false;
    pending_ = source_;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    return true;
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
    std::error_code ec;
    // The error_code form reports a bad path as "not a file" instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error(kModule, Str("missing picture \"", path, "\""));
        return nullptr;
    }
    int width = 0, height = 0;
    if (PngSize(path, width, height)) {
        auto tex = std::make_shared<Texture>();
        tex->name_ = std::filesystem::path(path).stem().string();
        tex->width_ = width;
        tex->height_ = height;
        // Only the header has been checked so far, so damage further into the file shows up as a
        // logged error in Decode, not as a null result here.
        tex->pending_ = std::make_shared<const std::string>(path);
        tex->source_ = tex->pending_;
        return tex;
    }
    // Another format SDL2_image reads: decoded now.
    SDL_Surface* rgba = DecodeFile(path);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture>(std::filesystem::path(path).stem().string(), rgba->w, rgba->h);
    CopyRows(rgba, tex->pixels_, rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, const std::uint8_t* rgba,
                                             std::size_t size) {
    // The size must match exactly: a 2x2 picture needs 16 bytes. The sides are checked first, so
    // the product is never formed from negative values.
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
    // The surface may pad its rows, so each one is placed by the pitch and not by the picture's
    // width.
    for (int y = 0; y < height_; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(surface->pitch) * std::size_t(y),
                    pixels().data() + row * std::size_t(y), row);
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(kModule, Str("cannot write \"", path, "\": ", IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, int width, int height, const Color& c) {
    // Sides below 1 are raised to 1, so the result always has a pixel.
    auto tex = std::make_shared<Texture>(std::move(name), std::max(1, width), std::max(1, height));
    for (int y = 0; y < tex->height_; ++y)
        for (int x = 0; x < tex->width_; ++x) tex->SetPixel(x, y, c);
    // SetPixel raised the version once per pixel; setting it here makes it the same for every
    // size.
    tex->version_ = 1;
    return tex;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Row 0 is the first row stored. At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = pixels().data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    // Writes outside the picture are ignored and leave the version alone.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = mutablePixels().data() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++version_;
}

float Texture::AlphaAt(int x, int y) const {
    // Everything outside counts as transparent, so code looking at neighbours needs no edge checks
    // of its own.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.f;
    return pixels()[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4 + 3] / 255.f;
}

}  // namespace engine
