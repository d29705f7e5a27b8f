/*
 * Copies every cell text of a flex grid into a plain table, heading rows included, giving each row
 * as many cells as the grid has columns.
 */
#include "app/GridTexts.h"

#include "platform/FlexGrid.h"

namespace vemora {

GridTexts TextsOf(const FlexGrid& grid)
{
    GridTexts texts;
    texts.rows.resize(static_cast<size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        std::vector<QString>& cells = texts.rows[static_cast<size_t>(r)];
        cells.reserve(static_cast<size_t>(grid.Cols()));
        for (int c = 0; c < grid.Cols(); ++c)
            cells.push_back(grid.TextMatrix(r, c));
    }
    return texts;
}

} // namespace vemora
