// The game scene as the game loads it, headless (or into an offscreen window),
// with the menu in place, and helpers to find and tap its parts.
#pragma once
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineFixture.h"

namespace scenes_test {

class GameSceneTest : public testing_support::EngineTest {
protected:
    // A returning player by default: the contestant was chosen on an earlier run.
    void LoadGame(bool genderChosen = true) {
        engine::DataFolder::UseForTests("");
        scenes::RegisterAll();
        engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
        if (genderChosen && GameCore::save->characterId < 0) GameCore::save->characterId = 0;  // before its start-up
        runner->RunSeconds(1.5f);                                                              // the menu slides in
        for (engine::Canvas* c : engine::Canvas::ActiveCanvases())
            if (c->gameObject()->name() == "Canvas") canvas = c->transform();
        ASSERT_NE(canvas, nullptr);
    }

    engine::Transform* Find(const char* path) const { return canvas->Find(path); }

    static engine::Vec2 CentreOf(engine::Transform* t) {
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        return engine::RectTransformUtility::WorldToScreenPoint(rect, engine::RectTransformUtility::WorldCenter(rect));
    }
    void TapOn(const char* path) { runner->Tap(CentreOf(Find(path))); }

    // The element's index in the canvas's drawing order (later is on top).
    int DrawIndex(engine::Transform* t) const {
        while (t->parent() != canvas) t = t->parent();
        return t->GetSiblingIndex();
    }

    engine::Transform* canvas = nullptr;
};

}  // namespace scenes_test
