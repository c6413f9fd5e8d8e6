/*
 * Turns a child's index into its rectangle. The cells per line are settled first, then the block
 * of all cells is aligned in the area, and the cell is counted off from the block's top left
 * corner.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace engine {
namespace {

int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

REGISTER_TYPE(Grid, Component);

void Grid::Describe(Description<Grid>& type) {
    type.Field("cell", &Grid::cell)
        .Field("columns", &Grid::columns)
        .Field("rows", &Grid::rows)
        .Field("align", &Grid::align);
}

Rect Grid::Cell(const Rect& area, int index, int count) const {
    // Keeps float error from losing a column: 299.999 / 100 still gives 3.
    constexpr float kRounding = 0.01F;
    const int fitting = cell.x > 0 ? static_cast<int>(area.Size().x / cell.x + kRounding) : 1;
    int perLine = std::max(1, columns > 0 ? columns : fitting);
    // Ten children in at most 3 rows need 4 per line, even if columns says 2.
    if (rows > 0) perLine = std::max(perLine, DivideRoundingUp(count, rows));

    const Vector2 size{cell.x > 0 ? cell.x : area.Size().x / static_cast<float>(perLine), cell.y};
    const Vector2 block = size * Vector2(std::min(count, perLine), DivideRoundingUp(count, perLine));
    const Vector2 spare = glm::max(area.Size() - block, 0.0F);
    const Vector2 share = ShareOf(align);
    const Vector2 topLeft{area.min.x + spare.x * share.x, area.max.y - spare.y * (1 - share.y)};

    const int line = index / perLine;
    const Vector2 corner = topLeft + size * Vector2(index % perLine, -line - 1);
    return {corner, corner + size};
}

}  // namespace engine
