// Look: the game's one visual language. Every screen takes its colours, type
// sizes, rounded faces and icons from here, so that no screen drifts into a
// look of its own.
//
// The faces and icons are pictures under assets/pictures/ui, drawn by
// tools/look/make_look.py: a white rounded face with a soft black shadow
// (nine-sliced, so one picture serves every size; a tint colours the face and
// leaves the shadow black) and white icons drawn as shapes, never text glyphs.
#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace look {

using engine::Color;

// The palette.
inline constexpr Color kStudio{0.12f, 0.05f, 0.3f, 1};      // the studio's backdrop
inline constexpr Color kStudioDark{0.04f, 0.01f, 0.1f, 1};  // the bars round the canvas, the back row
inline constexpr Color kDim{0.02f, 0.f, 0.08f, 0.72f};      // behind a panel or card
inline constexpr Color kCard{0.22f, 0.1f, 0.45f, 1};
inline constexpr Color kRow{0.3f, 0.17f, 0.56f, 1};
inline constexpr Color kPaper{0.98f, 0.95f, 1, 1};  // the light card of the rules
inline constexpr Color kGold{1.f, 0.78f, 0.2f, 1};
inline constexpr Color kInk{0.18f, 0.07f, 0.3f, 1};
inline constexpr Color kViolet{0.45f, 0.33f, 0.75f, 1};
inline constexpr Color kPink{0.95f, 0.3f, 0.45f, 1};
inline constexpr Color kRed{0.9f, 0.3f, 0.35f, 1};
inline constexpr Color kGreen{0.3f, 0.78f, 0.42f, 1};
inline constexpr Color kGrey{0.45f, 0.45f, 0.52f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// The type scale, in canvas units (the canvas is 1080 wide).
namespace type {
inline constexpr int kDisplay = 120;  // the game's name
inline constexpr int kTitle = 84;     // a panel's or card's title
inline constexpr int kHeading = 70;
inline constexpr int kButton = 60;
inline constexpr int kBody = 48;
inline constexpr int kSmall = 38;
}  // namespace type

// The square buttons in the screen's corners.
inline constexpr float kCornerButton = 150;
inline constexpr float kCornerMargin = 40;

enum class Icon { Pause, Menu, Help, Settings, Sound, Music, Heart, Play };

// The rounded face with its shadow (nine-sliced), and the icons; none when a
// picture is missing (logged once; the element then draws as a plain rect).
const engine::SpritePtr& Face();
const engine::SpritePtr& IconSprite(Icon icon);

// Gives the rect a rounded face of `color` (its image).
engine::Image* PaintFace(engine::RectTransform* rect, Color color, bool catchesTaps = true);
// A square icon of `size` centred on `parent` (plus `offset`).
engine::Image* AddIcon(engine::Transform* parent, Icon icon, float size, engine::Vec2 offset = {0, 0},
                       Color color = kWhite);

}  // namespace look
