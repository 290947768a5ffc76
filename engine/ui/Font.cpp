/*
 * Get turns a name or path into font files, and Load reads their bytes into memory. Face opens a
 * face over those bytes when a size and weight is first needed and keeps it. The metric methods
 * ask that face, or use fixed proportions of the size when there is none, so text can be laid out
 * even without a readable font.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "BuildPaths.h"

namespace engine {

namespace {
constexpr const char* kModule = "Font";

std::map<std::string, std::shared_ptr<Font>>& Registry() {
    static std::map<std::string, std::shared_ptr<Font>> r;
    return r;
}

// Tried once per run: the static keeps a failure as well, so the error is logged a single time.
bool TtfReady() {
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(kModule, Str("cannot start the font library: ", TTF_GetError()));
        return false;
    }();
    return ok;
}

// A file that cannot be opened gives the same empty result as an empty file.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string FontsDir() { return std::string(QS_ASSETS_DIR) + "/fonts/"; }
}  // namespace

const char* Font::kDefaultName = "DejaVuSans";

int Font::ClampSize(int size) { return std::clamp(size, 1, 512); }

std::shared_ptr<Font> Font::Default() { return Get(kDefaultName); }

std::shared_ptr<Font> Font::Get(const std::string& nameOrPath) {
    auto& reg = Registry();
    const std::string key = nameOrPath.empty() ? kDefaultName : nameOrPath;
    if (auto it = reg.find(key); it != reg.end()) return it->second;

    std::string path = key, bold;
    // A slash or a font extension marks a path; anything else is a name in the fonts directory.
    const bool isPath = key.find('/') != std::string::npos || key.ends_with(".ttf") || key.ends_with(".otf");
    if (!isPath) {
        path = FontsDir() + key + ".ttf";
        bold = FontsDir() + key + "-Bold.ttf";
    } else {
        const std::filesystem::path p(key);
        // The bold file is looked for beside the regular one: "ui/Title.ttf" gives
        // "ui/Title-Bold.ttf".
        bold = (p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string())).string();
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(bold, ec)) bold.clear();
    auto font = Load(key, path, bold);
    // Excluding the default name stops Default from calling back into Get without end when the
    // default font itself is unreadable.
    if (!font->valid() && key != kDefaultName) {
        Log::Error(kModule, Str("missing font \"", key, "\"; using ", kDefaultName));
        font = Default();
    }
    // A missing font is stored under its own key as the default, so later requests neither read
    // the disk nor log again.
    reg[key] = font;
    return font;
}

// The result is never null; a font that could not be read has empty regular_ bytes, which makes
// Face return null.
std::shared_ptr<Font> Font::Load(const std::string& name, const std::string& path, const std::string& boldPath) {
    auto font = std::shared_ptr<Font>(new Font());
    font->name_ = name;
    font->path_ = path;
    font->boldPath_ = boldPath;
    if (!TtfReady()) return font;
    font->regular_ = ReadFile(path);
    if (!boldPath.empty()) font->bold_ = ReadFile(boldPath);
    // Opening one face proves that the file is a font.
    if (!font->regular_.empty() && !font->Face(16, false)) font->regular_.clear();
    if (font->regular_.empty() && name == kDefaultName)
        Log::Error(kModule, Str("cannot read the default font \"", path, "\"; using fixed metrics"));
    return font;
}

// Fonts still held through a shared_ptr elsewhere live on; a later Get loads a new one.
void Font::ClearCache() { Registry().clear(); }

// The faces read from regular_ and bold_, so they are closed here, before those members are
// destroyed.
Font::~Font() {
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
}

_TTF_Font* Font::Face(int size, bool bold) {
    if (regular_.empty()) return nullptr;
    size = ClampSize(size);
    const std::pair<int, bool> key{size, bold};
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    // Without a bold file, the regular bytes are opened again and SDL_ttf thickens them. Bold is
    // part of the key, so this style never touches the regular face.
    const bool ownBold = bold && !bold_.empty();
    const std::vector<char>& data = ownBold ? bold_ : regular_;
    TTF_Font* face = nullptr;
    if (!data.empty()) {
        // The bytes are not copied, so the vectors must stay unchanged while a face is open. The 1
        // makes SDL_ttf free the stream wrapper, not the bytes.
        face = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), int(data.size())), 1, size);
        if (!face)
            Log::Error(kModule, Str("cannot open \"", path(bold), "\": ", TTF_GetError()));
        else if (bold && !ownBold)
            TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    // A null is stored too, so a face that failed to open is not tried and logged at every call.
    faces_[key] = face;
    return face;
}

// Without a face, size 20 gives ascent 16, descent -4 and line height 24. Descent is negative
// because it lies below the baseline.
float Font::Ascent(int size, bool bold) {
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    return f ? float(TTF_FontAscent(f)) : 0.8f * float(ClampSize(size));
}

float Font::Descent(int size, bool bold) {
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    return f ? float(TTF_FontDescent(f)) : -0.2f * float(ClampSize(size));
}

float Font::LineHeight(int size, bool bold) {
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    return f ? float(TTF_FontLineSkip(f)) : 1.2f * float(ClampSize(size));
}

char32_t Font::Displayable(char32_t c, int size, bool bold) {
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    // Without a face there is nothing to check against, so the character is returned unchanged.
    if (!f || c == U' ' || TTF_GlyphIsProvided32(f, Uint32(c))) return c;
    return U'?';
}

GlyphMetrics Font::Glyph(char32_t c, int size, bool bold) {
    size = ClampSize(size);
    // The character fills the low 32 bits, bold is bit 32 and the size starts at bit 33, so no two
    // combinations collide. Clamping first lets sizes 512 and 600 share an entry.
    const unsigned long long key = (static_cast<unsigned long long>(size) << 33) |
                                   (static_cast<unsigned long long>(bold) << 32) | static_cast<unsigned long long>(c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphMetrics m;
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (f && TTF_GlyphMetrics32(f, Uint32(Displayable(c, size, bold)), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        m = {float(minx), float(maxx), float(miny), float(maxy), float(advance)};
    } else {
        const float s = float(size);
        m = {0, 0.6f * s, 0, 0.7f * s, 0.6f * s};
    }
    glyphs_[key] = m;
    return m;
}

float Font::Kerning(char32_t left, char32_t right, int size, bool bold) {
    TTF_Font* f = valid() ? Face(size, bold) : nullptr;
    if (!f) return 0;
    // Uses the same substitution as Glyph, so the spacing fits the "?" shown for a character the
    // font lacks.
    return float(TTF_GetFontKerningSizeGlyphs32(f, Uint32(Displayable(left, size, bold)),
                                                Uint32(Displayable(right, size, bold))));
}

}  // namespace engine
