// SceneKit: the building blocks every scene builder composes its interface
// from: stretched rects, boxes, painted panels, labels and buttons, and the
// rounded sprites they are drawn with.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "ui/Look.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace scenes {

// A rounded square of `size` pixels (white unless coloured), nine-sliced at
// its corners (a circle when the radius is half the size).
engine::SpritePtr RoundedSprite(const std::string& name, int size, float radius,
                                engine::Color color = engine::Color::White());
// The interface's shared shapes: a rounded square and a circle.
const engine::SpritePtr& Rounded();
const engine::SpritePtr& Round();

// A white, centred, plain label (the loading screen's).
engine::Text* MakeLabel(const char* name, engine::Transform* parent, const char* text, int size, engine::Vec2 position);

namespace kit {

// A rect that fills its parent.
engine::RectTransform* Stretched(const std::string& name, engine::Transform* parent);
// A rect of the given size, centred on its parent's centre plus `position`.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 position,
                           engine::Vec2 size);
// Gives a rect a coloured image, sliced from `sprite` when one is given.
engine::Image* Paint(engine::RectTransform* rect, engine::Color color, bool catchesTaps = true,
                     const engine::SpritePtr& sprite = nullptr);
// A Box painted in one step.
engine::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 position, engine::Vec2 size,
                     engine::Color color, const engine::SpritePtr& sprite = nullptr);

// A centred label in a box of its own; it never takes taps.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                    engine::Vec2 position, engine::Vec2 box = {1000, 200}, engine::Color color = engine::Color::White(),
                    bool bold = true);
// Texts the game fills at run time shrink to fit their box, down to `smallest`.
engine::Text* Fitting(engine::Text* label, int smallest);

struct ButtonLook {
    engine::Color fill;
    engine::Color ink = engine::Color::White();
    int fontSize = look::type::kButton;
    bool faceChild = false;                         // the rounded face is a child that alone shrinks while pressed
    bool pulse = false;                             // the whole button grows and shrinks endlessly
    std::optional<look::Icon> icon = std::nullopt;  // drawn on the face, under the label
};
constexpr engine::Vec2 kButtonSize{640, 150};

// A button with the game's rounded face and a centred label (none when
// empty); `onClick` is bound as the scene's listener.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Vec2 position, const ButtonLook& style, std::function<void()> onClick = nullptr,
                           engine::Vec2 size = kButtonSize);

}  // namespace kit
}  // namespace scenes
