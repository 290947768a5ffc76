// Stand: one side's contestant stand on the studio stage. It carries the
// side's colour, is lit while the side is on turn and dimmed otherwise (the
// contestant with it), shows the side's stage score in 3D text and raises the
// leader's crown.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WorldText.h"

class Contester;

class Stand : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Transform> characterSpot;  // the contestant stands below it
    engine::Ref<engine::Renderer> stand;           // the stand's body
    engine::Ref<engine::WorldText> score;
    engine::Ref<engine::GameObject> crown;

    void Init(bool isPlayer, const engine::Color& color);
    void SetScore(int value, bool leading);
    void Toggle(bool onTurn);
    void IndicateTurn(bool on);
    ::Contester* Contester() const { return contester_.get(); }
    bool isPlayer() const { return isPlayer_; }
    const engine::Color& sideColor() const { return sideColor_; }

    static constexpr const char* kTint = "_Tint";
    static constexpr float kDimmed = 0.8f;
    static constexpr float kCrownTime = 0.25f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTint(engine::Renderer* renderer, const engine::Color& c);
    void ReloadContester();

    engine::MaterialPropertyBlock propertyBlock_;
    engine::Color sideColor_ = engine::Color::White();
    std::vector<engine::Ref<engine::Renderer>> contesterRenderers_;
    engine::Ref<::Contester> contester_;
    bool isPlayer_ = false;
};
