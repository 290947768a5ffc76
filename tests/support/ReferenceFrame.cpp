/*
 * Renders frames without a visible window and measures how far they are from stored pictures. A
 * test opens the backend first and keeps the returned pointer, then has a frame captured to a
 * temporary PNG, which is loaded beside the reference and compared pixel by pixel. An empty result
 * means there is nothing to judge: either a failure was already reported or the reference was just
 * rewritten.
 */
#include "tests/support/ReferenceFrame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/backend/desktop/LoadedLibraries.h"
#include "engine/core/Engine.h"
#include "BuildPaths.h"
#include "tests/support/TempPath.h"

namespace testing_support {
namespace {

// The usual tolerance of a frame against its reference.
constexpr double kUsualMean = 2.0;
constexpr double kUsualShareOff = 0.01;

// RGBA32 means the bytes R, G, B, A in that order on any machine, the layout Compare indexes. The
// caller frees the result, which is null when loading or converting fails.
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

// Both surfaces must be RGBA32 and equal in size, since the loops use the bounds of the first for
// both. Alpha is ignored.
FrameDiff Compare(SDL_Surface* a, SDL_Surface* b) {
    long long sum = 0, far = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            // Rows are reached through each surface's own pitch, because a row may be padded
            // beyond its w * 4 bytes.
            const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int e = std::abs(int(pa[c]) - int(pb[c]));
                sum += e;
                worst = std::max(worst, e);
            }
            // A pixel off by (30, 0, 0) adds 30 to the sum and counts as far; one off by (20, 20,
            // 20) adds 60 and does not.
            if (worst > 24) ++far;
        }
    const double n = double(a->w) * a->h;
    return {double(sum) / (3.0 * n), double(far) / n};
}

}  // namespace

std::unique_ptr<engine::DesktopBackend> OpenOffscreenBackend(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads the driver variable when its video subsystem starts, so it is set before the
    // backend is made and opened.
    auto backend = std::make_unique<engine::DesktopBackend>();
    backend->SetRenderer(std::make_unique<engine::GLRenderer>());
    engine::DesktopBackend::Options o;
    o.width = width;
    o.height = height;
    if (!backend->Open(o)) {
        ADD_FAILURE() << "no offscreen OpenGL window";
        return nullptr;
    }
    engine::KeepLoadedLibrariesMapped();
    // The engine gets a raw pointer while the caller owns the backend, which must therefore
    // outlive its use by the engine.
    engine::Engine::SetBackend(backend.get());
    return backend;
}

std::optional<FrameDiff> CompareFrameWithReference(engine::DesktopBackend& backend, const std::function<void()>& step,
                                                   const std::string& reference) {
    // "render/studio_scene.png" becomes "studio_scene", so the temporary name contains no folder.
    const std::string flat = std::filesystem::path(reference).stem().string();
    const auto got = OwnTempPath("quizstage_frame_" + flat, ".png");
    // The capture is requested before step runs, so that it catches the frame step renders.
    backend.CaptureNextFrame(got.string());
    step();
    if (!backend.lastCaptureOk()) {
        ADD_FAILURE() << "the frame was not captured";
        return std::nullopt;
    }
    const std::string want = std::string(QS_TEST_DATA_DIR) + "/" + reference;
    const char* update = std::getenv("QS_UPDATE_REFERENCES");
    const bool updating = update && std::string(update) == "1";
    if (updating || !std::filesystem::exists(want)) {
        std::filesystem::copy_file(got, want, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(got);
        // A missing reference fails the test even though it was just written, so a first run
        // cannot pass without a comparison.
        if (!updating) ADD_FAILURE() << "no reference picture yet; wrote " << want;
        return std::nullopt;
    }
    SDL_Surface* a = LoadRgba(got.string());
    SDL_Surface* b = LoadRgba(want);
    std::optional<FrameDiff> diff;
    if (!a || !b)
        ADD_FAILURE() << "could not read " << (a ? want : got.string());
    else if (a->w != b->w || a->h != b->h)
        ADD_FAILURE() << "the frame and " << want << " differ in size";
    else
        diff = Compare(a, b);
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    std::filesystem::remove(got);
    return diff;
}

void ExpectFrameMatchesReference(engine::DesktopBackend& backend, const std::string& reference) {
    const auto d = CompareFrameWithReference(
        backend, [] { engine::Engine::Frame(1.f / 60.f); }, reference);
    if (!d) return;
    // Both limits are strict: in a 10 x 10 frame a single far pixel gives a share of 0.01 and
    // already fails.
    EXPECT_LT(d->mean, kUsualMean) << reference;
    EXPECT_LT(d->shareOff, kUsualShareOff) << reference;
}

}  // namespace testing_support
