// LineRenderer: a strip through a list of points, in the object's own space
// or in world space, with a width that runs from startWidth to endWidth
// (times widthMultiplier) and a colour gradient along its length. The strip
// faces the camera that draws it. Corners are mitred (bevelled when sharp)
// unless numCornerVertices rounds them; numCapVertices rounds the two ends.
#pragma once
#include <vector>

#include "engine/ui/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.f;
    float endWidth = 1.f;
    float widthMultiplier = 1.f;
    int numCornerVertices = 0;  // extra vertices rounding each corner
    int numCapVertices = 0;     // extra vertices rounding each end
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (or read as the origin).
    void SetPosition(int index, const Vec3& p);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points);
    const std::vector<Vec3>& positions() const { return positions_; }

    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    // A two-colour gradient.
    void SetColors(const Color& start, const Color& end) {
        colorGradient = Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    }

    // The points in world space, whichever space they are kept in.
    std::vector<Vec3> WorldPositions() const;
    // Width and colour at a fraction 0..1 of the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const { return colorGradient.Evaluate(t); }

    Bounds localBounds() const override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
