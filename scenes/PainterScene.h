// The drawing editor's scene "__Painter": the drawing surface over the
// picture, the answer field and the part buttons at the top, the editor's
// controls at the bottom (docs in debug/Painter.h; README lists the controls).
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kPainterScene = "__Painter";

void BuildPainterScene(engine::Scene& scene);

}  // namespace scenes
