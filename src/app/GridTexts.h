// A grid's texts as they stand, a plain table of strings: what a printed page
// or a report reads of a grid on screen, without reaching the control.
#pragma once

#include <QString>
#include <cstddef>
#include <vector>

namespace vemora {

class FlexGrid;

// The texts of a grid, heading rows included.
struct GridTexts
{
    std::vector<std::vector<QString>> rows;

    int Rows() const { return static_cast<int>(rows.size()); }
    // A cell's text; empty outside the grid.
    QString Cell(int row, int col) const
    {
        if (row < 0 || row >= Rows()) return QString();
        const std::vector<QString>& cells = rows[static_cast<std::size_t>(row)];
        if (col < 0 || col >= static_cast<int>(cells.size())) return QString();
        return cells[static_cast<std::size_t>(col)];
    }
};

// Every cell of `grid`, row by row.
GridTexts TextsOf(const FlexGrid& grid);

} // namespace vemora
