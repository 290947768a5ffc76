// Texture: a named RGBA8 picture in memory (top row first), with the filter
// and wrap modes a renderer samples it with. Decoded from PNG through
// SDL2_image as a plain library, so no window is needed. Shared through
// std::shared_ptr; version() grows on every change of the pixels so that a
// renderer knows when to upload them again.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height);

    // Reads a PNG (or any format SDL2_image knows). A missing or corrupt file
    // is logged and gives nullptr. A PNG's header is read here and its pixels
    // decoded when first asked for: the game loads every level's pictures and
    // shows a few. A body found broken then is logged and reads as clear.
    static std::shared_ptr<Texture> LoadPNG(const std::string& path);
    // Copies width*height*4 bytes of RGBA8 (top row first). A buffer of the
    // wrong size is logged and gives nullptr.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, const std::uint8_t* rgba,
                                               std::size_t size);
    // Writes the picture as a PNG file; false (logged) when it cannot.
    bool SavePNG(const std::string& path) const;
    // A plain texture of one colour (used as a fallback and for blank sprites).
    static std::shared_ptr<Texture> Solid(std::string name, int width, int height, const Color& c);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {float(width_), float(height_)}; }

    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) {
        filter_ = f;
        ++version_;
    }
    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode w) {
        wrap_ = w;
        ++version_;
    }

    // RGBA8, row by row from the top, width*4 bytes a row.
    const std::vector<std::uint8_t>& pixels() const {
        if (pending_) Decode();
        return pixels_;
    }
    // Writable access; call MarkChanged() after writing.
    std::vector<std::uint8_t>& mutablePixels() {
        if (pending_) Decode();
        source_.reset();  // changed: no longer what the file holds
        return pixels_;
    }
    // False while a PNG's pixels wait for their first use.
    bool decoded() const { return !pending_; }
    // Lets go of the pixels of a picture read from a file and unchanged since:
    // they are read from the file again if asked for. A renderer that keeps
    // its own copy calls this after uploading; false when the pixels stay.
    bool ReleasePixels();
    void MarkChanged() {
        source_.reset();
        ++version_;
    }
    std::uint64_t version() const { return version_; }

    // x from the left, y from the top. Out-of-range reads give clear, writes
    // are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Alpha (0..1) at a point, used for outlines and alpha hit tests.
    float AlphaAt(int x, int y) const;

private:
    // Fills pixels_ from the pending file (the engine's objects live on the main thread).
    void Decode() const;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::shared_ptr<const std::string> pending_;  // the PNG not decoded yet
    std::shared_ptr<const std::string> source_;           // the PNG the pixels are, while unchanged
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
