/*
 * Places children in equal cells in two stages: the calculate methods report how much room the
 * grid wants, then SetCellsAlongAxis sizes and places the children. Horizontal steps belong before
 * vertical ones, because the flexible row count reads the width the rect already has, and the
 * final positions on both axes are written in the vertical pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up for a positive b: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A b of zero or
// less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    // The setter stores the count as given, so values below 1 are raised to 1 here and wherever
    // else it is used.
    const int n = std::max(1, constraintCount_);
    int minColumns = 0, preferredColumns = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = n; break;
        case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, n); break;
        case Constraint::Flexible:
            minColumns = 1;
            // Without a constraint the grid prefers to be about square: 10 children give
            // ceil(3.16) = 4 columns, with a single column as the minimum.
            preferredColumns = int(std::ceil(std::sqrt(double(count))));
            break;
    }
    // Each column counts as a cell plus a gap, and the last gap is taken off again: 3 columns of
    // 100 with spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding_.horizontal() + (cellSize_.x + spacing_.x) * float(minColumns) - spacing_.x,
                          padding_.horizontal() + (cellSize_.x + spacing_.x) * float(preferredColumns) - spacing_.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    const int n = std::max(1, constraintCount_);
    int minRows = 0;
    switch (constraint_) {
        case Constraint::FixedColumnCount: minRows = CeilDiv(count, n); break;
        case Constraint::FixedRowCount: minRows = n; break;
        case Constraint::Flexible: {
            // One spacing is added to the room because the last column has no gap after it: width
            // 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The
            // 0.001 keeps rounding from losing a column that just fits.
            const float width = rectTransform()->rect().width;
            const int cellCountX = std::max(1, int(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                              (cellSize_.x + spacing_.x))));
            minRows = CeilDiv(count, cellCountX);
            break;
        }
    }
    const float minSpace = padding_.vertical() + (cellSize_.y + spacing_.y) * float(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first; positions wait for the vertical pass, when both axes are known.
        for (RectTransform* child : rectChildren_) {
            SetChildAlongAxis(child, 0, 0, cellSize_.x, 1.f);
            SetChildAlongAxis(child, 1, 0, cellSize_.y, 1.f);
        }
        return;
    }
    // An empty grid has to leave here, since the clamps below need an upper bound of at least 1.
    if (count == 0) return;
    const Rect r = rectTransform()->rect();
    const int n = std::max(1, constraintCount_);
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = n;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = cellSize_.x + spacing_.x <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((r.width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                      (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0
                         ? INT_MAX
                         : std::max(1, int(std::floor((r.height - padding_.vertical() + spacing_.y + 0.001f) /
                                                      (cellSize_.y + spacing_.y))));
    }
    // The corner's number holds both sides: odd is right, 2 and above is lower. LowerRight = 3
    // gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells really in use, so that alignment moves the filled block and not empty
        // columns: 2 children under a fixed 5 columns give actualX = 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    const Vec2 required(float(actualX) * cellSize_.x + float(actualX - 1) * spacing_.x,
                        float(actualY) * cellSize_.y + float(actualY - 1) * spacing_.y);
    const Vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Offsets grow from the left and top, so a right or lower start corner mirrors the index
        // within the block: with 3 columns, x = 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x, 1.f);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y, 1.f);
    }
}

}  // namespace engine
