#include "clue/DrawingHint.h"

#include <gtest/gtest.h>

#include "core/HintRecords.h"
#include "core/RemoteConfig.h"
#include "core/WordsData.h"
#include "engine/core/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "tests/clue/ClueFixture.h"

namespace {

using engine::GameObject;
using engine::LineRenderer;
using engine::Transform;
using engine::Vec3;

// Three parts around the centre (4, 1): a square, a one-point dot and a
// long zigzag of ten points.
const char* kThreeParts =
    R"({"answer":"TEST","total_parts":3,"parts":[)"
    R"({"e":[{"p":[{"x":3,"y":0},{"x":5,"y":0},{"x":5,"y":2},{"x":3,"y":2},{"x":3,"y":0}]}]},)"
    R"({"e":[{"p":[{"x":4,"y":1}]}]},)"
    R"({"e":[{"p":[{"x":3,"y":0.5},{"x":3.2,"y":1.5},{"x":3.4,"y":0.5},{"x":3.6,"y":1.5},{"x":3.8,"y":0.5},)"
    R"({"x":4,"y":1.5},{"x":4.2,"y":0.5},{"x":4.4,"y":1.5},{"x":4.6,"y":0.5},{"x":4.8,"y":1.5}]},)"
    R"({"p":[{"x":3,"y":1},{"x":5,"y":1}]}]}]})";

class DrawingHintTest : public clue_test::ClueTest {
protected:
    void SetUp() override {
        ClueTest::SetUp();
        engine::Templates::Register("Clue_Test_Line", [](GameObject& root) {
            auto* line = root.AddComponent<LineRenderer>();
            line->useWorldSpace = false;
            line->SetPositions({{9, 9, 9}});  // the clue empties it
        });
        RegisterKind<DrawingHint>(HintMode::Drawing, [](DrawingHint& hint) {
            GameObject* board = GameObject::Create("Board", hint.transform());
            GameObject* spot = GameObject::Create("PictureSpot", board->transform());
            spot->transform()->SetLocalPosition({0.5f, -0.5f, 0});
            GameObject* pen = GameObject::Create("Pen", board->transform());
            pen->SetActive(false);
            hint.lineRenderer = engine::Template{"Clue_Test_Line"};
            hint.pictureSpot = spot->transform();
            hint.pen = pen->transform();
        });
        record.answer = "TEST";
        record.json = kThreeParts;
    }

    DrawingHint* Configure() { return Create<DrawingHint>(HintMode::Drawing, record); }
    static std::vector<Transform*> Parts(const DrawingHint* hint) {
        std::vector<Transform*> out;
        for (int i = 0; i < hint->pictureSpot->childCount(); ++i) out.push_back(hint->pictureSpot->GetChild(i));
        return out;
    }
    static std::vector<LineRenderer*> Lines(Transform* part) {
        return part->gameObject()->GetComponentsInChildren<LineRenderer>(true);
    }
    static std::vector<Vec3> Points(const Drawing::Element& stroke) {
        std::vector<Vec3> out;
        for (const auto& p : stroke.p) out.push_back({p.x, p.y, 0});
        return out;
    }
    // Runs frames until `done` holds (at most `limit` seconds); the seconds it took.
    float Until(const std::function<bool()>& done, float limit = 30) {
        float waited = 0;
        while (!done() && waited < limit) {
            runner->Step();
            waited += 1.f / 60;
        }
        EXPECT_TRUE(done()) << "not after " << limit << " s";
        return waited;
    }

    DrawingHintData record;
};

TEST_F(DrawingHintTest, TheClueCentresThePictureAndDrawsItsFirstPartWithThePen) {
    RemoteConfig::OverrideForTests().drawing_width = 0.05f;
    DrawingHint* hint = Configure();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Plays("modeDrawingAppear"), 1);
    // The bounds' centre (4, 1) lands where the spot stood.
    EXPECT_EQ(hint->pictureSpot->localPosition(), Vec3(0.5f - 4, -0.5f - 1, 0));
    EXPECT_EQ(hint->penOffset, hint->pictureSpot->localPosition());
    EXPECT_EQ(hint->partQueue.size(), 1u);
    EXPECT_FLOAT_EQ(hint->queueSpeedFactor, 1.25f);

    runner->Step();
    ASSERT_EQ(Parts(hint).size(), 1u);
    Transform* part = Parts(hint)[0];
    EXPECT_EQ(part->gameObject()->name(), "Part");
    EXPECT_EQ(part->localPosition(), Vec3(0, 0, 0));
    ASSERT_EQ(Lines(part).size(), 1u);
    LineRenderer* line = Lines(part)[0];
    EXPECT_EQ(line->gameObject()->name(), "Line_Renderer");
    EXPECT_EQ(line->gameObject()->layer(), engine::Layers::kUI);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 0.05f);
    EXPECT_EQ(line->startColor(), engine::Color::White());
    EXPECT_TRUE(hint->isDrawing);
    EXPECT_TRUE(hint->pen->gameObject()->activeSelf());

    // The pen travels to the first point, then rides the growing line's end.
    const Vec3 first = Vec3(3, 0, 0) + hint->penOffset;
    Until([&] { return hint->pen->localPosition() == first; });
    Seconds(0.3f);
    EXPECT_EQ(line->positionCount(), 2);
    // On the bottom edge, behind the line's growing end.
    const Vec3 pen = hint->pen->localPosition() - hint->penOffset;
    EXPECT_NEAR(pen.y, 0, 1e-4f);
    EXPECT_GT(pen.x, 3);
    EXPECT_LE(pen.x, 5);
    EXPECT_GT(Plays("drawSfx"), 0);

    // The square (8 units at 1.5 x 1.25 units a second) is done in about 4 s.
    const float took = Until([&] { return !hint->isDrawing; });
    EXPECT_NEAR(took, 8 / (1.5f * 1.25f), 0.8f);
    EXPECT_EQ(line->positions(), Points(hint->drawing->parts[0].e[0]));
    EXPECT_FALSE(hint->pen->gameObject()->activeSelf());  // nothing more waits
    EXPECT_EQ(hint->pen->localPosition(), Vec3(3, 0, 0) + hint->penOffset);
    Seconds(1);
    EXPECT_EQ(Parts(hint).size(), 1u);
}

TEST_F(DrawingHintTest, TurnChangesQueueThePartsInOrderOneDrawnAtATime) {
    DrawingHint* hint = Configure();
    Until([&] { return !hint->isDrawing && hint->partQueue.empty(); });
    ChangeTurn(hint);  // the first change is not due
    EXPECT_EQ(hint->nextPart, 1);
    ChangeTurn(hint);
    EXPECT_EQ(hint->nextPart, 2);
    runner->Step();
    ASSERT_EQ(Parts(hint).size(), 2u);
    // The dot: one point, no pen.
    EXPECT_FALSE(hint->isDrawing);
    ASSERT_EQ(Lines(Parts(hint)[1]).size(), 1u);
    EXPECT_EQ(Lines(Parts(hint)[1])[0]->positions(), std::vector<Vec3>{Vec3(4, 1, 0)});
    EXPECT_FALSE(hint->pen->gameObject()->activeSelf());

    ChangeTurn(hint);
    ChangeTurn(hint);
    runner->Step();
    ASSERT_EQ(Parts(hint).size(), 3u);
    Until([&] { return !hint->isDrawing; });
    const auto lines = Lines(Parts(hint)[2]);
    ASSERT_EQ(lines.size(), 2u);  // both strokes, in order
    EXPECT_EQ(lines[0]->positions(), Points(hint->drawing->parts[2].e[0]));
    EXPECT_EQ(lines[1]->positions(), Points(hint->drawing->parts[2].e[1]));
    ChangeTurn(hint);
    ChangeTurn(hint);  // nothing left to queue
    EXPECT_TRUE(hint->partQueue.empty());
    EXPECT_FLOAT_EQ(hint->queueSpeedFactor, 1);
    runner->Step();
    EXPECT_EQ(Parts(hint).size(), 3u);
}

TEST_F(DrawingHintTest, TheQueueSpeedCountsThePartsWaitingWhenTheyWereQueued) {
    record.initialReveal = 3;
    DrawingHint* hint = Configure();
    EXPECT_EQ(hint->partQueue, (std::deque<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(hint->queueSpeedFactor, 1.75f);
    runner->Step();
    EXPECT_EQ(hint->partQueue.size(), 2u);
    EXPECT_FLOAT_EQ(hint->queueSpeedFactor, 1.75f);  // not recomputed as parts leave
    hint->NextHint();                                // nothing left to queue
    EXPECT_FLOAT_EQ(hint->queueSpeedFactor, 1.5f);
    EXPECT_TRUE(hint->pen->gameObject()->activeSelf() || hint->isDrawing);

    record.initialReveal = 10;  // more than there are
    DrawingHint* all = Configure();
    EXPECT_EQ(all->nextPart, 3);
    EXPECT_EQ(all->partQueue.size(), 3u);
}

TEST_F(DrawingHintTest, TheFinalRevealHurriesTheQueueThenFadesInTheRest) {
    DrawingHint* hint = Configure();
    Seconds(0.5f);  // the square is under way
    engine::RoutineHandle reveal = host->StartCoroutine(hint->FinalReveal());
    EXPECT_FLOAT_EQ(hint->drawSpeed, 3);
    Until([&] { return !hint->isDrawing; }, 3);
    EXPECT_TRUE(reveal.IsRunning());
    // DrawAll ran the frame the queue emptied; the routine ends one frame on.
    Until([&] { return !reveal.IsRunning(); }, 0.1f);
    const auto parts = Parts(hint);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(hint->nextPart, 1);  // DrawAll leaves it
    EXPECT_EQ(Lines(parts[0])[0]->positions(), Points(hint->drawing->parts[0].e[0]));

    // The never-queued parts have all their points and fade in 0.2 s apart.
    auto alpha = [](LineRenderer* line) {
        engine::MaterialPropertyBlock block;
        line->GetPropertyBlock(block);
        return block.GetColor("_Color").a;
    };
    const auto zigzag = Lines(parts[2]);
    ASSERT_EQ(zigzag.size(), 2u);
    EXPECT_EQ(zigzag[0]->positions(), Points(hint->drawing->parts[2].e[0]));
    EXPECT_FLOAT_EQ(alpha(Lines(parts[1])[0]), alpha(Lines(parts[1])[0]));
    Seconds(0.25f);
    const float dot = alpha(Lines(parts[1])[0]);
    EXPECT_GT(dot, 0.2f);
    EXPECT_LT(dot, 1);
    EXPECT_FLOAT_EQ(alpha(zigzag[0]), alpha(zigzag[1]));  // one part fades as one
    EXPECT_LT(alpha(zigzag[0]), dot);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(alpha(Lines(parts[1])[0]), 1);
    EXPECT_FLOAT_EQ(alpha(zigzag[0]), 1);
}

TEST_F(DrawingHintTest, AtFinalSpeedThePenDrawsOnlyEveryThirdPoint) {
    record.initialReveal = 0;
    DrawingHint* hint = Configure();
    hint->drawSpeed = 3;
    ChangeTurn(hint);
    ChangeTurn(hint);  // the square
    ChangeTurn(hint);
    ChangeTurn(hint);  // the dot
    Until([&] { return Parts(hint).size() == 2 && !hint->isDrawing; });
    const int before = Plays("drawSfx");
    ChangeTurn(hint);
    ChangeTurn(hint);  // the zigzag
    Until([&] { return Parts(hint).size() == 3; });
    LineRenderer* zigzag = Lines(Parts(hint)[2])[0];
    Until([&] { return !hint->isDrawing; });
    // Of ten points the pen draws to 3, 6 and 9; the two-point stroke after
    // it appears at once.
    EXPECT_EQ(Plays("drawSfx") - before, 3);
    EXPECT_EQ(zigzag->positions(), Points(hint->drawing->parts[2].e[0]));
    EXPECT_EQ(Lines(Parts(hint)[2])[1]->positions(), Points(hint->drawing->parts[2].e[1]));
}

TEST_F(DrawingHintTest, AQuickRevealFadesEverythingNotQueuedAtOnce) {
    DrawingHint* hint = Configure();
    hint->QuickReveal();  // part 0 still waits for its holder
    EXPECT_TRUE(hint->IsRevealed);
    const auto faded = Parts(hint);
    ASSERT_EQ(faded.size(), 2u);
    Seconds(0.6f);
    for (Transform* part : faded)
        for (LineRenderer* line : Lines(part)) {
            engine::MaterialPropertyBlock block;
            line->GetPropertyBlock(block);
            EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 1);  // the delay came out negative: no wait
        }
    Until([&] { return !hint->isDrawing && hint->partQueue.empty(); });
    EXPECT_EQ(Parts(hint).size(), 3u);
}

// Broken drawings, from the data or the remote extras: logged, reported
// unusable so the stage skips them, and a clue given one anyway draws nothing.
TEST_F(DrawingHintTest, AnEmptyOrUnreadableDrawingIsLoggedAndUnusable) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"", "Json is null"},
        {"{\"parts\":[{\"e\":[{\"p\":[{\"x\":1", "can't be read"},
        {"[1, 2, 3]", "can't be read"},
        {R"({"parts":[{"e":[{"p":[{"x":"one","y":2}]}]}]})", "can't be read"},
        {R"({"parts":"none"})", "can't be read"},
        {R"({"answer":"EMPTY","total_parts":-1,"parts":[]})", "has no points to draw"},
        {R"({"parts":[{"e":[]},{"e":[{"p":[]}]}]})", "has no points to draw"},
    };
    for (const Case& c : cases) {
        record.json = c.json;
        const std::size_t before = logLines().size();
        EXPECT_FALSE(record.IsUsable()) << c.json;
        bool said = false;
        for (std::size_t i = before; i < logLines().size(); ++i)
            said |= logLines()[i].find(c.logged) != std::string::npos;
        EXPECT_TRUE(said) << c.json;
        DrawingHint* hint = Configure();
        ASSERT_NE(hint, nullptr);
        hint->NextHint();
        hint->QuickReveal();
        Seconds(0.2f);
        RunToEnd(hint->FinalReveal(), 1);
    }
    record.json = kThreeParts;
    EXPECT_TRUE(record.IsUsable());

    // An extra level of the remote configuration with a broken drawing.
    WordsData data;
    data.ApplyExtraLevels(R"({"drawings":[{"answer":"KITE","json":"{not json"},{"answer":"DOT","json":)"
                          R"("{\"parts\":[{\"e\":[{\"p\":[{\"x\":0,\"y\":0}]}]}]}"}]})");
    ASSERT_EQ(data.drawings.hints.size(), 2u);
    EXPECT_FALSE(data.drawings.hints[0].IsUsable());
    EXPECT_TRUE(Logged("The drawing of \"KITE\" can't be read"));
    EXPECT_TRUE(data.drawings.hints[1].IsUsable());
    EXPECT_EQ(data.drawings.hints[1].initialReveal, 1);
    const Answer& any = data.drawings.hints[0];
    EXPECT_FALSE(any.IsUsable());  // asked through the base, as the stage does
    EXPECT_TRUE(TextHintData{}.IsUsable());
}

TEST(DrawingJson, ReadsAndWritesTheEditorsFormat) {
    const Drawing d = *Drawing::Parse(kThreeParts);
    EXPECT_EQ(d.answer, "TEST");
    EXPECT_EQ(d.total_parts, 3);
    ASSERT_EQ(d.parts.size(), 3u);
    EXPECT_EQ(d.parts[2].e.size(), 2u);
    EXPECT_FLOAT_EQ(d.parts[2].e[0].p[1].x, 3.2f);
    EXPECT_EQ(d.PointCount(), 18);
    engine::Vec2 min, max;
    d.Bounds(min, max);
    EXPECT_EQ(min, engine::Vec2(3, 0));
    EXPECT_EQ(max, engine::Vec2(5, 2));
    // Written back compact, fields in order, the same values read again.
    const std::string text = d.ToJson();
    EXPECT_EQ(text.rfind(R"({"answer":"TEST","total_parts":3,"parts":[{"e":[{"p":[{"x":3.0,"y":0.0},)", 0), 0u) << text;
    const Drawing again = *Drawing::Parse(text);
    EXPECT_EQ(again.ToJson(), text);
    EXPECT_EQ(Drawing{}.ToJson(), R"({"answer":"","total_parts":-1,"parts":[]})");
    EXPECT_FALSE(Drawing{}.HasPoints());
}

}  // namespace
