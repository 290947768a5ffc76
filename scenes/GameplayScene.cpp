#include "scenes/GameplayScene.h"

#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/StartupScene.h"

namespace scenes {
namespace {

// Does at creation what the level driver will: time scale 1, the level trash
// bin, 60 frames a second, then the saved game; and saves on pause.
class LevelStand : public engine::Component {
public:
    engine::Ref<engine::Text> levelLabel;

    void Awake() override {
        GameCore::SetTimeScale(1);
        GameRefs::levelTrashBin = transform()->Find("Trashbin");
        engine::FrameRate::SetTarget(60);
        GameCore::LoadGame();
        if (levelLabel) levelLabel->SetText(engine::Str("LEVEL ", GameCore::save->level));
    }

    void OnApplicationPause(bool paused) override {
        if (paused) GameCore::SaveGame();
    }
};

}  // namespace

void BuildGameplayScene(engine::Scene&) {
    // The registry must stand before the saved game loads; the first one serves the whole run.
    if (!GameRefs::resources) {
        auto* registry = engine::GameObject::Create("GameResources");
        registry->AddComponent<GameResources>()->LoadFromAssets();
    }

    auto* canvas = engine::Canvas::Create("Canvas");
    auto* backdrop = engine::RectTransform::Create("Backdrop", canvas->transform());
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor({0.12f, 0.05f, 0.3f, 1});
    auto* level = MakeLabel("Level", canvas->transform(), "LEVEL", 110, {0, 120});
    MakeLabel("Subtitle", canvas->transform(), "QUIZ STAGE", 48, {0, -40});

    auto* gameplay = engine::GameObject::Create("Gameplay");
    engine::GameObject::Create("Trashbin", gameplay->transform());
    gameplay->AddComponent<LevelStand>()->levelLabel = level;
}

}  // namespace scenes
