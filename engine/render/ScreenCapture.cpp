/*
 * Both captures share one path: the PNG version wraps the texture version and saves inside its
 * callback, so the file is written only once pixels arrive. A null texture passes through as a
 * false result.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void ScreenCapture::CaptureScreenshotAsTexture(std::function<void(TexturePtr)> done, Backend* backend) {
    if (!backend) backend = Engine::backend();
    auto sink = [done](int w, int h, std::vector<std::uint8_t> rgba) {
        TexturePtr t = Texture::FromPixels("Screenshot", w, h, rgba.data(), rgba.size());
        if (done) done(std::move(t));
    };
    // The sink holds its own copy of `done`, so `done` can still be called here when the backend
    // is absent or refuses.
    if (!backend || !backend->ReadNextFrame(sink)) {
        Log::Warning("render", "no frame is drawn here; the screen capture gives nothing");
        if (done) done(nullptr);
    }
}

void ScreenCapture::CaptureScreenshot(std::string path, std::function<void(bool)> done, Backend* backend) {
    CaptureScreenshotAsTexture(
        [path = std::move(path), done](TexturePtr t) {
            const bool ok = t && t->SavePNG(path);
            if (ok) Log::Info("render", Str("screenshot written to ", path));
            if (done) done(ok);
        },
        backend);
}

}  // namespace engine
