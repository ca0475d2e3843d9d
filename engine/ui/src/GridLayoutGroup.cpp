/*
 * Arranges children in equal cells of cellSize, filling one axis before wrapping to the next. The
 * two CalculateLayoutInput methods turn the child count and the constraint into size totals, and
 * SetCells places the children one axis at a time on the grid that GridSize works out. Widths have
 * to be settled before the vertical measurement, because a grid without a fixed count derives its
 * columns from the current rect width.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Vector2Int GridLayoutGroup::GridSize() const {
    int n = int(Children().size());
    if (n == 0) return {0, 0};
    Rect r = RectOf(this)->rect();
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        float w = r.width - padding.left - padding.right, h = r.height - padding.top - padding.bottom;
        float cw = cellSize.x + spacing.x, ch = cellSize.y + spacing.y;
        if (startAxis == StartAxis::Horizontal) {
            // A row of k cells has only k - 1 gaps, so one spacing is added to the width before
            // dividing: width 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. The 1e-3
            // keeps rounding from losing a column that fits exactly.
            cols = cw > 0 ? std::max(1, int(std::floor((w + spacing.x + 1e-3f) / cw))) : 1;
            rows = (n + cols - 1) / cols;
        } else {
            rows = ch > 0 ? std::max(1, int(std::floor((h + spacing.y + 1e-3f) / ch))) : 1;
            cols = (n + rows - 1) / rows;
        }
    }
    // Capping at n makes alignment work on the occupied block: five fixed columns holding two
    // children are centred as two columns.
    return {std::min(cols, n), std::min(rows, n)};
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int n = int(Children().size());
    int minCols = 1, prefCols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minCols = prefCols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        // Aims for a roughly square grid: 7 children prefer 3 columns, while the minimum stays at
        // 1.
        prefCols = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    }
    float pad = padding.left + padding.right;
    SetTotals(0, pad + (cellSize.x + spacing.x) * float(minCols) - spacing.x,
              pad + (cellSize.x + spacing.x) * float(prefCols) - spacing.x, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = int(Children().size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        Rect r = RectOf(this)->rect();
        float w = r.width - padding.left - padding.right;
        int cols = std::max(1, int(std::floor((w + spacing.x + 1e-3f) / std::max(1e-3f, cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    float pad = padding.top + padding.bottom;
    float h = pad + (cellSize.y + spacing.y) * float(std::max(rows, n > 0 ? 1 : 0)) - (n > 0 ? spacing.y : 0);
    SetTotals(1, h, h, -1);
}

void GridLayoutGroup::SetCells(int axis) {
    auto kids = Children();
    if (kids.empty()) return;
    Vector2Int g = GridSize();
    int cols = std::max(1, g.x), rows = std::max(1, g.y);
    // Values 1 and 3 mirror the columns, 2 and 3 the rows. With 3 columns and corner 1 the first
    // child lands in column 2.
    int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
    int cellsPerMain = startAxis == StartAxis::Horizontal ? cols : rows;
    Vector2 required(float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                     float(rows) * cellSize.y + float(rows - 1) * spacing.y);
    Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (size_t i = 0; i < kids.size(); ++i) {
        int main = int(i) % cellsPerMain, cross = int(i) / cellsPerMain;
        int x = startAxis == StartAxis::Horizontal ? main : cross;
        int y = startAxis == StartAxis::Horizontal ? cross : main;
        if (cornerX == 1) x = cols - 1 - x;
        if (cornerY == 1) y = rows - 1 - y;
        if (axis == 0)
            SetChildAlongAxis(kids[i], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
        else
            SetChildAlongAxis(kids[i], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
    }
}

}  // namespace engine::ui
