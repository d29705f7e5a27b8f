// Reading the six grids back into the store, as the save and the row
// operations do. A table goes into the store whole or not at all: a cell
// that holds text which is not a number as a whole, or a number too large
// for the project file, or a profile node row without its elevation or
// accumulated length, stops its read-back with a message naming the table,
// the row and the column, and puts the focus on that cell.
#include <QGroupBox>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/AppContext.h"
#include "app/NumberEntry.h"
#include "input/frmLCC.h"
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/TabControl.h"
#include "platform/Ui.h"
#include "project/NodeTypes.h"
#include "project/ProfileColumns.h"
#include "project/ProfileNodes.h"
#include "project/ProjectStore.h"

namespace vemora {

namespace {

// A cell that holds no value: blanks only, or a lone full stop.
bool IsEmptyCell(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String(".");
}

// The whole-text rule of every table: an empty cell reads 0; any other
// text must be a number as a whole.
NumberReading ReadWholeCell(const QString& text, float& value)
{
    if (IsEmptyCell(text)) {
        value = 0;
        return NumberReading::Read;
    }
    return ReadNumberText(text, value);
}

// The profile's node rows are rows 1 to the last of its first `rows` that
// holds an elevation or an accumulated length (columns 1 and 2); the empty
// rows after it (a row Enter added at the end and nobody filled) end the
// profile.
int NodeRowCount(const FlexGrid* g, int rows)
{
    int count = rows;
    while (count > 0 && IsEmptyCell(g->TextMatrix(count, 1)) &&
           IsEmptyCell(g->TextMatrix(count, 2)))
        --count;
    return count;
}

// The first of the elevation and accumulated length that a node row lacks
// (its column), 0 when it has both.
int MissingNodeColumn(const FlexGrid* g, int row)
{
    for (int c = 1; c <= 2; ++c)
        if (IsEmptyCell(g->TextMatrix(row, c))) return c;
    return 0;
}

// The laying rows and the item of LayingCost each holds.
constexpr int LayingRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
int LayingItemOfRow(int row)
{
    return row <= 8 ? row : row - 2;
}

} // namespace

// Reads the given cells by the whole-text rule; nothing when one is refused
// (after the message, or described in `quiet`).
std::optional<std::vector<float>> frmLCC::ReadWholeCells(GridCellEditor* editing,
                                                         const QString& table,
                                                         const std::vector<QPoint>& cells,
                                                         QString* quiet)
{
    const FlexGrid* grid = editing->grid();
    std::vector<float> values(cells.size(), 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QPoint& cell = cells[i];
        const NumberReading reading =
            ReadWholeCell(grid->TextMatrix(cell.y(), cell.x()), values[i]);
        if (reading != NumberReading::Read) {
            RefuseCell(editing, table, cell.y(), cell.x(), reading == NumberReading::TooLarge,
                       quiet);
            return std::nullopt;
        }
    }
    return values;
}

// Tells the user which cell is not a number (or too large a number) and
// puts the focus on it. Quietly, only describes it.
void frmLCC::RefuseCell(GridCellEditor* editing, const QString& table, int row, int col,
                        bool tooLarge, QString* quiet)
{
    FlexGrid* grid = editing->grid();
    const QString text = grid->TextMatrix(row, col).trimmed();
    const QString label = grid->TextMatrix(row, 0).trimmed();
    bool numbered = false;
    label.toInt(&numbered);
    const QString rowName = numbered ? label : QStringLiteral("\"%1\"").arg(label);
    // The laying conditions have their own heading row.
    const int headingRow = grid == msgLaying && row > 10 ? 10 : 0;
    const QString column = grid->TextMatrix(headingRow, col).trimmed();
    ShowRefusedCell(editing, row, col,
                    tooLarge ? QStringLiteral("The %1 table, row %2, column \"%3\": %4 !")
                                   .arg(table, rowName, column, TooLargeText(text))
                             : QStringLiteral("The %1 table holds \"%2\" in row %3, column "
                                              "\"%4\": enter a number !")
                                   .arg(table, text, rowName, column),
                    quiet);
}

// The window with the refused cell's page and panel up, the message over
// it, then the focus on that cell. Quietly, the message only goes into
// `quiet`, with every text of the table: a refused table has no value in the
// record, so its texts stand for it, and an edit of another of its cells
// still shows as an edit.
void frmLCC::ShowRefusedCell(GridCellEditor* editing, int row, int col, const QString& message,
                             QString* quiet)
{
    if (quiet) {
        const FlexGrid* grid = editing->grid();
        *quiet = message;
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                *quiet += QLatin1Char('\t') + grid->TextMatrix(r, c);
        return;
    }
    BringUp(editing->grid());
    ctx.ui.msgBox(message, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Error !"),
                  ctx.mainWindow().widget());
    editing->FocusCell(row, col);
}

bool frmLCC::ReadGrid(InputGrid grid, std::optional<QuietRead> quiet)
{
    ProjectStore& into = quiet ? quiet->into : ctx.store;
    QString* refused = quiet ? &quiet->refused : nullptr;
    switch (grid) {
    case InputGrid::Profile:
        return ReadProfileInto(into, refused);
    case InputGrid::Demand:
        return ReadYearDemand(cellsDemand, into, refused);
    case InputGrid::PumpDemand:
        return ReadYearDemand(cellsPumpDemand, into, refused);
    case InputGrid::Laying:
        return ReadLayingInto(into, refused);
    case InputGrid::Staff:
        return ReadStaffInto(into, refused);
    case InputGrid::OtherOperational:
        return ReadOtherOperationalInto(into, refused);
    }
    return true;
}

// Profile: columns 1 to 6 by the whole-text rule, column 7 by the node type
// names, column 0 as the node number (its row where it is no number). The
// rows after the node rows, and every node past the grid's rows, become
// empty nodes (999999); of these only the rows a load shows again keep their
// pipe data and type, so that the next save with no edit writes the same. A
// node row without its elevation or accumulated length is refused, as it
// would be saved as a node at 0; so is one that holds 999999 in both: the
// file would end the profile there and lose the rows after it.
bool frmLCC::ReadProfileInto(ProjectStore& s, QString* quiet)
{
    FlexGrid* g = msgProfile;
    const int rows = std::clamp(g->Rows() - 1, 0, MaxNodes);
    std::vector<QPoint> cells;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 6; ++c)
            cells.emplace_back(c, r);
    const auto values = ReadWholeCells(cellsProfile, QStringLiteral("profile"), cells, quiet);
    if (!values) return false;
    const auto value = [&](int r, int c) {
        return (*values)[static_cast<size_t>(6 * (r - 1) + c - 1)];
    };

    const int count = NodeRowCount(g, rows);
    for (int r = 1; r <= count; ++r) {
        if (const int c = MissingNodeColumn(g, r)) {
            ShowRefusedCell(cellsProfile, r, c,
                            QStringLiteral("Enter the %1 of row %2 of the profile !")
                                .arg(g->TextMatrix(0, c).trimmed().toLower())
                                .arg(r),
                            quiet);
            return false;
        }
        if (IsEndOfProfileMark(value(r, 1), value(r, 2))) {
            ShowRefusedCell(cellsProfile, r, 1,
                            QStringLiteral("The profile table holds 999999 as both the elevation "
                                           "and the accumulated length in row %1, which a project "
                                           "file reads as the end of the profile: change one of "
                                           "them !")
                                .arg(r),
                            quiet);
            return false;
        }
    }

    const int kept = std::min<int>(rows, ProfileRowsShown(count));
    Array1<int16_t, MaxNodes> number{};
    Array1<int16_t, MaxNodes> type{};
    std::array<Array1<float, MaxNodes>, ProfileNumberColumns.size()> columns{};
    for (int i = 1; i <= MaxNodes; ++i) {
        const auto n = static_cast<size_t>(i);
        number[n] = static_cast<int16_t>(i);
        for (int c = 1; c <= ProfileNumberCount; ++c)
            columns[static_cast<size_t>(c - 1)][n] = i <= kept ? value(i, c) : 0.0f;
        if (i > count) columns[0][n] = columns[1][n] = UnusedNode;
    }
    for (int i = 1; i <= kept; ++i) {
        const auto n = static_cast<size_t>(i);
        float label = 0;
        if (ReadNumberText(g->TextMatrix(i, 0), label) == NumberReading::Read &&
            std::fabs(label) <= 32767.0f)
            number[n] = static_cast<int16_t>(std::lround(label));
        type[n] = static_cast<int16_t>(NodeTypeCodeOf(g->TextMatrix(i, 7).toStdString()));
    }

    s.NodeCount = static_cast<int16_t>(count);
    s.NodeNumber = number;
    for (size_t c = 0; c < columns.size(); ++c)
        ColumnOf(s, ProfileNumberColumns[c]) = columns[c];
    s.NodeTypeCode = type;
    return true;
}

// Demand: rows 1 to the design life into YearDemand; every later year is 0.
bool frmLCC::ReadYearDemand(GridCellEditor* editing, ProjectStore& s, QString* quiet)
{
    const FlexGrid* grid = editing->grid();
    const int years = std::clamp<int>(s.DesignLife, 0, std::min(MaxYears, grid->Rows() - 1));
    std::vector<QPoint> cells;
    for (int r = 1; r <= years; ++r)
        cells.emplace_back(1, r);
    const auto values = ReadWholeCells(editing, QStringLiteral("demand"), cells, quiet);
    if (!values) return false;
    s.YearDemand.fill(0);
    for (int r = 1; r <= years; ++r)
        s.YearDemand[static_cast<size_t>(r)] = (*values)[static_cast<size_t>(r - 1)];
    return true;
}

// Laying rates (rows 1 to 8) and conditions (rows 11 to 15) into LayingCost
// 1 to 13; item 14 belongs to no row and is set to 0.
bool frmLCC::ReadLayingInto(ProjectStore& s, QString* quiet)
{
    std::vector<QPoint> cells;
    for (int r : LayingRows)
        cells.emplace_back(1, r);
    const auto values = ReadWholeCells(cellsLaying, QStringLiteral("laying"), cells, quiet);
    if (!values) return false;
    s.LayingCost.fill(0);
    for (size_t i = 0; i < cells.size(); ++i)
        s.LayingCost[static_cast<size_t>(LayingItemOfRow(cells[i].y()))] = (*values)[i];
    return true;
}

// Annual package (column 1) and percentage of time (column 2) of the eight
// staff categories.
bool frmLCC::ReadStaffInto(ProjectStore& s, QString* quiet)
{
    std::vector<QPoint> cells;
    for (int r = 1; r <= 8; ++r) {
        cells.emplace_back(1, r);
        cells.emplace_back(2, r);
    }
    const auto values = ReadWholeCells(cellsOperational, QStringLiteral("staff"), cells, quiet);
    if (!values) return false;
    for (size_t i = 0; i < cells.size(); ++i)
        s.StaffCost[static_cast<size_t>(cells[i].y())][static_cast<size_t>(cells[i].x())] =
            (*values)[i];
    return true;
}

// The five other expenses (column 1).
bool frmLCC::ReadOtherOperationalInto(ProjectStore& s, QString* quiet)
{
    std::vector<QPoint> cells;
    for (int r = 1; r <= 5; ++r)
        cells.emplace_back(1, r);
    const auto values =
        ReadWholeCells(cellsOtherOperational, QStringLiteral("other expenses"), cells, quiet);
    if (!values) return false;
    for (size_t i = 0; i < cells.size(); ++i)
        s.OtherExpenseAmount[static_cast<size_t>(cells[i].y())] = (*values)[i];
    return true;
}

} // namespace vemora
