// A headless UI canvas with the panel switcher (and so the UI trash bin and
// camera in GameRefs), a fresh saved game and a coin template whose sounds
// have no clips, so every play is seen as a log line.
#pragma once
#include <memory>
#include <vector>

#include "audio/SoundEffect.h"
#include "core/GameCore.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/FlyingCurrency.h"
#include "tests/ui/UIFixture.h"

namespace meta_test {

// The coins of every flight now on screen under the trash bin, in the order they set off.
inline std::vector<FlyingCurrency*> CoinsOnScreen(const engine::Transform* trashBin) {
    std::vector<FlyingCurrency*> out;
    for (auto* c : trashBin->gameObject()->GetComponentsInChildren<FlyingCurrency>(true))
        if (c->IsAlive() && !c->landed()) out.push_back(c);
    return out;
}

class MetaTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::DataFolder::UseForTests("");
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        MakeCanvas();
        {
            engine::BuildScope scope;
            AddController();
        }
        runner->Step();
        engine::Templates::Register("Test_Coin", [](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({60, 60});
            auto* visual = engine::RectTransform::Create("visual", rect);
            visual->SetSizeDelta({60, 60});
            visual->gameObject()->AddComponent<engine::Image>();
            auto* coin = root.AddComponent<FlyingCurrency>();
            coin->visual = visual;
            coin->spawnSfx = std::make_shared<SoundEffect>("coinSpawn");
            coin->countSfx = std::make_shared<SoundEffect>("coinCount");
        });
    }

    // A rect of the canvas, centred at `position` (canvas units from the centre).
    engine::RectTransform* Area(const char* name, engine::Vec2 position, engine::Vec2 size) {
        auto* rect = engine::RectTransform::Create(name, canvas->transform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    std::vector<FlyingCurrency*> Coins() const { return CoinsOnScreen(trashBin); }

    const engine::Template coin{"Test_Coin"};
};

}  // namespace meta_test
