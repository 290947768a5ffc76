/*
 * Writes small PNG files with known pixels into a temporary folder, loads them as textures or
 * sprites and checks size, colours, decoding and mesh. Pixel rows count from the top in a texture,
 * while sprite vertices and rects count upwards from the bottom, so a sprite test has to flip y.
 * Loading reads the header, and the pixels follow on first access, so a damaged file can fail at
 * either stage.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TextureTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("qs-texture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    // Writes a PNG whose pixel (x, y) has red = x*10, green = y*10, and is
    // opaque only inside [ox0, ox1) x [oy0, oy1) (top-row coordinates).
    std::string WritePng(const std::string& name, int w, int h, int ox0, int oy0, int ox1, int oy1) {
        // RGBA32 means the bytes lie in the order red, green, blue, alpha on any platform, so they
        // can be written by index.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<std::uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
                std::uint8_t* p = px + y * s->pitch + x * 4;
                // The cast wraps above 255, so red is unique per column only up to x = 25.
                p[0] = std::uint8_t(x * 10);
                p[1] = std::uint8_t(y * 10);
                p[2] = 7;
                p[3] = (x >= ox0 && x < ox1 && y >= oy0 && y < oy1) ? 255 : 0;
            }
        std::string path = (dir / name).string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(TextureTest, LoadsPngAsRgbaTopRowFirst) {
    TexturePtr t = Texture::LoadPNG(WritePng("grid.png", 4, 3, 0, 0, 4, 3));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "grid");
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    ASSERT_EQ(t->pixels().size(), 4u * 3u * 4u);
    Color c = t->GetPixel(3, 2);
    // Column 3 gives red 30 and row 2 from the top gives green 20; a flipped picture would give
    // green 0.
    EXPECT_NEAR(c.r * 255, 30, 0.5);
    EXPECT_NEAR(c.g * 255, 20, 0.5);
    EXPECT_NEAR(c.a, 1, 1e-6);
}

// A PNG's size comes from its header; its pixels are decoded on first use,
// and a body that turns out broken then reads as clear, with a log line.
TEST_F(TextureTest, PngPixelsAreDecodedOnFirstUse) {
    TexturePtr t = Texture::LoadPNG(WritePng("later.png", 6, 5, 0, 0, 6, 5));
    ASSERT_TRUE(t);
    // Must come before the first GetPixel, which triggers the decoding. Reading width and height
    // does not.
    EXPECT_FALSE(t->decoded());
    EXPECT_EQ(t->width(), 6);
    EXPECT_EQ(t->height(), 5);
    EXPECT_NEAR(t->GetPixel(5, 4).r * 255, 50, 0.5);
    EXPECT_TRUE(t->decoded());

    const std::string whole = WritePng("cut.png", 64, 64, 0, 0, 64, 64);
    std::vector<char> bytes(std::filesystem::file_size(whole));
    std::ifstream(whole, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Forty bytes keep the 8-byte signature and the 25-byte header chunk but cut off the picture
    // data. The temporary stream closes at the end of the statement, so the file is complete on
    // disk before it is loaded.
    std::ofstream((dir / "cut.png").string(), std::ios::binary | std::ios::trunc).write(bytes.data(), 40);
    TexturePtr cut = Texture::LoadPNG((dir / "cut.png").string());
    ASSERT_TRUE(cut) << "the header is whole";
    // Asking for the pixels runs the failing decode, which still yields a buffer of full size, all
    // clear.
    EXPECT_EQ(cut->pixels().size(), 64u * 64u * 4u);
    EXPECT_TRUE(Logged("cut.png"));
    EXPECT_EQ(cut->GetPixel(3, 3).a, 0.f);
}

TEST_F(TextureTest, MissingOrCorruptFileLogsAndGivesNull) {
    EXPECT_FALSE(Texture::LoadPNG((dir / "absent.png").string()));
    EXPECT_TRUE(Logged("absent.png"));
    // Here the header itself is unreadable, so loading gives null at once, unlike the cut file
    // above.
    std::ofstream((dir / "bad.png").string()) << "\x89PNG not really";
    EXPECT_FALSE(Texture::LoadPNG((dir / "bad.png").string()));
    EXPECT_TRUE(Logged("bad.png"));
    EXPECT_FALSE(Sprite::LoadPNG((dir / "bad.png").string()));
}

TEST_F(TextureTest, PixelEditsBumpVersionAndIgnoreOutOfRange) {
    std::vector<std::uint8_t> rgba(2 * 2 * 4, 0);
    TexturePtr t = Texture::FromPixels("p", 2, 2, rgba.data(), rgba.size());
    ASSERT_TRUE(t);
    auto v = t->version();
    t->SetPixel(1, 0, Color(1, 0, 0, 1));
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->GetPixel(1, 0), Color(1, 0, 0, 1));
    v = t->version();
    // A write outside the picture changes nothing, so the version must stay as it was.
    t->SetPixel(5, 0, Color::White());
    EXPECT_EQ(t->version(), v);
    EXPECT_EQ(t->GetPixel(-1, 0), Color::Clear());
    // A 2 x 2 picture needs 16 bytes; 15 are refused with null.
    EXPECT_FALSE(Texture::FromPixels("short", 2, 2, rgba.data(), rgba.size() - 1));
}

TEST_F(TextureTest, TightSpriteMeshFollowsOpaqueRegion) {
    // 10x10 picture, opaque block x 2..5, top rows 1..3 => bottom-up y 6..9.
    SpriteDef def;
    def.pixelsPerUnit = 10;
    def.pivot = {0, 0};
    SpritePtr s = Sprite::LoadPNG(WritePng("blob.png", 10, 10, 2, 1, 6, 4), def);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->vertices().size(), 4u);
    // Taking the extremes avoids relying on the order of the vertices.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Vec2& v : s->vertices()) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // At 10 pixels per unit with the pivot in the bottom-left corner, columns 2 to 6 become 0.2 to
    // 0.6, and the rows' edges at 6 and 9 become 0.6 and 0.9.
    EXPECT_NEAR(lo.x, 0.2f, 1e-5);
    EXPECT_NEAR(hi.x, 0.6f, 1e-5);
    EXPECT_NEAR(lo.y, 0.6f, 1e-5);
    EXPECT_NEAR(hi.y, 0.9f, 1e-5);
    EXPECT_EQ(s->triangles().size(), 6u);
    EXPECT_EQ(s->uv().size(), s->vertices().size());
}

TEST_F(TextureTest, FullRectSpriteIsAQuadAroundThePivot) {
    SpriteDef def;
    def.meshType = SpriteMeshType::FullRect;
    def.rect = Rect(0, 0, 200, 100);
    SpritePtr s = Sprite::Create("quad", Texture::Solid("white", 400, 400, Color::White()), def);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->vertices().size(), 4u);
    // The 200 x 100 rect measures 2 x 1 units at the default scale, centred on the pivot. Its
    // share of the 400 x 400 texture is 0.5 by 0.25.
    EXPECT_EQ(s->vertices()[0], Vec2(-1.f, -0.5f));
    EXPECT_EQ(s->vertices()[2], Vec2(1.f, 0.5f));
    EXPECT_EQ(s->uvRect(), Rect(0, 0, 0.5f, 0.25f));
    EXPECT_FALSE(Sprite::Create("none", nullptr));
}

}  // namespace
