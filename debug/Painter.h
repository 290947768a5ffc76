// Painter: the drawing editor of the scene "__Painter", where the line
// pictures of the drawing clue are made. Strokes drawn with one finger (or
// the mouse) go into parts; parts are reordered or removed, the strokes are
// simplified (Ramer-Douglas-Peucker), the picture is replayed slowly as the
// clue reveals it, and "Share" writes a PNG of the screen and the drawing
// JSON (the text a DrawingHintData record holds in `json`) into the data
// folder, logging both paths: the desktop's stand-in for a share sheet.
// Nothing else is saved; leaving the scene discards the picture.
//
// The picture lives in the scene: each part is a child "Part" of drawingPos,
// each stroke a "Line_Renderer" under its part, in world units at 10 units
// in front of the main camera.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Drawing.h"
#include "core/HintDataSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class InputField;
class LineRenderer;
}  // namespace engine

class Painter : public engine::Component {
public:
    using Drawing = ::Drawing;

    static constexpr const char* kShareImage = "shared img.png";
    static constexpr const char* kShareJson = "shared drawing.json";
    static constexpr float kProjectionDepth = 10;

    // Set by the scene.
    const DrawingData* data = nullptr;
    engine::Ref<engine::Transform> drawingPos;
    engine::Template lineRenderer;
    engine::Ref<engine::InputField> inputField;
    engine::Template partButton;
    engine::Ref<engine::Transform> partsList;
    engine::Ref<engine::Button> removeBtn;
    engine::Ref<engine::Button> left;
    engine::Ref<engine::Button> right;
    float accuracy = 0.2f;
    float quality_reduction = 0.02f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // [SECTION] Input
    void OnPress(int button);
    // A finger (or the mouse) that is down, at a screen position.
    void OnHold(engine::Vec2 screen);
    void OnRelease(engine::Vec2 screen);
    // The same for a point already in the editor's world.
    void HoldAt(const engine::Vec3& world);
    void ReleaseAt(const engine::Vec3& world);

    // [SECTION] Controls
    void SavePart();
    void OnUndo();
    void Remove();
    void OnLeft();
    void OnRight();
    void ClearDrawing();
    void Reduction(float value) { quality_reduction = value; }
    void ToDrawing();
    void SlowRedraw();
    void NextDrawing();
    void Share();
    void GetBackToGame();
    void LoadFromFile() {}
    void SaveToFile(const Drawing&) {}

    // [SECTION] Picture
    Drawing BuildDrawing();
    void LoadDrawing(const Drawing& d);
    void SelectPart(int index, engine::Transform* part);
    void UpdatePartButtons();

    // Drops the points the simplified line stays within `tolerance` of
    // (Ramer-Douglas-Peucker on x and y); the ends always stay.
    static void Simplify(std::vector<engine::Vec3>& points, float tolerance);

    int selectedPart() const { return selectedPart_; }
    bool redrawing() const { return redrawing_; }
    int nextDrawingIndex() const { return nextDrawingIndex_; }
    engine::Transform* currentPart() const { return currentPart_.get(); }
    engine::LineRenderer* currentLine() const { return currentLine_.get(); }
    // Where the last share wrote its files (empty before one).
    const std::string& lastImagePath() const { return lastImage_; }
    const std::string& lastJsonPath() const { return lastJson_; }

private:
    engine::Transform* NewPart();
    engine::LineRenderer* NewLine(engine::Transform* part);
    void AppendPoint(const engine::Vec3& point);
    void ColourPart(int index, const engine::Color& colour);
    int PartCount() const;
    engine::Routine Redraw(Drawing d);
    void FinishShare(bool imageWritten, const std::string& imagePath);

    engine::RoutineHandle redraw_;
    int selectedPart_ = -1;
    int nextDrawingIndex_ = 0;
    bool redrawing_ = false;
    engine::Vec3 lastPoint_{0, 0, 0};
    engine::Ref<engine::LineRenderer> currentLine_;
    engine::Ref<engine::Transform> currentPart_;
    // Pointers that are down, by id: last screen position and whether the
    // press began on the drawing surface.
    struct Pointer {
        engine::Vec2 position;
        bool onSurface = false;
    };
    std::map<int, Pointer> pointers_;
    bool pressedThisFrame_ = false;
    std::string lastImage_;
    std::string lastJson_;
};
