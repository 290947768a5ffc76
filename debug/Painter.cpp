/*
 * Lets the user draw strokes with pointers, group them into parts, and load, replay or export the
 * result. The object tree is the picture: the children of drawingPos are the parts, and their
 * children are line renderers, one per stroke. A press opens a stroke, Update feeds it points and
 * the lift closes it; BuildDrawing reads the tree into a Drawing and LoadDrawing makes a tree from
 * one. The part buttons mirror the tree by index, so code that adds, moves or removes parts must
 * finish with UpdatePartButtons. The flag redrawing_ is shared by the replay and the controls that
 * cut its waiting short.
 */
#include "debug/Painter.h"

#include <algorithm>
#include <functional>

#include "core/CollectionExtensions.h"
#include "core/CorePlatform.h"
#include "core/GameTunables.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextFile.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLog = "painter";
constexpr const char* kGameplayScene = "__Gameplay";
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kSelected{1, 0, 0, 0.5f};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};

// Distance in the x-y plane from p to the nearest point of the segment, not of the endless line.
// For a (0,0), b (2,0) and p (5,4), t is 10 / 4 = 2.5, clamped to 1, so the distance is measured
// from b and is 5. When a and b coincide, as in a closed stroke, t is 0 and the division by zero
// is avoided.
float SegmentDistance(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec2 ab{b.x - a.x, b.y - a.y};
    const engine::Vec2 ap{p.x - a.x, p.y - a.y};
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(ap - ab * t);
}

// Marks the points between first and last that the simplified line needs.
void MarkKept(const std::vector<engine::Vec3>& pts, std::size_t first, std::size_t last, float tolerance,
              std::vector<bool>& keep) {
    // An explicit stack: a long hand-drawn stroke must not recurse deeply.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        // Copied, not referenced, because the next line destroys the stack entry.
        const auto [a, b] = spans.back();
        spans.pop_back();
        if (b <= a + 1) continue;
        // Below any real distance, so the first inner point is always taken as a candidate, even
        // one lying exactly on the segment.
        float worst = -1;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const float d = SegmentDistance(pts[i], pts[a], pts[b]);
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        // The farthest point splits the span and both halves are checked again; if even that one
        // is within tolerance, all points between a and b are dropped. A point exactly at the
        // tolerance is dropped too.
        if (worst > tolerance) {
            keep[at] = true;
            spans.push_back({a, at});
            spans.push_back({at, b});
        }
    }
}

}  // namespace

void Painter::Simplify(std::vector<engine::Vec3>& points, float tolerance) {
    // With fewer than three points there is nothing between the ends to drop. The test also keeps
    // an empty list away from front() and from size() - 1, which would wrap around.
    if (points.size() < 3) return;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    // Example with tolerance 0.5 and points (0,0), (1,0.1), (2,0), (2,2): (2,0) lies about 1.41
    // from the line between the ends and is kept; then (1,0.1) lies 0.1 from the span (0,0) to
    // (2,0) and is dropped, leaving three points.
    MarkKept(points, 0, points.size() - 1, tolerance, keep);
    std::vector<engine::Vec3> kept;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) kept.push_back(points[i]);
    points = std::move(kept);
}

void Painter::Start() { UpdatePartButtons(); }

void Painter::OnDisable() {
    // A lift that happens while the painter is disabled would go unseen, so held pointers are
    // forgotten here. Points already drawn stay in the picture.
    pointers_.clear();
    currentLine_.reset();
}

// [SECTION] Input

void Painter::Update() {
    // Every pointer that is down is sampled each frame; a lifted one ends the stroke.
    for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
        switch (e.phase) {
            case engine::PointerPhase::Down:
                // The flag tells a press on the drawing surface from one elsewhere, so OnPress
                // must have run before this Update. A pointer that went down elsewhere is tracked
                // but adds no points.
                pointers_[e.id] = {e.position, pressedThisFrame_};
                // The stroke starts where the finger went down, even when it moved on
                // before the frame's sampling below (a slow frame).
                if (pressedThisFrame_) OnHold(e.position);
                break;
            case engine::PointerPhase::Move:
                // Moves and lifts of pointers not in the map are ignored, such as those forgotten
                // by OnDisable.
                if (auto it = pointers_.find(e.id); it != pointers_.end()) it->second.position = e.position;
                break;
            case engine::PointerPhase::Up:
            case engine::PointerPhase::Cancel:
                if (auto it = pointers_.find(e.id); it != pointers_.end()) {
                    pointers_.erase(it);
                    OnRelease(e.position);
                }
                break;
        }
    }
    // Valid for one frame only; left set, it would make a later press outside the surface count as
    // drawing.
    pressedThisFrame_ = false;
    for (const auto& [id, pointer] : pointers_)
        if (pointer.onSurface) OnHold(pointer.position);
}

void Painter::OnPress(int /*button*/) {
    pressedThisFrame_ = true;
    // A press during a replay only tells it to finish without waiting. No stroke is opened, and
    // since the replay cleared currentLine_ when it began, the holds that follow do nothing.
    if (redrawing_) {
        redrawing_ = false;
        return;
    }
    // Strokes collect in the current part until SavePart, Remove or ClearDrawing empties the
    // reference; the next press then starts a new part.
    if (!currentPart_) currentPart_ = NewPart();
    currentLine_ = NewLine(currentPart_.get());
    UpdatePartButtons();
}

namespace {
engine::Vec3 ToWorld(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera, screen coordinates serve directly as world coordinates.
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, Painter::kProjectionDepth});
}
}  // namespace

void Painter::OnHold(engine::Vec2 screen) {
    if (!currentLine_) return;
    HoldAt(ToWorld(screen));
}

void Painter::HoldAt(const engine::Vec3& world) {
    if (!currentLine_) return;
    // Points no farther than `accuracy` from the last stored one are skipped, so a finger resting
    // in place does not add a point every frame.
    if (glm::length(world - lastPoint_) > accuracy) AppendPoint(world);
}

void Painter::OnRelease(engine::Vec2 screen) {
    if (!currentLine_) return;
    ReleaseAt(ToWorld(screen));
}

void Painter::ReleaseAt(const engine::Vec3& world) {
    engine::LineRenderer* line = currentLine_.get();
    if (!line) return;
    // A stroke of fewer than two points, such as a tap, is removed. A longer one gets the lift
    // position without the spacing test, so it ends exactly where the pointer was lifted.
    if (line->positionCount() < 2) {
        engine::GameObject::Destroy(line->gameObject());
    } else {
        AppendPoint(world);
    }
    currentLine_.reset();
}

void Painter::AppendPoint(const engine::Vec3& point) {
    engine::LineRenderer* line = currentLine_.get();
    if (!line) return;
    // The line is grown first, so the new point's index is the new count minus one: the first
    // point raises the count to 1 and goes to index 0.
    line->SetPositionCount(line->positionCount() + 1);
    line->SetPosition(line->positionCount() - 1, point);
    lastPoint_ = point;
}

engine::Transform* Painter::NewPart() {
    engine::GameObject* part = engine::GameObject::Create("Part", drawingPos.get());
    part->transform()->SetAsLastSibling();
    return part->transform();
}

engine::LineRenderer* Painter::NewLine(engine::Transform* part) {
    engine::GameObject* go = engine::Templates::Instantiate(lineRenderer, part);
    // Drawing goes on without a usable template: a bare object is made here, and a renderer is
    // added below if the object has none.
    if (!go) go = engine::GameObject::Create("Line_Renderer", part);
    go->SetName("Line_Renderer");
    auto* line = go->GetComponent<engine::LineRenderer>();
    if (!line) line = go->AddComponent<engine::LineRenderer>();
    line->widthMultiplier = GameTunables::Get().drawing_width;
    // Drops any points the template brings along, as positionCount decides in ReleaseAt whether a
    // stroke is long enough to keep.
    line->SetPositionCount(0);
    return line;
}

// [SECTION] Parts

int Painter::PartCount() const { return drawingPos ? drawingPos->childCount() : 0; }

void Painter::ColourPart(int index, const engine::Color& colour) {
    // Also covers an absent drawingPos, for which PartCount gives 0, so the GetChild below never
    // runs on null.
    if (index < 0 || index >= PartCount()) return;
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", colour);
    for (auto* line : drawingPos->GetChild(index)->gameObject()->GetComponentsInChildren<engine::LineRenderer>(true))
        line->SetPropertyBlock(block);
}

void Painter::UpdatePartButtons() {
    selectedPart_ = -1;
    // Immediate, because SelectPart counts the buttons and finds them by index right after this;
    // old buttons lingering until the end of the frame would shift both.
    if (partsList) TransformExtensions::DestroyChildrenImmediate(partsList.get());
    for (int i = 0; i < PartCount(); ++i) {
        ColourPart(i, kWhite);
        if (!partsList) continue;
        engine::GameObject* button = engine::Templates::Instantiate(partButton, partsList.get());
        if (!button) continue;
        if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(std::to_string(i));
        engine::Ref<Painter> self = this;
        // The button holds the part as well as its index. The index stays right because each
        // reordering or removal rebuilds all buttons, and the Ref lets a click on a vanished part
        // do nothing.
        engine::Ref<engine::Transform> part = drawingPos->GetChild(i);
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddPersistentListener([self, i, part] {
                if (self && part) self->SelectPart(i, part.get());
            });
    }
    // Nothing is selected after a rebuild, so the controls that act on a selection are switched
    // off until SelectPart switches them on.
    if (removeBtn) removeBtn->SetInteractable(false);
    if (left) left->SetInteractable(false);
    if (right) right->SetInteractable(false);
}

void Painter::SelectPart(int index, engine::Transform* part) {
    // Must come first: it takes the colour off the previous selection and resets selectedPart_ to
    // -1, which would undo the lines below.
    UpdatePartButtons();
    if (partsList && index >= 0 && index < partsList->childCount())
        if (auto* image = partsList->GetChild(index)->gameObject()->GetComponent<engine::Image>())
            image->SetColor(kYellow);
    selectedPart_ = part->GetSiblingIndex();
    ColourPart(selectedPart_, kSelected);
    // New strokes now go into the selected part, and undo works on it.
    currentPart_ = part;
    const int buttons = partsList ? partsList->childCount() : 0;
    if (removeBtn) removeBtn->SetInteractable(true);
    if (left) left->SetInteractable(index != 0);
    // The last part cannot move right: with 3 buttons, index 2 disables it, just as index 0
    // disables left.
    if (right) right->SetInteractable(index != buttons - 1);
}

void Painter::OnLeft() {
    const int buttons = partsList ? partsList->childCount() : 0;
    // Moves the part one place earlier, for example from index 2 to 1. Child order is the order in
    // which parts are saved and replayed. The rebuild that follows clears the selection, so
    // another move needs another click on the part.
    if (selectedPart_ >= 1 && selectedPart_ < buttons)
        drawingPos->GetChild(selectedPart_)->SetSiblingIndex(selectedPart_ - 1);
    UpdatePartButtons();
}

void Painter::OnRight() {
    const int buttons = partsList ? partsList->childCount() : 0;
    if (selectedPart_ >= 0 && selectedPart_ < buttons - 1)
        drawingPos->GetChild(selectedPart_)->SetSiblingIndex(selectedPart_ + 1);
    UpdatePartButtons();
}

void Painter::Remove() {
    if (selectedPart_ >= 0 && selectedPart_ < PartCount()) {
        // Immediate, so that the rebuild below no longer counts the part and the later ones
        // already have their new indices.
        engine::GameObject::DestroyImmediate(drawingPos->GetChild(selectedPart_)->gameObject());
        selectedPart_ = -1;
        currentPart_.reset();
    }
    UpdatePartButtons();
}

void Painter::OnUndo() {
    engine::Transform* part = currentPart_.get();
    // Undo reaches only strokes of the current part; to undo in an older part, select it first. A
    // part whose last stroke is undone stays as an empty part.
    if (!part || part->childCount() == 0) return;
    // Takes effect at the end of the frame: a second undo in the frame finds the same stroke.
    engine::GameObject::Destroy(part->GetChild(part->childCount() - 1)->gameObject());
}

// The strokes are already in the tree, so finishing a part only means forgetting it; the next
// press then opens a new one.
void Painter::SavePart() { currentPart_.reset(); }

void Painter::ClearDrawing() {
    if (inputField) inputField->SetText("");
    // Immediate, because LoadDrawing and the replay add new parts straight after this, and
    // leftovers would be counted and indexed with them.
    if (drawingPos) TransformExtensions::DestroyChildrenImmediate(drawingPos.get());
    currentLine_.reset();
    currentPart_.reset();
    UpdatePartButtons();
}

// [SECTION] Building and loading

Painter::Drawing Painter::BuildDrawing() {
    // Not a pure read: every call simplifies the strokes in the scene as well. Only x and y are
    // recorded, so loading the result puts all points at z 0.
    Drawing d;
    for (int i = 0; i < PartCount(); ++i) {
        engine::Transform* partObject = drawingPos->GetChild(i);
        Drawing::Part part;
        for (int s = 0; s < partObject->childCount(); ++s) {
            auto* line = partObject->GetChild(s)->gameObject()->GetComponent<engine::LineRenderer>();
            if (!line) continue;
            std::vector<engine::Vec3> points = line->positions();
            Simplify(points, quality_reduction);
            line->SetPositions(points);  // the strokes on screen are simplified too
            Drawing::Element element;
            for (const engine::Vec3& p : points) element.p.push_back({p.x, p.y});
            part.e.push_back(std::move(element));
        }
        d.parts.push_back(std::move(part));
        d.total_parts = static_cast<std::int32_t>(d.parts.size());
    }
    d.answer = inputField ? inputField->text() : std::string();
    return d;
}

void Painter::LoadDrawing(const Drawing& d) {
    // This also empties currentPart_, and the loop does not set it, so the first stroke drawn
    // after loading opens a new part of its own.
    ClearDrawing();
    for (const Drawing::Part& part : d.parts) {
        engine::Transform* partObject = NewPart();
        for (const Drawing::Element& element : part.e) {
            std::vector<engine::Vec3> points;
            points.reserve(element.p.size());
            for (const Drawing::Point& p : element.p) points.push_back({p.x, p.y, 0});
            NewLine(partObject)->SetPositions(std::move(points));
        }
    }
    if (inputField) inputField->SetText(d.answer);
    UpdatePartButtons();
}

// Rebuilds the picture from its own record, showing it just as it would look after being saved and
// loaded.
void Painter::ToDrawing() { LoadDrawing(BuildDrawing()); }

void Painter::NextDrawing() {
    ClearDrawing();
    ++nextDrawingIndex_;
    if (!data) {
        engine::Log::Error(kLog, "No elements in the list!");
        return;
    }
    const DrawingHintData record = CollectionExtensions::ElementAtWrapped(data->hints, nextDrawingIndex_);
    if (data->hints.empty()) return;
    // A record that yields no drawing leaves the canvas cleared, and the next call goes on to the
    // following index.
    if (std::optional<Drawing> d = record.GetDrawing()) LoadDrawing(*d);
}

// [SECTION] Slow redraw

void Painter::SlowRedraw() {
    if (!redrawing_) {
        // A replay told to finish may still be drawing its rest; the new one replaces it.
        if (redraw_.IsRunning()) StopCoroutine(redraw_);
        // The picture is recorded here as the argument, before the replay clears the canvas it was
        // read from.
        redraw_ = StartCoroutine(Redraw(BuildDrawing()));
    } else {
        // A second click does not stop the replay but ends its waiting, so the remaining strokes
        // appear at once.
        redrawing_ = false;
    }
}

// The drawing is taken by value, so it lives in the coroutine's own frame; a reference to the
// caller's temporary would dangle after the first wait.
engine::Routine Painter::Redraw(Drawing d) {
    redrawing_ = true;
    ClearDrawing();
    if (inputField) inputField->SetText(d.answer);
    // Clear, Next or Simplify may replace the picture while the replay waits:
    // its part or stroke is then gone, and the replay stops there, leaving
    // what the control made.
    bool cut = false;
    for (std::size_t n = 0; n < d.parts.size() && !cut; ++n) {
        // Held as a Ref, like the stroke below, because the object can be destroyed during any
        // wait; a raw pointer could not show that.
        engine::Ref<engine::Transform> partObject = NewPart();
        for (std::size_t e = 0; e < d.parts[n].e.size() && !cut; ++e) {
            const Drawing::Element& element = d.parts[n].e[e];
            cut = !partObject;
            if (cut) break;
            engine::Ref<engine::LineRenderer> line = NewLine(partObject.get());
            for (std::size_t i = 0; i < element.p.size() && !cut; ++i) {
                line->SetPositionCount(static_cast<int>(i) + 1);
                line->SetPosition(static_cast<int>(i), {element.p[i].x, element.p[i].y, 0});
                // One wait per point, so a stroke of 40 points takes at least about 0.6 seconds.
                // Once redrawing_ is off, the loops run to the end without waiting.
                if (redrawing_) co_await engine::WaitForSeconds{0.015f};
                // Tested straight after the wait, before the next turn of the loop uses the stroke
                // again.
                cut = !line;
            }
        }
        if (!cut && redrawing_) co_await engine::WaitForSeconds{0.5f};
        cut = cut || !partObject;
    }
    if (cut) {
        redrawing_ = false;
        co_return;
    }
    co_await engine::NextFrame{};
    UpdatePartButtons();
    redrawing_ = false;
}

// [SECTION] Share

void Painter::Share() {
    if (CorePlatform::isEditor()) {
        // In the editor nothing is written; the call's remaining effect is that the strokes on
        // screen are simplified.
        BuildDrawing();
        return;
    }
    // The next frame still shows the strokes as drawn; the export simplifies them afterwards.
    const std::string image = engine::DataFolder::PathOf(kShareImage);
    // The capture reports back later, when the painter may be gone, so the callback tests the Ref
    // first.
    engine::Ref<Painter> self = this;
    engine::ScreenCapture::CaptureScreenshot(image, [self, image](bool written) {
        if (Painter* p = self.get()) p->FinishShare(written, image);
    });
}

void Painter::FinishShare(bool imageWritten, const std::string& imagePath) {
    const Drawing d = BuildDrawing();
    const std::string jsonPath = engine::DataFolder::PathOf(kShareJson);
    // Written whether or not the picture was, so one failure does not cost the other file.
    const bool jsonWritten = engine::TextFile::Write(jsonPath, d.ToJson());
    if (imageWritten) {
        // Set only on success, so it keeps naming the last picture actually written; lastJson_
        // follows the same rule.
        lastImage_ = imagePath;
        engine::Log::Info(kLog, engine::Str("Shared the picture of \"", d.answer, "\" as ", imagePath));
    }
    if (jsonWritten) {
        lastJson_ = jsonPath;
        engine::Log::Info(kLog, engine::Str("Shared the drawing JSON of \"", d.answer, "\" as ", jsonPath));
    }
    const bool done = imageWritten && jsonWritten;
    engine::Log::Info(kLog, engine::Str("Share result: ", done ? "Done" : "NotDone", ", selected app: data folder"));
}

void Painter::GetBackToGame() { engine::SceneManager::LoadScene(kGameplayScene); }
