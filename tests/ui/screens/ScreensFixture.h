// The game's screens as the game scene composes them, on a headless UI canvas
// with the panel switcher, a fresh saved game, the clue-kind map and a silent
// sound table; and helpers to tap their buttons like a finger.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/CorePlatform.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "scenes/GameplayScreens.h"
#include "tests/ui/UIFixture.h"

namespace screens_test {

class ScreensTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::DataFolder::UseForTests("");  // a blank folder: what is saved is this test's
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        words = std::make_shared<WordsData>();
        words->hintMap[HintMode::Puzzle] = {"puzzle", nullptr, {}, "Pieces turn into place one by one."};
        words->hintMap[HintMode::Unmask] = {"Unmask", nullptr, {}, "Spots of a hidden picture are uncovered."};
        GameRefs::resources->wordsData = words;
        MakeCanvas();
        UseSilentSounds();
    }

    // The screens under the canvas with its switcher; `extra` adds more
    // objects before the switcher wakes and registers the panels.
    void Compose(const std::function<void(engine::Transform* canvas)>& extra = {},
                 scenes::GameplayScreensOptions options = {}) {
        engine::BuildScope scope;
        controller = AddController();
        screens = scenes::BuildGameplayScreens(canvas->transform(), options);
        if (extra) extra(canvas->transform());
    }

    static PlovikKitGameConfig& Config() { return RemoteConfig::OverrideForTests(); }
    static CorePlatform::Record& Platform() { return CorePlatform::record(); }

    // A finger's tap on the centre of the element, through the event system,
    // one frame after whatever opened it (what is hit is what was drawn).
    void TapOn(const engine::Component* element) {
        runner->Step();
        auto* rect = dynamic_cast<engine::RectTransform*>(element->transform());
        ASSERT_NE(rect, nullptr);
        const engine::Vec2 at =
            engine::RectTransformUtility::WorldToScreenPoint(rect, engine::RectTransformUtility::WorldCenter(rect));
        runner->Tap(at);
    }

    // The first button named `name` below `root` (inactive ones included).
    static engine::Button* ButtonNamed(const engine::Component* root, const std::string& name) {
        for (auto* b : root->gameObject()->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->name() == name) return b;
        return nullptr;
    }

    static std::string SavedText() { return engine::PlayerPrefs::GetString(GameCore::kSaveKey); }

    UIController* controller = nullptr;
    scenes::GameplayScreens screens;
    std::shared_ptr<WordsData> words;
};

}  // namespace screens_test
