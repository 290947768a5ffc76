/*
 * Adds the decoration that moves around the set. Each function creates objects under a transform
 * given by the caller, then leaves the motion to a component such as Twinkle, TextureOffset or
 * MoveMe. The audience, twinkles and frame-rate label are interface rects, while the curtain and
 * the light sweep belong to the 3D studio and are called from the studio's builder.
 */
#include "scenes/StudioDressing.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "clue/MoveMe.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "match/TextureOffset.h"
#include "match/Twinkle.h"
#include "match/UISpectators.h"
#include "scenes/SceneKit.h"
#include "ui/FPSDisplay.h"
#include "ui/Look.h"
#include "ui/UILayer.h"

namespace scenes {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Panel makes images that catch taps, so this switches that off for pure decoration.
engine::Image* Shape(const char* name, engine::Transform* parent, Vec2 position, Vec2 size,
                     const engine::SpritePtr& sprite) {
    engine::Image* image = kit::Panel(name, parent, position, size, Color::White(), sprite);
    image->SetRaycastTarget(false);
    return image;
}

// Soft vertical beams of light, tiling sideways.
engine::TexturePtr CurtainTexture() {
    constexpr int kWidth = 64, kHeight = 4;
    auto texture = std::make_shared<engine::Texture>("Light Curtain", kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float u = (x + 0.5f) / kWidth;
            // Two whole cosine periods fit the width, so the left and right edges match when the
            // texture repeats. At u = 0.5 the beam is 1 and v is 1; at u = 0.25 the beam is 0 and
            // v is 0.55.
            const float beam = 0.5f + 0.5f * std::cos(u * 2 * 3.14159265f * 2);
            const float v = 0.55f + 0.45f * beam * beam;
            texture->SetPixel(x, y, Color(v, v * 0.85f, 1, 1));
        }
    // The curtain's tiling and scrolling read beyond the texture's 0 to 1 range, which needs the
    // repeat mode.
    texture->SetWrapMode(engine::WrapMode::Repeat);
    return texture;
}

}  // namespace

RectTransform* BuildAudience(engine::Transform* backdrop) {
    auto* audience = RectTransform::Create("Audience", backdrop);
    // Anchored to the middle of the bottom edge, so the figures' positions count up from the foot
    // of the backdrop.
    audience->SetAnchors({0.5f, 0}, {0.5f, 0});
    auto* crowd = audience->gameObject()->AddComponent<UISpectators>();
    // The back row first, so the front row draws over it.
    for (int row = 0; row < 2; ++row) {
        const bool front = row == 1;
        auto& images = front ? crowd->frontRow : crowd->backRow;
        for (int i = 0; i < 9; ++i) {
            // Nine figures 125 apart run from -500 to 500. The front row is shifted by 62, about
            // half a step, so its heads show in the gaps of the back row.
            const float x = (i - 4) * 125.f + (front ? 62.f : 0.f);
            const float y = front ? 60.f : 150.f;
            auto* figure = RectTransform::Create(front ? "Front Spectator" : "Back Spectator", audience);
            figure->SetAnchoredPosition({x, y});
            // Each row's list alternates head and body, 18 images in all. The body comes second
            // and so covers the bottom of the head.
            images.emplace_back(Shape("Head", figure, {0, 70}, {90, 90}, Round()));
            images.emplace_back(Shape("Body", figure, {0, 0}, {130, 110}, Rounded()));
            crowd->spectators.emplace_back(figure);
        }
    }
    return audience;
}

void BuildTwinkles(engine::Transform* backdrop) {
    auto* lights = RectTransform::Create("Twinkles", backdrop);
    lights->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Down both sides of the set, beside the stands, where no screen covers them.
    constexpr Vec2 kSpots[] = {{-480, -640}, {-410, -760}, {-470, -900}, {-395, -1010}, {-485, -1120},
                               {480, -660},  {405, -780},  {470, -920},  {390, -1030},  {485, -1140}};
    for (const Vec2& spot : kSpots) {
        // Derives a fixed size from the position, at least 14 and below 26. For (-480, -640) the
        // sum is -248, the remainder is -8 and the size is 22.
        const float size = 14.f + std::fabs(std::fmod(spot.x * 0.37f + spot.y * 0.11f, 12.f));
        Shape("Twinkle", lights, spot, {size, size}, Round())->gameObject()->AddComponent<Twinkle>();
    }
}

void DressStudio(engine::Transform* studio) {
    engine::GameObject* curtain = engine::Primitives::CreateObject(engine::PrimitiveType::Quad, studio);
    curtain->SetName("Light Curtain");
    // The back wall's front face is at z 4.1, so the curtain hangs 0.02 before it and the two
    // surfaces never coincide.
    curtain->transform()->SetLocalPosition({0, 2.4f, 4.08f});
    curtain->transform()->SetLocalScale({13.5f, 1.4f, 1});
    curtain->transform()->SetLocalEulerAngles({0, 180, 0});
    auto material = engine::Material::Create("Studio/Tinted", "Light Curtain");
    material->SetColor({0.5f, 0.32f, 0.85f, 1});
    material->SetMainTexture(CurtainTexture());
    // Six repeats of the two-beam texture give twelve beams across the width.
    material->SetMainTextureScale({6, 1});
    auto* renderer = curtain->GetComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* scroll = curtain->AddComponent<TextureOffset>();
    scroll->offset = {1, 0};
    scroll->speed = 0.05f;
}

void SweepStageLight(engine::Transform* light) {
    // The sweep is measured from where the light stands now, so it must be placed before this
    // call.
    const engine::Vec3 home = light->localPosition();
    auto* path = light->gameObject()->AddComponent<MoveMe>();
    path->initialWait = 2;
    path->_movePoints = {{home + engine::Vec3{-1.4f, 0, 0.4f}, 2.5f, 3.5f},
                         {home + engine::Vec3{1.4f, 0, 0.4f}, 2.5f, 5.f}};
}

FPSDisplay* BuildFrameRateLabel(engine::Transform* canvas) {
    // In the thin band above the pause button, so it hides none of the game's controls.
    engine::Text* text = MakeLabel("FPS", canvas, "", 28, {0, 0});
    UILayer::Set(text->gameObject(), UILayer::Order::Top);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The cast holds because MakeLabel puts its text on an object made with a RectTransform.
    auto* rect = static_cast<RectTransform*>(text->transform());
    rect->SetAnchors({0, 1}, {0, 1});
    // With anchor and pivot both at the top-left corner, the position below is simply 16 in from
    // the left and 2 down.
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({360, 36});
    rect->SetAnchoredPosition({16, -2});
    text->SetRaycastTarget(false);
    auto* fps = text->gameObject()->AddComponent<FPSDisplay>();
    FPSDisplay::Register(fps);
    // Hidden last, once the label is fully set up and registered.
    text->gameObject()->SetActive(false);
    return fps;
}

}  // namespace scenes
