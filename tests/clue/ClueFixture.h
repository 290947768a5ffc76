// A clue spot on a headless canvas, with clue kinds registered under test
// templates, created and driven through the clue base as the stage does it.
#pragma once
#include <functional>
#include <string>

#include "clue/Hint.h"
#include "core/WordsData.h"
#include "engine/core/Templates.h"
#include "tests/ui/UIFixture.h"

namespace clue_test {

class ClueTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        UseSilentSounds();
        spot = engine::RectTransform::Create("HintSpot", canvas->transform());
        spot->SetSizeDelta({980, 420});
    }

    // Registers a template for `kind` whose root carries a `Kind` that
    // `wire` sets up, and names it in the word data's hint map.
    template <class Kind>
    void RegisterKind(HintMode kind, std::function<void(Kind&)> wire) {
        const std::string name = engine::Str("Clue_Test_", static_cast<int>(kind));
        engine::Templates::Register(name, [wire](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({980, 420});
            wire(*root.AddComponent<Kind>());
        });
        words.hintMap[kind] = {ToText(kind), nullptr, engine::Template{name}, ""};
    }

    template <class Kind>
    Kind* Create(HintMode kind, const Answer& record) {
        return dynamic_cast<Kind*>(Hint::Create(words, kind, spot, record));
    }

    // Counts the stage's turn changes and steps the clue when one is due.
    void ChangeTurn(Hint* hint) {
        if (Hint::IsStepDue(++turnChanges)) hint->NextHint();
    }

    // Runs a routine on the stage's side and waits up to `limit` seconds
    // for its end; the seconds it took.
    float RunToEnd(engine::Routine routine, float limit = 30) {
        engine::RoutineHandle handle = host->StartCoroutine(std::move(routine));
        float waited = 0;
        while (handle.IsRunning() && waited < limit) {
            runner->Step();
            waited += 1.f / 60;
        }
        EXPECT_FALSE(handle.IsRunning()) << "still running after " << limit << " s";
        return waited;
    }

    // Sounds asked for, of any effect.
    int AnyPlays() const {
        int n = 0;
        for (const auto& line : logLines())
            if (line.find("Trying to play sound effect ") != std::string::npos) ++n;
        return n;
    }

    WordsData words;
    engine::RectTransform* spot = nullptr;
    int turnChanges = 0;
};

}  // namespace clue_test
