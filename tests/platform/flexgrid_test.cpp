// The grid's current-cell events, fixed cells, sizes in twips and cell
// formats, driven through its members and through real key and mouse events.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/FlexGrid.h"
#include "platform/KeyCodes.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "support/WaitLimit.h"

using namespace vemora;

namespace {

// Records every event of a grid as text, with the current cell at the time.
struct EventLog
{
    // The grid is held by reference, so a log must not outlive its grid.
    FlexGrid& g;
    QStringList events;
    // Each handler records the signal name with the row and column current when the signal fires,
    // so the order of change events shows up in the log.
    explicit EventLog(FlexGrid& grid) : g(grid)
    {
        QObject::connect(&g, &FlexGrid::LeaveCell, &g, [this] { add("Leave"); });
        QObject::connect(&g, &FlexGrid::EnterCell, &g, [this] { add("Enter"); });
        QObject::connect(&g, &FlexGrid::Click, &g, [this] { add("Click"); });
        // Only the button number is kept from MouseDown, giving entries such as "Down1" for left
        // and "Down2" for right.
        QObject::connect(&g, &FlexGrid::MouseDown, &g,
                         [this](int button, int, int, int) { add(QString("Down%1").arg(button)); });
    }
    void add(const QString& what)
    {
        events << QString("%1(%2,%3)").arg(what).arg(g.Row()).arg(g.Col());
    }
};

class FlexGridTest : public ::testing::Test
{
  protected:
    QWidget window;
    FlexGrid* grid = nullptr;

    // Index -1 sets every column and every row. At 15 twips to the pixel, 1500 twips give 100
    // pixels and 300 twips give 20 pixels.
    void SetUp() override
    {
        window.resize(600, 400);
        grid = new FlexGrid(&window);
        grid->setGeometry(10, 10, 500, 300);
        grid->setRows(6);
        grid->setCols(4);
        grid->setColWidth(-1, 1500); // 100 px
        grid->setRowHeight(-1, 300); // 20 px
        window.show();
        // The grid must be shown before cellRect, grabs and mouse positions match its laid-out
        // geometry.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::WaitLimitMs()));
    }

    QPoint centreOf(int r, int c) const
    {
        // cellRect is in grid coordinates, while mouse events go to the viewport, so the
        // viewport's offset is subtracted.
        return grid->cellRect(r, c).center() - grid->viewport()->pos();
    }
};

TEST_F(FlexGridTest, StartsOnFirstNonFixedCellWithFixedHeadings)
{
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    // Heading row and label column have the fixed colours, the rest the
    // window background.
    EXPECT_EQ(grid->cellBackColorAt(0, 2), systemButtonFace());
    EXPECT_EQ(grid->cellBackColorAt(3, 0), systemButtonFace());
    EXPECT_EQ(grid->cellBackColorAt(2, 2), systemWindowBackground());
    // Setting the fixed fore colour changes only heading cells, so the background of cell (1, 1)
    // stays the window colour.
    grid->setForeColorFixed(vbColor(vbcolor::White));
    EXPECT_EQ(grid->cellForeColorAt(0, 1), QColor(255, 255, 255));
    EXPECT_EQ(grid->cellBackColorAt(1, 1), systemWindowBackground());
}

TEST_F(FlexGridTest, CodeChangesRaiseLeaveThenEnter)
{
    EventLog log(*grid);
    // Each change fires Leave at the old cell and then Enter at the new one. Row 0 is accepted
    // from code even though it is a fixed row.
    grid->setRow(3);
    grid->setCol(2);
    grid->setCol(2); // no change, no events
    grid->setRow(0); // code may make a heading cell current
    EXPECT_EQ(log.events, QStringList({"Leave(1,1)", "Enter(3,1)", "Leave(3,1)", "Enter(3,2)",
                                       "Leave(3,2)", "Enter(0,2)"}));
    // Out-of-range values are ignored without events.
    log.events.clear();
    // Row 6 equals the row count and column -1 is below 0, so both are out of range.
    grid->setRow(6);
    grid->setCol(-1);
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(FlexGridTest, ArrowKeysMoveWithinNonFixedCells)
{
    EventLog log(*grid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up); // stops at row 1, no events
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Left); // stops at column 1
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
    // Right, Down, one Up and one Left each give a Leave and an Enter, which makes 8. The blocked
    // second Up and second Left add nothing.
    EXPECT_EQ(log.events.size(), 8);
    // End goes to the last column (3), Ctrl+End to the last row (5), and Ctrl+Home back to cell
    // (1, 1).
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->Col(), 3);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 5);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(FlexGridTest, KeyDownHandlerCanStopTheMoveAndKeyPressGetsCharacterCodes)
{
    std::vector<int> downs, presses, ups;
    // The key code arrives by reference. Setting it to 0 for Down cancels the move, so the row
    // stays at 1.
    QObject::connect(grid, &FlexGrid::KeyDown, grid, [&](int& key, int) {
        downs.push_back(key);
        if (key == keycode::Down) key = 0;
    });
    QObject::connect(grid, &FlexGrid::KeyPress, grid,
                     [&](int& ascii) { presses.push_back(ascii); });
    // A slot taking plain ints connects as well.
    QObject::connect(grid, &FlexGrid::KeyUp, grid, [&](int key, int) { ups.push_back(key); });
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_5);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_A);
    // Key codes are 40 for Down, 113 for F2, 53 for 5, 13 for Return, 27 for Escape, 8 for
    // Backspace and 65 for A. Down and F2 raise no KeyPress, and A arrives there as lower-case
    // 'a'. KeyUp gets 40 as well, because the cancel only changed the KeyDown copy.
    EXPECT_EQ(downs, (std::vector<int>{40, 113, 53, 13, 27, 8, 65}));
    EXPECT_EQ(presses, (std::vector<int>{'5', 13, 27, 8, 'a'}));
    EXPECT_EQ(ups, downs);
    // The grid never edits: typed characters leave the cell as it was.
    EXPECT_EQ(grid->Text(), "");
}

TEST_F(FlexGridTest, LeftClickMakesCellCurrentAfterMouseDown)
{
    EventLog log(*grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(3, 2));
    // MouseDown fires while (1, 1) is still current. Leave and Enter follow, and Click comes last
    // at the new cell.
    EXPECT_EQ(log.events, QStringList({"Down1(1,1)", "Leave(1,1)", "Enter(3,2)", "Click(3,2)"}));
    EXPECT_EQ(grid->MouseRow(), 3);
    EXPECT_EQ(grid->MouseCol(), 2);
    // A click on a heading cell or a right click moves nothing.
    log.events.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, centreOf(4, 0));
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->MouseCol(), 0);
    // A click on a heading raises Down and Click without moving. A right click raises only Down2,
    // but it still updates MouseCol to 0.
    EXPECT_EQ(log.events, QStringList({"Down1(3,2)", "Click(3,2)", "Down2(3,2)"}));
}

TEST_F(FlexGridTest, SizesAndPositionsAreInTwips)
{
    grid->setColWidth(0, 600);
    grid->setColWidth(1, 1200);
    grid->setRowHeight(0, 450);
    grid->setRowHeight(1, 285);
    EXPECT_EQ(grid->ColWidth(1), 1200);
    EXPECT_EQ(grid->RowHeight(1), 285);
    EXPECT_EQ(grid->CellWidth(), 1200);
    EXPECT_EQ(grid->CellHeight(), 285);
    // The offset of the viewport inside the grid frame, in twips, is added to every cell position.
    const int frame = pixelsToTwips(grid->viewport()->x());
    EXPECT_EQ(grid->CellLeft(), frame + 600);
    EXPECT_EQ(grid->CellTop(), pixelsToTwips(grid->viewport()->y()) + 450);
    grid->setCol(2);
    // With column 2 current, the widths of columns 0 and 1 are added: frame + 600 + 1200.
    EXPECT_EQ(grid->CellLeft(), frame + 600 + 1200);
    // Out-of-range indexes read 0 and are ignored when written.
    grid->setColWidth(9, 5000);
    // Column 9 is past the four columns, so the earlier write was dropped and the read gives 0.
    EXPECT_EQ(grid->ColWidth(9), 0);
    EXPECT_EQ(grid->RowHeight(-5), 0);
}

TEST_F(FlexGridTest, ReadingCellTopBringsTheCurrentCellIntoView)
{
    // At 20 pixels each, 101 rows cannot fit in 300 pixels, so row 80 starts out of view.
    grid->setRows(101);
    grid->setRow(80);
    EXPECT_EQ(grid->TopRow(), 1); // setting Row alone does not scroll
    const int top = grid->CellTop();
    EXPECT_GT(grid->TopRow(), 1);
    const QRect cell = grid->cellRect(80, 1);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_LE(cell.bottom(), grid->viewport()->geometry().bottom());
    // The value returned by CellTop is the pixel top of the cell after scrolling, converted to
    // twips.
    EXPECT_EQ(top, pixelsToTwips(cell.top()));
    // Keyboard moves scroll by themselves.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(FlexGridTest, CellFormatsApplyToTheCurrentCellAndClearResetsThem)
{
    grid->setRow(2);
    grid->setCol(3);
    grid->setCellBackColor(vbColor(vbcolor::LightCyan));
    grid->setCellForeColor(vbColor(vbcolor::Red));
    grid->setCellFontBold(true);
    grid->setCellAlignment(FlexAlign::CenterCenter);
    grid->setText("45");
    // LightCyan must come out as (192, 255, 255) and Red as (255, 0, 0).
    EXPECT_EQ(grid->cellBackColorAt(2, 3), QColor(192, 255, 255));
    EXPECT_EQ(grid->cellForeColorAt(2, 3), QColor(255, 0, 0));
    EXPECT_TRUE(grid->cellFontBoldAt(2, 3));
    EXPECT_EQ(grid->cellAlignmentAt(2, 3), FlexAlign::CenterCenter);
    EXPECT_EQ(grid->TextMatrix(2, 3), "45");
    EXPECT_FALSE(grid->cellFontBoldAt(2, 2));
    grid->setColAlignment(2, FlexAlign::RightCenter);
    // The column alignment reaches row 4, whose alignment was never set.
    EXPECT_EQ(grid->cellAlignmentAt(4, 2), FlexAlign::RightCenter);

    // Clear empties the text and resets formats, but keeps the row count, the column widths and
    // the current cell.
    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(2, 3), "");
    EXPECT_EQ(grid->cellBackColorAt(2, 3), systemWindowBackground());
    EXPECT_FALSE(grid->cellFontBoldAt(2, 3));
    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(grid->ColWidth(3), 1500);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(FlexGridTest, ShrinkingBelowTheCurrentRowMovesItWithEvents)
{
    grid->setTextMatrix(5, 1, "last");
    grid->setRow(5);
    EventLog log(*grid);
    grid->setRows(3);
    // Shrinking to 3 rows moves the current row from 5 to the new last row, 2, and raises Leave
    // and Enter on the way.
    EXPECT_EQ(log.events, QStringList({"Leave(5,1)", "Enter(2,1)"}));
    EXPECT_EQ(grid->TextMatrix(5, 1), ""); // gone, and reading it is safe
    grid->setTextMatrix(5, 1, "x");        // ignored
    grid->setRows(6);
    // Row 5 lost its text when it was removed, so growing back yields an empty cell, and the
    // ignored write did not store "x".
    EXPECT_EQ(grid->TextMatrix(5, 1), "");
    grid->setRows(0); // the fixed row stays
    // A request for 0 rows leaves 1, the fixed row, which also becomes the current row.
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(FlexGridTest, MergedRowAndRedrawPaintAsExpected)
{
    grid->setMergeRow(2, true);
    grid->setTextMatrix(2, 0, "Anticipated laying conditions");
    grid->setTextMatrix(2, 1, "Anticipated laying conditions");
    EXPECT_TRUE(grid->MergeRow(2));
    EXPECT_FALSE(grid->MergeRow(3));
    // No grid line between the two merged cells; one between unmerged ones.
    const QImage img = grid->grab().toImage();
    const QRect merged = grid->cellRect(2, 0);
    const QRect plain = grid->cellRect(3, 0);
    const int lineX = merged.right();
    // Grey (128, 128, 128) is the grid line colour. It is sampled one pixel below the top of each
    // cell, on the right edge of column 0.
    EXPECT_EQ(img.pixelColor(lineX, plain.top() + 1), QColor(128, 128, 128));
    EXPECT_NE(img.pixelColor(lineX, merged.top() + 1), QColor(128, 128, 128));
}

TEST_F(FlexGridTest, PaintsHeadingsAndColouredCells)
{
    grid->setRow(2);
    grid->setCol(2);
    grid->setCellBackColor(vbColor(vbcolor::LightCyan));
    grid->setRow(5);
    grid->setCol(1);
    grid->setCellBackColor(vbColor(vbcolor::Yellow));
    grid->setFocus();
    const QImage img = grid->grab().toImage();
    auto px = [&](int r, int c) {
        const QRect cell = grid->cellRect(r, c);
        // Sampling two pixels in from the corner keeps clear of the grid lines.
        return img.pixelColor(cell.left() + 2, cell.top() + 2);
    };
    EXPECT_EQ(px(2, 2), QColor(192, 255, 255));
    EXPECT_EQ(px(5, 1), QColor(255, 255, 0));
    EXPECT_EQ(px(0, 1), systemButtonFace());
    EXPECT_EQ(px(3, 3), systemWindowBackground());
}

TEST_F(FlexGridTest, AnEditorPlacedFromTheCellMembersCoversTheCellExactly)
{
    grid->setRows(60);
    grid->setRow(45);
    grid->setCol(3);
    TextBox editor(&window);
    // Placing as the windows do: grid position plus cell position, in twips.
    const QRect g = twipsGeometry(grid);
    const int top = g.y() + grid->CellTop();
    const int left = g.x() + grid->CellLeft();
    // The editor is placed the way the windows do it. Reading CellTop scrolls row 45 into view
    // first, so the editor must match the cell's visible position.
    setTwipsGeometry(&editor, left, top, grid->CellWidth(), grid->CellHeight());
    const QRect cell = grid->cellRect(45, 3).translated(grid->pos());
    EXPECT_EQ(editor.geometry(), cell);
    EXPECT_TRUE(grid->rect().contains(grid->cellRect(45, 3)));
}

TEST_F(FlexGridTest, DoubleClickAndLosingTheFocus)
{
    window.activateWindow();
    // The window must be active for focus to move and for LostFocus to fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::WaitLimitMs()));
    auto* other = new TextBox(&window);
    other->setGeometry(10, 330, 100, 24);
    other->show();
    int dbl = 0, lost = 0;
    QObject::connect(grid, &FlexGrid::DblClick, grid, [&] { ++dbl; });
    QObject::connect(grid, &FlexGrid::LostFocus, grid, [&] { ++lost; });
    grid->setFocus();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    EXPECT_EQ(dbl, 1);
    // A double click also makes the clicked cell, here (2, 2), current.
    EXPECT_EQ(grid->Row(), 2);
    other->setFocus();
    EXPECT_EQ(lost, 1);
}

TEST_F(FlexGridTest, MergedColumnsJoinEqualTextsOnlyWithinTheBlocksBeforeThem)
{
    grid->setRows(6);
    grid->setCols(3);
    const char* const texts[][3] = {
        {"Description", "Description", "Amount"}, {"Operational", "Operational", "R0"},
        {"Maintenance", "Pipeline", "R0"},        {"Maintenance", "Mechanical", "R0"},
        {"Maintenance", "Mechanical", "R5"},      {"Energy", "Mechanical", "R5"}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            grid->setTextMatrix(r, c, texts[r][c]);
    for (int c = 0; c < 3; ++c)
        grid->setMergeCol(c, true);
    grid->setMergeRow(0, true);
    grid->setMergeRow(1, true);

    // mergedCells returns (column, row, width, height) in cells. Row 0 joins "Description" across
    // columns 0 and 1 because that row is merged.
    EXPECT_EQ(grid->mergedCells(0, 1), QRect(0, 0, 2, 1));
    EXPECT_EQ(grid->mergedCells(1, 0), QRect(0, 1, 2, 1));
    // "Maintenance" spans rows 2 to 4 in column 0, which gives height 3.
    EXPECT_EQ(grid->mergedCells(3, 0), QRect(0, 2, 1, 3));
    // Within the maintenance block, equal texts join; across its end they do not.
    EXPECT_EQ(grid->mergedCells(4, 1), QRect(1, 3, 1, 2));
    // Row 5 still says "Mechanical", but column 0 changes to "Energy" there, so the cell stands
    // alone.
    EXPECT_EQ(grid->mergedCells(5, 1), QRect(1, 5, 1, 1));
    // Equal amounts beside texts that differ stay apart.
    EXPECT_EQ(grid->mergedCells(2, 2), QRect(2, 2, 1, 1));
    EXPECT_EQ(grid->mergedCells(4, 2), QRect(2, 4, 1, 1));
    // Row 9 does not exist, so the result is an empty rectangle.
    EXPECT_EQ(grid->mergedCells(9, 0), QRect());

    // No grid line runs across the joined cells; one closes the block.
    const QImage img = grid->grab().toImage();
    const QRect top = grid->cellRect(2, 0);
    const QRect below = grid->cellRect(5, 0);
    const int x = top.center().x();
    // The middle of column 0 is sampled at the bottom of row 2, inside the "Maintenance" block,
    // and just above row 5, where the block closes.
    EXPECT_NE(img.pixelColor(x, top.bottom()), QColor(128, 128, 128));
    EXPECT_EQ(img.pixelColor(x, below.top() - 1), QColor(128, 128, 128));

    grid->setMergeCol(0, false);
    EXPECT_EQ(grid->mergedCells(3, 0), QRect(0, 3, 1, 1));
    // With column 0 no longer merged, the "Mechanical" cells in column 1 lose the block that
    // allowed them to join.
    EXPECT_EQ(grid->mergedCells(4, 1), QRect(1, 4, 1, 1)); // the block before it is gone
}

} // namespace
