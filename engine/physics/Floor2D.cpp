/*
 * Answers height and span queries from the transform's current position, and keeps Physics2D's
 * floor list in step with enabling.
 */
#include "engine/physics/Floor2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

float Floor2D::height() const { return transform()->position().y; }
// With halfWidth 2 at x 5, both 3 and 7 still count.
bool Floor2D::Spans(float x) const { return halfWidth <= 0.f || std::fabs(x - transform()->position().x) <= halfWidth; }
void Floor2D::OnEnable() { Physics2D::Add(this); }
void Floor2D::OnDisable() { Physics2D::Remove(this); }

}  // namespace engine
