/*
 * Builds the drawing editor's scene: camera, drawing root, Painter, and a canvas of controls wired
 * to that Painter. The stroke and part button templates are registered first, and the Painter
 * receives them by name. All editing state lives in the Painter; the controls hold only a checked
 * reference to it and call its methods. Canvas children are created back to front, so the drawing
 * surface has to come before everything that should take taps over it.
 */
#include "scenes/PainterScene.h"

#include <functional>
#include <string>

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "debug/Painter.h"
#include "debug/PainterSurface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/SceneFoundation.h"
#include "ui/ButtonScale.h"
#include "ui/Look.h"

namespace scenes {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

// Used both to register the template and to fill the Painter's field, so the two cannot drift
// apart.
constexpr const char* kLineTemplate = "Painter_Line";
constexpr const char* kPartButtonTemplate = "Painter_PartButton";

// Both anchor corners are the same point, so size is the full size and position is an offset from
// that point of the parent. With anchor {0.5, 1} a y of -90 lies 90 units below the top edge; with
// {0.5, 0} a y of 70 lies 70 above the bottom.
RectTransform* Box(const std::string& name, Transform* parent, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Text* Label(Transform* parent, const std::string& text, int size, Vec2 box, engine::Color colour) {
    auto* label = Box("Label", parent, {0, 0}, box)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(colour);
    // Text ignores the pointer, so a tap on a caption reaches the button or field beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// The name serves as both object name and visible caption, so renaming a control changes what the
// user reads. Positions count from the middle of the parent's bottom edge.
engine::Button* Control(const std::string& name, Transform* parent, Vec2 position, Vec2 size, engine::Color fill,
                        std::function<void()> onClick) {
    auto* rect = Box(name, parent, position, size, {0.5f, 0});
    look::PaintFace(rect, fill);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    rect->gameObject()->AddComponent<ButtonScale>();
    button->onClick.AddPersistentListener(std::move(onClick));
    Label(rect, name, look::type::kSmall, size, look::kInk);
    return button;
}

// Created on first use and shared by all strokes; changing its colour would recolour every line
// that still uses it.
engine::MaterialPtr StrokeMaterial() {
    static const engine::MaterialPtr material = [] {
        engine::MaterialPtr m = engine::Material::Create("Unlit/Color", "Painter_Stroke");
        m->SetColor("_Color", engine::Color(1, 1, 1, 1));
        return m;
    }();
    return material;
}

void RegisterTemplates() {
    engine::Templates::Register(kLineTemplate, [](engine::GameObject& root) {
        auto* line = root.AddComponent<engine::LineRenderer>();
        // Points are world positions, so moving a line's parent does not shift the stroke.
        line->useWorldSpace = true;
        line->startWidth = line->endWidth = 1.5f;  // times the remote drawing_width
        line->numCapVertices = 4;
        line->numCornerVertices = 3;
        line->SetSharedMaterial(StrokeMaterial());
    });
    engine::Templates::Register(kPartButtonTemplate, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<RectTransform>();
        rect->SetSizeDelta({110, 110});
        look::PaintFace(rect, look::kWhite);
        root.AddComponent<engine::Button>();
        Label(rect, "0", look::type::kBody, {110, 110}, look::kInk);
    });
}

}  // namespace

void BuildPainterScene(engine::Scene&) {
    RegisterTemplates();
    // The clue data the editor browses; the registry stays from the game when it came first.
    GameResources* resources = EnsureResources();

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = look::kStudioDark;
    camera->fieldOfView = 60;
    // Puts the plane z = 0 exactly kProjectionDepth in front of the camera, so changing the
    // distance here alone would break that match.
    cameraObject->transform()->SetPosition({0, 0, -Painter::kProjectionDepth});
    cameraObject->transform()->LookAt({0, 0, 0});

    auto* drawing = engine::GameObject::Create("Drawing");
    auto* painter = engine::GameObject::Create("Painter")->AddComponent<Painter>();
    painter->drawingPos = drawing->transform();
    painter->lineRenderer = engine::Template{kLineTemplate};
    painter->partButton = engine::Template{kPartButtonTemplate};
    // Points into the registry's own word data instead of a copy, so that data has to outlive the
    // Painter. Without word data the field keeps its default.
    if (resources->wordsData) painter->data = &resources->wordsData->drawings;

    auto* canvas = engine::Canvas::Create("Canvas");
    Transform* root = canvas->transform();
    // The surface first, so every control above it takes its own taps.
    auto* surface = RectTransform::Create("Surface", root);
    // Anchors at opposite corners with no extra size make the surface cover the whole canvas at
    // any resolution.
    surface->SetAnchors({0, 0}, {1, 1});
    surface->SetSizeDelta({0, 0});
    // Fully transparent, but still an image for the pointer to hit, so the surface receives
    // strokes without hiding the drawing.
    surface->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    surface->gameObject()->AddComponent<PainterSurface>()->painter = painter;

    // Top: the answer and the part buttons.
    auto* answer = Box("Answer", root, {0, -90}, {900, 120}, {0.5f, 1});
    look::PaintFace(answer, look::kPaper);
    engine::Text* answerText = Label(answer, "", look::type::kHeading, {860, 110}, look::kInk);
    auto* field = answer->gameObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(answerText);
    engine::Text* placeholder = Label(answer, "ANSWER", look::type::kHeading, {860, 110}, look::kGrey);
    // Label names each object "Label"; the new name tells this one from the answer's text beside
    // it.
    placeholder->gameObject()->SetName("Placeholder");
    field->SetPlaceholder(placeholder);
    painter->inputField = field;

    auto* parts = Box("Parts", root, {0, -230}, {1040, 120}, {0.5f, 1});
    auto* row = parts->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With 110 wide buttons, eight take 8 * 110 + 7 * 12 = 964 of the row's 1040 units; a ninth
    // brings it to 1086 and runs over the edges.
    row->SetSpacing(12);
    // The row only positions its children; the buttons keep the size set in their template.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    painter->partsList = parts;

    // Bottom: three rows of controls and the simplification tolerance.
    engine::Ref<Painter> p = painter;
    // Turns a Painter method into a click handler. The reference is checked at each click, so a
    // button that outlives the Painter does nothing.
    auto call = [p](void (Painter::*method)()) {
        return [p, method] {
            if (Painter* target = p.get()) (target->*method)();
        };
    };
    const Vec2 size{240, 110};
    const float y1 = 330, y2 = 200, y3 = 70;
    // Columns are 260 apart for 240 wide buttons and rows 130 apart for 110 high ones, which
    // leaves gaps of 20 both ways; a full row is 1020 wide.
    const float xs[4] = {-390, -130, 130, 390};
    Control("New part", root, {xs[0], y1}, size, look::kGold, call(&Painter::SavePart));
    Control("Undo", root, {xs[1], y1}, size, look::kGold, call(&Painter::OnUndo));
    // Handed to the Painter, as are the two arrow buttons below, so that it can reach them later;
    // the other controls are only wired to it.
    painter->removeBtn = Control("Remove", root, {xs[2], y1}, size, look::kRed, call(&Painter::Remove));
    Control("Clear", root, {xs[3], y1}, size, look::kRed, call(&Painter::ClearDrawing));
    painter->left = Control("<", root, {xs[0], y2}, size, look::kViolet, call(&Painter::OnLeft));
    painter->right = Control(">", root, {xs[1], y2}, size, look::kViolet, call(&Painter::OnRight));
    Control("Simplify", root, {xs[2], y2}, size, look::kGreen, call(&Painter::ToDrawing));
    Control("Replay", root, {xs[3], y2}, size, look::kGreen, call(&Painter::SlowRedraw));
    Control("Next", root, {xs[0], y3}, size, look::kPaper, call(&Painter::NextDrawing));
    Control("Share", root, {xs[1], y3}, size, look::kPink, call(&Painter::Share));
    Control("Game", root, {xs[3], y3}, size, look::kGrey, call(&Painter::GetBackToGame));

    // The tolerance, 0 to 0.2 world units.
    auto* track = Box("Reduction", root, {0, 460}, {780, 40}, {0.5f, 0});
    look::PaintFace(track, look::kRow);
    auto* fill = RectTransform::Create("Fill", track);
    // Starts as a strip of no width on the left edge, as high as the track.
    fill->SetAnchors({0, 0}, {0, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(look::kGold);
    auto* handle = RectTransform::Create("Handle", track);
    handle->SetSizeDelta({60, 60});
    look::PaintFace(handle, look::kWhite);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 0.2f);
    // Takes over the Painter's current tolerance silently, so building the scene does not call
    // Reduction.
    slider->SetValueWithoutNotify(painter->quality_reduction);
    auto* caption = Box("Caption", root, {0, 520}, {780, 60}, {0.5f, 0});
    engine::Text* tolerance = caption->gameObject()->AddComponent<engine::Text>();
    tolerance->SetFontSize(look::type::kSmall);
    tolerance->SetAlignment(engine::TextAnchor::MiddleCenter);
    tolerance->SetColor(look::kWhite);
    tolerance->SetRaycastTarget(false);
    // Rounds to three decimals by adding 0.5 before the cast: 0.0376 becomes 38 and reads 0.038.
    // This holds for values of zero or more, which the slider's range ensures.
    auto showTolerance = [t = engine::Ref<engine::Text>(tolerance)](float v) {
        if (t) t->SetText(engine::Str("Simplify within ", static_cast<int>(v * 1000 + 0.5f) / 1000.f, " units"));
    };
    // Needed once by hand, because the silent set above triggers no listener.
    showTolerance(painter->quality_reduction);
    // The listener keeps its own copies of both references, so it stays valid after this function
    // returns. The caption follows the slider even if the Painter is gone.
    slider->onValueChanged.AddPersistentListener([p, showTolerance](float v) {
        if (Painter* target = p.get()) target->Reduction(v);
        showTolerance(v);
    });
}

}  // namespace scenes
