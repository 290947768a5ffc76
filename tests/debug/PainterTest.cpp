// The drawing editor: simplification, strokes and parts, the drawing JSON as
// the drawing clue reads it, browsing the clue's drawings and the replay.
#include <gtest/gtest.h>

#include "core/HintRecords.h"
#include "debug/Painter.h"
#include "engine/core/Core.h"
#include "engine/io/TextFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec3;

// Simplify edits the vector in place and needs no engine objects, hence a plain TEST without the
// fixture.
TEST(PainterSimplify, KnownPolylines) {
    struct Case {
        const char* name;
        std::vector<Vec3> in;
        float tolerance;
        std::vector<Vec3> out;
    };
    // In the corner case (2,0) lies about 1.41 from the straight line between the ends (0,0) and
    // (2,2), far beyond 0.1, while (1,0) and (2,1) lie on the straight runs to it. With two points
    // even a tolerance of 10, larger than their distance, removes nothing. In the closed loop both
    // ends are the same point, so there is no line between them to measure from, and the corners
    // must still survive.
    const std::vector<Case> cases = {
        {"collinear points go", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.01f, {{0, 0, 0}, {3, 0, 0}}},
        {"a corner stays",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}},
         0.1f,
         {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}},
        {"a wobble within the tolerance goes",
         {{0, 0, 0}, {1, 0.05f, 0}, {2, -0.05f, 0}, {3, 0, 0}},
         0.1f,
         {{0, 0, 0}, {3, 0, 0}}},
        {"a wobble beyond it stays",
         {{0, 0, 0}, {1, 0.5f, 0}, {2, -0.5f, 0}, {3, 0, 0}},
         0.1f,
         {{0, 0, 0}, {1, 0.5f, 0}, {2, -0.5f, 0}, {3, 0, 0}}},
        {"two points are left alone", {{0, 0, 0}, {5, 5, 0}}, 10, {{0, 0, 0}, {5, 5, 0}}},
        {"a closed loop keeps its far side",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}},
         0.1f,
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}},
        {"a point just inside the tolerance goes",
         {{0, 0, 0}, {1, 0.099f, 0}, {2, 0, 0}},
         0.1f,
         {{0, 0, 0}, {2, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> points = c.in;
        Painter::Simplify(points, c.tolerance);
        // Exact comparison works because points are dropped but not moved: whatever is left has
        // the coordinates it came in with.
        EXPECT_EQ(points, c.out) << c.name;
    }
}

class PainterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        engine::Templates::Register("Test_Line",
                                    [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); });
        engine::Templates::Register("Test_PartButton", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>();
            auto* label = engine::GameObject::Create("Label", root.transform());
            label->AddComponent<engine::RectTransform>();
            label->AddComponent<engine::Text>();
        });
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        auto* fieldObject = engine::GameObject::Create("Answer", canvas->transform());
        fieldObject->AddComponent<engine::RectTransform>();
        auto* field = fieldObject->AddComponent<engine::InputField>();
        auto* list = engine::GameObject::Create("Parts", canvas->transform());
        list->AddComponent<engine::RectTransform>();
        auto button = [&](const char* name) {
            auto* go = engine::GameObject::Create(name, canvas->transform());
            go->AddComponent<engine::RectTransform>();
            return go->AddComponent<engine::Button>();
        };
        // The painter gets its fields before the Step at the end, which is its first frame. No
        // clue data is assigned here; the tests that browse drawings set it themselves.
        painter = engine::GameObject::Create("Painter")->AddComponent<Painter>();
        painter->drawingPos = engine::GameObject::Create("Drawing")->transform();
        painter->lineRenderer = engine::Template{"Test_Line"};
        painter->partButton = engine::Template{"Test_PartButton"};
        painter->inputField = field;
        painter->partsList = list->transform();
        painter->removeBtn = button("Remove");
        painter->left = button("Left");
        painter->right = button("Right");
        // A small value, so the short test strokes keep their corners. The replay tests set it to
        // 0 because they count points.
        painter->quality_reduction = 0.01f;
        runner->Step();
    }

    // A stroke through the given points: a press, a hold at each, the release at the last.
    void Stroke(const std::vector<Vec3>& points) {
        painter->OnPress(0);
        // The points of a stroke must be further apart than the painter's accuracy, or the close
        // ones are not sampled.
        for (const Vec3& p : points) painter->HoldAt(p);
        // The release repeats the last held point, and a release is taken whatever its distance,
        // so the drawn line ends with the same point twice.
        painter->ReleaseAt(points.back());
    }

    int Parts() const { return painter->drawingPos->childCount(); }
    int StrokesOf(int part) const { return painter->drawingPos->GetChild(part)->childCount(); }
    int Buttons() const { return painter->partsList->childCount(); }
    // Usable only on a part that has a stroke, since it reads the first point of the first one.
    // The cast drops the fraction, so a start at x = 2 gives "2".
    std::string PartAnswer(int part) const {
        // Each test part's first stroke starts at x = its number.
        auto* line =
            painter->drawingPos->GetChild(part)->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
        return std::to_string(static_cast<int>(line->GetPosition(0).x));
    }

    // Clue records of one part with one stroke each, by answer.
    static DrawingData OneStrokeDrawings(std::initializer_list<const char*> answers) {
        DrawingData data;
        for (const char* answer : answers) {
            Drawing d;
            d.answer = answer;
            // From the outside in, the braces are the part, its list of strokes, one stroke, that
            // stroke's list of points, and the first point.
            d.parts.push_back({{{{{0, 0}, {1, 1}}}}});
            d.total_parts = 1;
            DrawingHintData record;
            record.answer = answer;
            record.json = d.ToJson();
            data.hints.push_back(record);
        }
        return data;
    }

    Painter* painter = nullptr;
};

// No parts at all is written as -1, not 0. A part without strokes is a different case and counts
// as 1, as the undo test shows.
TEST_F(PainterTest, EmptyPictureExportsMinusOnePartsAndAnEmptyList) {
    EXPECT_EQ(painter->BuildDrawing().ToJson(), R"({"answer":"","total_parts":-1,"parts":[]})");
}

// The press creates the part, while a stroke begins with the first hold. A release with no hold
// before it therefore adds no point and leaves no line in progress.
TEST_F(PainterTest, TapWithoutMovementLeavesAnEmptyPartWithItsButtonButNoStroke) {
    painter->OnPress(0);
    painter->ReleaseAt({1, 1, 0});
    runner->Step();
    EXPECT_EQ(Parts(), 1);
    EXPECT_EQ(StrokesOf(0), 0);
    EXPECT_EQ(Buttons(), 1);
    EXPECT_EQ(painter->currentLine(), nullptr);
}

// Distance is taken from the last point kept. (1.1, 0) is 0.1 from (1, 0) and is dropped, (1.5,
// 0.5) is about 0.71 away and stays, and (1.6, 0.5) is again 0.1 away and is dropped. With the
// release that makes three points, both in the line and in the export.
TEST_F(PainterTest, PointsCloserThanTheAccuracyAreNotSampled) {
    painter->accuracy = 0.2f;
    painter->OnPress(0);
    painter->HoldAt({1, 0, 0});
    painter->HoldAt({1.1f, 0, 0});  // too close
    painter->HoldAt({1.5f, 0.5f, 0});
    painter->HoldAt({1.6f, 0.5f, 0});   // too close again
    painter->ReleaseAt({1.65f, 0, 0});  // the release is always taken
    painter->HoldAt({1.7f, 0, 0});      // after the release: no stroke
    EXPECT_EQ(painter->BuildDrawing().PointCount(), 3);
    auto* line = painter->drawingPos->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(PainterTest, JsonRoundTripThroughTheDrawingCluesReader) {
    painter->inputField->SetText("HOUSE");
    Stroke({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    Stroke({{2, 2, 0}, {3, 3.5f, 0}, {4, 2, 0}});
    // Closes the first part with its two strokes, so the next press opens a second one. That
    // second part is not saved before the export, which has to include it all the same.
    painter->SavePart();
    Stroke({{-1, -1, 0}, {-2, -0.5f, 0}, {-3, -1.25f, 0}});
    const Painter::Drawing built = painter->BuildDrawing();
    ASSERT_EQ(built.total_parts, 2) << built.ToJson();
    ASSERT_EQ(built.parts[0].e.size(), 2u) << built.ToJson();
    DrawingHintData record;
    record.json = built.ToJson();
    // Read back through the clue record, the same way a drawing clue gets its picture, so this
    // checks the format both sides share and not just the painter's own output.
    const std::optional<Drawing> read = record.GetDrawing();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->answer, "HOUSE");
    EXPECT_EQ(read->total_parts, 2);
    ASSERT_EQ(read->parts.size(), 2u);
    EXPECT_EQ(read->parts[0].e.size(), 2u);
    EXPECT_EQ(read->parts[1].e.size(), 1u);
    for (std::size_t p = 0; p < 2; ++p)
        for (std::size_t e = 0; e < built.parts[p].e.size(); ++e) {
            ASSERT_EQ(read->parts[p].e[e].p.size(), built.parts[p].e[e].p.size());
            for (std::size_t i = 0; i < built.parts[p].e[e].p.size(); ++i) {
                EXPECT_EQ(read->parts[p].e[e].p[i].x, built.parts[p].e[e].p[i].x);  // exactly the same floats
                EXPECT_EQ(read->parts[p].e[e].p[i].y, built.parts[p].e[e].p[i].y);
            }
        }
    // Loaded into the editor and exported again without changes: the same text.
    painter->LoadDrawing(*read);
    EXPECT_EQ(painter->BuildDrawing().ToJson(), record.json);
    // Loading leaves no part open, so a stroke drawn next would start a new part instead of adding
    // to the last loaded one.
    EXPECT_EQ(painter->currentPart(), nullptr);
}

// Both strokes land in one part because SavePart is not called between them. Two undos in the same
// frame aim at the same stroke, so one is left after the Step. Once the last stroke is gone the
// part remains and is exported with an empty list.
TEST_F(PainterTest, UndoRemovesTheLastStrokeOnceAFrameAndKeepsTheEmptyPart) {
    Stroke({{0, 0.5f, 0}, {1, 1, 0}});
    Stroke({{2, 0, 0}, {3, 1, 0}});
    painter->OnUndo();
    painter->OnUndo();  // the first removal is still pending
    runner->Step();
    EXPECT_EQ(StrokesOf(0), 1);
    painter->OnUndo();
    runner->Step();
    EXPECT_EQ(Parts(), 1);
    EXPECT_EQ(StrokesOf(0), 0);
    EXPECT_EQ(painter->BuildDrawing().ToJson(), R"({"answer":"","total_parts":1,"parts":[{"e":[]}]})");
}

TEST_F(PainterTest, PartsMoveRemoveAndSelect) {
    for (int i = 0; i < 3; ++i) {
        // The x coordinate is the part's number and stays with it through every move, so the
        // joined PartAnswer string shows the order of the parts.
        Stroke({{static_cast<float>(i), 0.5f, 0}, {static_cast<float>(i), 1.5f, 0}});
        painter->SavePart();
    }
    ASSERT_EQ(Buttons(), 3);
    painter->SelectPart(0, painter->drawingPos->GetChild(0));
    EXPECT_EQ(painter->selectedPart(), 0);
    EXPECT_TRUE(painter->removeBtn->interactable());
    EXPECT_FALSE(painter->left->interactable());
    EXPECT_TRUE(painter->right->interactable());
    painter->OnLeft();  // the first part moves nothing
    // A move clears the selection even when nothing could be moved, so each further move below has
    // to select its part again.
    EXPECT_EQ(painter->selectedPart(), -1) << "the selection is cleared";
    EXPECT_EQ(PartAnswer(0) + PartAnswer(1) + PartAnswer(2), "012");

    painter->SelectPart(2, painter->drawingPos->GetChild(2));
    EXPECT_FALSE(painter->right->interactable());
    painter->OnRight();  // the last part moves nothing
    EXPECT_EQ(PartAnswer(0) + PartAnswer(1) + PartAnswer(2), "012");

    // Part 2 moves one place left, from 012 to 021. Then the first part moves right and changes
    // places with its neighbour, giving 201, and removing index 1 takes out part 0 and leaves 21.
    painter->SelectPart(2, painter->drawingPos->GetChild(2));
    painter->OnLeft();
    EXPECT_EQ(PartAnswer(0) + PartAnswer(1) + PartAnswer(2), "021");
    painter->SelectPart(0, painter->drawingPos->GetChild(0));
    painter->OnRight();
    EXPECT_EQ(PartAnswer(0) + PartAnswer(1) + PartAnswer(2), "201");

    painter->Remove();  // nothing selected: nothing removed, buttons rebuilt
    EXPECT_EQ(Parts(), 3);
    painter->SelectPart(1, painter->drawingPos->GetChild(1));
    painter->Remove();
    EXPECT_EQ(PartAnswer(0) + PartAnswer(1), "21");
    EXPECT_EQ(Buttons(), 2);
    EXPECT_EQ(painter->currentPart(), nullptr);
}

// The index goes up before the record is read, so browsing begins at record 1 and ZERO comes
// third. The fourth call has index 4, and 4 % 3 = 1 shows ONE again.
TEST_F(PainterTest, NextDrawingCyclesFromTheSecondRecord) {
    DrawingData data = OneStrokeDrawings({"ZERO", "ONE", "TWO"});
    // The painter keeps a pointer to this local, so the changes made to the records further down
    // are seen by the next call.
    painter->data = &data;
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        painter->NextDrawing();
        seen += painter->inputField->text() + " ";
    }
    EXPECT_EQ(seen, "ONE TWO ZERO ONE ");
    EXPECT_EQ(Parts(), 1);

    // The fifth call reaches 5 % 3 = 2, the record emptied here. A record that cannot be shown
    // still clears the picture, as does an empty list, so the previous drawing does not stay up.
    data.hints[2].json.clear();
    painter->NextDrawing();  // index 5: the record without JSON
    EXPECT_TRUE(Logged("Json is null"));
    EXPECT_EQ(Parts(), 0);
    data.hints.clear();
    painter->NextDrawing();
    EXPECT_TRUE(Logged("No elements in the list!"));
    EXPECT_EQ(Parts(), 0);
}

TEST_F(PainterTest, ReplayDrawsPointByPointInPartOrderAndAPressFinishesIt) {
    painter->quality_reduction = 0;
    Stroke({{0.5f, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    painter->SavePart();
    Stroke({{5, 5, 0}, {6, 6, 0}, {7, 5, 0}, {8, 6, 0}, {9, 5, 0}, {10, 6, 0}, {11, 5, 0}, {12, 6, 0}});
    painter->SlowRedraw();
    EXPECT_TRUE(painter->redrawing());
    // Right after the start: the first part's stroke has its first point only.
    ASSERT_EQ(Parts(), 1);
    auto line = [&](int part) {
        return painter->drawingPos->GetChild(part)->GetChild(0)->gameObject()->GetComponent<engine::LineRenderer>();
    };
    // The first point is placed by SlowRedraw itself, before any frame has run. The three Steps
    // below then bring the line to 2, 3 and 4 points.
    EXPECT_EQ(line(0)->positionCount(), 1);
    std::vector<int> counts;
    for (int f = 0; f < 3; ++f) {
        runner->Step();
        counts.push_back(line(0)->positionCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4})) << "one point per 0.015 s wait";
    EXPECT_EQ(Parts(), 1) << "the second part waits half a second";
    // Takes the replay just past the half-second wait between the parts, which leaves time for a
    // few of the second stroke's eight points. The exact number depends on frame timing, so the
    // checks ask for at least one and fewer than eight.
    runner->RunSeconds(0.55f);
    ASSERT_EQ(Parts(), 2);
    EXPECT_GE(line(1)->positionCount(), 1);
    EXPECT_LT(line(1)->positionCount(), 8);
    painter->OnPress(0);  // ends the replay: the rest is drawn without waits and no stroke starts
    EXPECT_FALSE(painter->redrawing());
    runner->RunFrames(3);
    EXPECT_EQ(line(1)->positionCount(), 8);
    EXPECT_EQ(Parts(), 2);
    EXPECT_EQ(painter->currentLine(), nullptr);
    // 4 points in the first stroke and 8 in the second make 12.
    EXPECT_EQ(painter->BuildDrawing().PointCount(), 12) << "the release points doubled the ends; the export drops them";
}

// A control that replaces or empties the picture while a slow replay waits
// between its points: the replay stops, and what the control left stays.
TEST_F(PainterTest, AReplayStopsWhenItsPictureIsReplacedMidway) {
    DrawingData data = OneStrokeDrawings({"ZERO", "ONE"});
    painter->data = &data;
    struct Case {
        const char* control;
        std::function<void()> act;
        int parts;
        const char* answer;
    };
    // Next shows ONE because browsing starts at the second record. Simplify ends with one part and
    // not two: it works on the picture as it stands, and the replay had redrawn nothing beyond the
    // first part when it was stopped.
    const std::vector<Case> cases = {
        {"Clear", [&] { painter->ClearDrawing(); }, 0, ""},
        {"Next", [&] { painter->NextDrawing(); }, 1, "ONE"},
        {"Simplify", [&] { painter->ToDrawing(); }, 1, "CAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The previous case ends with an extra stroke on the picture, which has to go before the
        // same drawing is made again.
        painter->ClearDrawing();
        painter->inputField->SetText("CAT");
        painter->quality_reduction = 0;
        Stroke({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}});
        Stroke({{0, 3, 0}, {1, 4, 0}, {2, 3, 0}});  // the first part has a second stroke to come
        painter->SavePart();
        Stroke({{5, 5, 0}, {6, 6, 0}, {7, 5, 0}});
        painter->SlowRedraw();
        runner->RunFrames(2);  // the replay waits inside the first part's first stroke
        ASSERT_TRUE(painter->redrawing());
        c.act();
        // Long enough for the rest of the replay: eleven points at 0.015 s and the half-second
        // wait between the parts. A replay still running would have added the second stroke and
        // the second part by now.
        runner->RunSeconds(2);  // the replay's waits, had it gone on
        EXPECT_FALSE(painter->redrawing());
        EXPECT_EQ(Parts(), c.parts);
        EXPECT_EQ(painter->inputField->text(), c.answer);
        EXPECT_EQ(Buttons(), c.parts);
        Stroke({{9, 9, 0}, {10, 10, 0}});  // the editor still draws
        // The stroke opens a part of its own, so the stopped replay has left no part open for it
        // to join.
        EXPECT_EQ(Parts(), c.parts + 1);
    }
}

TEST_F(PainterTest, ShareWithoutAWindowStillWritesTheDrawingJson) {
    painter->inputField->SetText("CAT");
    Stroke({{0, 0, 0}, {1, 1, 0}});
    painter->Share();
    // Sharing finishes over the following frames, so the path and the logged result are read after
    // these have run. The file must be there although the share itself reports NotDone.
    runner->RunFrames(2);
    ASSERT_FALSE(painter->lastJsonPath().empty());
    const auto text = engine::TextFile::Read(painter->lastJsonPath());
    ASSERT_TRUE(text);
    EXPECT_EQ(Drawing::Parse(*text)->answer, "CAT");
    EXPECT_TRUE(Logged("Share result: NotDone"));
}

}  // namespace
