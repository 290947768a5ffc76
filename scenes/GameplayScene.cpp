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
#include "audio/AudioSetup.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayUI.h"
#include "scenes/StartupScene.h"
#include "scenes/StudioScene.h"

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

    // The level driver fades the level in when it starts.
    void Start() override { FadeLevelIn(); }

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

    // Sound arrives with the first scene that builds it and stays for the run.
    AudioSetup::Create();

    // The studio with its people, behind the interface.
    BuildStudio();

    auto* canvas = engine::Canvas::Create("Canvas");
    // The panel switcher, backdrop and faders, then the screens around a level,
    // registered by the switcher when the build ends.
    BuildGameplayUI(canvas);
    GameplayScreensOptions screens;
    screens.standInHud = true;  // pause and settings buttons until the in-level display exists
    BuildGameplayScreens(canvas->transform(), screens);

    auto* gameplay = engine::GameObject::Create("Gameplay");
    engine::GameObject::Create("Trashbin", gameplay->transform());
    gameplay->AddComponent<LevelStand>();  // the menu shows the saved level
}

}  // namespace scenes
