// Frame times drawn by the OpenGL renderer offscreen at 540 x 960, median and
// 99th percentile in milliseconds (goal: 99th percentile under 8 ms on the
// software renderer):
// - a busy scene: 300 meshes, 200 interface images and 50 texts;
// - the game's own scene as it starts: the menu over the studio.
// QS_BENCH_SHOT=FILE writes the game scene's last frame to a picture.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "bench/OffscreenFrames.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/DataFolder.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"

namespace {
using namespace engine;

// Lays out a fixed scene, the same each time: index arithmetic alone places everything, with
// nothing random, so two runs draw the same work. The 300 meshes share one material and the 250
// interface elements hang from one canvas.
void BuildBusyScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    camGo->transform()->SetPosition({0, 6, -14});
    camGo->transform()->LookAt({0, 0, 0});
    GameObject::Create("Sun")->AddComponent<Light>();
    auto mat = Material::Create("Standard");
    // Rows of 20 along x, 15 rows along z. For i = 45, x = 5 - 10 = -5 and z = 2 - 7 = -5. The
    // grid spans x -10 to 9 and z -7 to 7, about the point the camera looks at. Every third object
    // is a sphere, which makes 100 spheres and 200 cubes.
    for (int i = 0; i < 300; ++i) {
        GameObject* go = Primitives::CreateObject(i % 3 == 0 ? PrimitiveType::Sphere : PrimitiveType::Cube);
        go->transform()->SetPosition({float(i % 20) - 10.f, 0.f, float(i / 20) - 7.f});
        go->transform()->SetLocalScale(Vec3(0.6f));
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(mat);
    }
    Canvas* canvas = Canvas::Create("Canvas");
    for (int i = 0; i < 250; ++i) {
        GameObject* go = GameObject::Create("e", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        // Ten to a row, in steps of 100 by 70. The elements are 90 by 60, so neighbours keep a gap
        // of 10 and never overlap.
        rt->SetAnchoredPosition({float(40 + (i % 10) * 100), float(60 + (i / 10) * 70)});
        rt->SetSizeDelta({90, 60});
        if (i < 200) {
            go->AddComponent<Image>()->SetColor(Color(0.2f, 0.4f, float(i % 7) / 7.f, 0.8f));
        } else {
            auto* t = go->AddComponent<Text>();
            // The label carries the index, so the 50 texts run from Level 200 to Level 249 and no
            // two are the same string.
            t->SetText("Level " + std::to_string(i));
            t->SetFontSize(28);
        }
    }
}

void BM_BusyFrameOffscreen(benchmark::State& state) {
    DesktopBackend backend;
    if (!bench_support::OpenOffscreen(backend, state)) return;
    SceneManager::Register("Bench", [](Scene&) { BuildBusyScene(); });
    SceneManager::LoadSceneNow("Bench");
    // Five frames go untimed, so that first-use work does not land in the samples.
    for (int i = 0; i < 5; ++i) Engine::Frame(1.f / 60.f);
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(bench_support::TimedFrame());
    bench_support::ReportFrameTimes(state, std::move(ms));
    // The backend is a local of this function, so the engine lets go of it before it is destroyed.
    Engine::SetBackend(nullptr);
    Engine::ResetForTests();
}
// The count is fixed because the percentiles need a known number of samples: with 300, the 99th
// rests on the slowest three or so.
BENCHMARK(BM_BusyFrameOffscreen)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_GameSceneMenuOverStudio(benchmark::State& state) {
    DesktopBackend backend;
    if (!bench_support::OpenOffscreen(backend, state)) return;
    // This comes before the scenes are registered and loaded, so that whatever they read or save
    // already goes to the fresh folder.
    DataFolder::Init(true);  // a fresh folder: the player's saves are never touched
    scenes::RegisterAll();
    SceneManager::LoadSceneNow(scenes::kGameplayScene);
    for (int i = 0; i < 60; ++i) Engine::Frame(1.f / 60.f);
    std::vector<double> ms;
    for (auto _ : state) ms.push_back(bench_support::TimedFrame());
    bench_support::ReportFrameTimes(state, std::move(ms));
    if (const char* shot = std::getenv("QS_BENCH_SHOT")) {
        // The frame times are already reported here, so neither the picture nor the extra frame
        // drawn after the request counts in them.
        ScreenCapture::CaptureScreenshot(shot);
        Engine::Frame(1.f / 60.f);
    }
    Engine::SetBackend(nullptr);
    Engine::ResetForTests();
}
BENCHMARK(BM_GameSceneMenuOverStudio)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
