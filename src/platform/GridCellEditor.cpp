/*
 * Lets the user edit a FlexGrid's cells through a TextBox laid over the current cell. The grid's
 * signals open the editor (F2, a typed key), move it on a scroll and close it when the cell is
 * left or the grid is clicked, while the editor's own keys commit it or move the current cell.
 * boundRow_ and boundCol_ name the open cell and are -1 while closed; every text change is written
 * into that cell at once, and Close writes the last text. A NumberGuard on the editor judges its
 * keys and pastes by the bound cell's CellEditRules.
 */
#include "platform/GridCellEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/EntryGuard.h"
#include "platform/FlexGrid.h"
#include "platform/KeyCodes.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

namespace vemora {

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

GridCellEditor::GridCellEditor(FlexGrid* grid, TextBox* editor, CellEditRules rules,
                               std::function<void()> discard, std::function<void()> listKey)
    : QObject(grid), grid_(grid), editor_(editor), rules_(std::move(rules)),
      discard_(std::move(discard)), listKey_(std::move(listKey))
{
    // The grid parents this object; the editor stays hidden and frameless until EditCell places
    // it.
    editor_->hide();
    editor_->setFrame(false);
    connect(grid_, &FlexGrid::EnterCell, this, &GridCellEditor::grid_EnterCell);
    connect(grid_, &FlexGrid::LeaveCell, this, &GridCellEditor::grid_LeaveCell);
    connect(grid_, &FlexGrid::LostFocus, this, &GridCellEditor::grid_LostFocus);
    connect(grid_, &FlexGrid::KeyDown, this, &GridCellEditor::grid_KeyDown);
    connect(grid_, &FlexGrid::KeyPress, this, &GridCellEditor::grid_KeyPress);
    // Any mouse press on the grid commits and closes an open editor.
    connect(grid_, &FlexGrid::MouseDown, this, &GridCellEditor::Close);
    connect(grid_, &FlexGrid::Scroll, this, &GridCellEditor::grid_Scroll);
    // Both filters feed eventFilter: the editor's catches Tab, and the grid's catches keys that
    // arrive while a scroll hides the editor.
    grid_->installEventFilter(this);
    editor_->installEventFilter(this);
    connect(editor_, &TextBox::KeyDown, this, &GridCellEditor::editor_KeyDown);
    connect(editor_, &TextBox::KeyPress, this, &GridCellEditor::editor_KeyPress);
    connect(editor_, &TextBox::Change, this, &GridCellEditor::editor_Change);
    // The lambda reads false while the editor is closed, so the guard then judges input as
    // unfiltered; while open, it follows the bound cell's rules.
    guard_ = new NumberGuard(editor_,
                             [this] { return isOpen() && EditorFiltered(boundRow_, boundCol_); });
    // With the grid as partner, focus passing to the grid, as Close and scrolls make it, does not
    // end a refusal.
    guard_->setPartner(grid_);
}

void GridCellEditor::setStatusLine(StatusWriters status)
{
    guard_->setStatusLine(std::move(status));
}

void GridCellEditor::Refuse(const QString& reason)
{
    guard_->Refuse(reason);
}

void GridCellEditor::setNumberReader(std::function<PastedNumber(const QString&)> reader)
{
    guard_->setReader(std::move(reader));
}

bool GridCellEditor::Filtered(int col) const
{
    return Contains(rules_.filterColumns, col);
}

bool GridCellEditor::Filtered(int row, int col) const
{
    // filterRows only reach columns from lockedCols on: with lockedCols 1 and filterRows {3}, cell
    // (3,2) is filtered, while (3,0) is filtered only if column 0 is in filterColumns.
    return Filtered(col) || (col >= rules_.lockedCols && Contains(rules_.filterRows, row));
}

bool GridCellEditor::EditorFiltered(int row, int col) const
{
    // editorFilterRows add to the filter only inside the open editor; grid_KeyPress judges by
    // Filtered alone.
    return Filtered(row, col) ||
           (col >= rules_.lockedCols && Contains(rules_.editorFilterRows, row));
}

bool GridCellEditor::Locked(int row, int col) const
{
    // A cell is locked in any column before lockedCols, and in every column of a lockedRows row.
    return col < rules_.lockedCols || Contains(rules_.lockedRows, row);
}

// ---- the editor's place and life ----------------------------------------

void GridCellEditor::EditCell()
{
    // An editor open on another cell is closed first, so its text is written to that cell before
    // the editor is rebound.
    if (isOpen() && (boundRow_ != grid_->Row() || boundCol_ != grid_->Col())) Close();
    editor_->setFont(grid_->font());
    // An editor is aligned as the cell's text would be, General as text.
    editor_->setAlignment(
        (qtAlignment(grid_->CellAlignment(), QString()) & Qt::AlignHorizontal_Mask) |
        Qt::AlignVCenter);
    // Binding before setText means any Change that setText raises writes the cell's own text back
    // into the same cell.
    boundRow_ = grid_->Row();
    boundCol_ = grid_->Col();
    editor_->setText(grid_->Text());
    ShowOverCell();
    // The caret goes to the end: after grid_KeyPress writes a typed '7' into the cell, the editor
    // holds "7" with the caret at 1, after it.
    editor_->setSelStart(static_cast<int>(editor_->Text().size()));
}

void GridCellEditor::ShowOverCell()
{
    // Scrolling first puts the cell in view, so that cellRect gives the place the editor goes.
    ScrollToCell();
    PlaceOverCell();
    editor_->raise();
    editor_->show();
    editor_->setFocus();
}

// The cell's grid lines (its right and bottom pixel) stay in sight.
void GridCellEditor::PlaceOverCell()
{
    const QRect cell = grid_->cellRect(boundRow_, boundCol_);
    // cellRect is relative to the grid; translating by the grid's position gives the rectangle in
    // the grid's parent's coordinates.
    editor_->setGeometry(cell.translated(grid_->pos()).adjusted(0, 0, -1, -1));
}

// A scroll moves the editor with its cell while the cell is wholly in view,
// and hides it while it is not; the grid holds the focus for it meanwhile and
// hands it back when the cell comes into view again.
void GridCellEditor::grid_Scroll()
{
    if (!isOpen()) return;
    const QRect cell = grid_->cellRect(boundRow_, boundCol_);
    // A cell cut off by the viewport's edge counts as out of view, as does the empty rectangle of
    // a hidden cell.
    if (cell.isEmpty() || !grid_->viewport()->geometry().contains(cell)) {
        // The focus goes to the grid before the editor hides, so hiding the focused editor does
        // not pass it to another control.
        if (editor_->hasFocus()) grid_->setFocus();
        editor_->hide();
        return;
    }
    PlaceOverCell();
    if (!editor_->isHidden()) return;
    editor_->show();
    // The focus is handed back only if the grid still holds it; a control that took it meanwhile
    // keeps it.
    if (grid_->hasFocus()) editor_->setFocus();
}

// While the editor is hidden by a scroll, the next key brings its cell into
// view and goes on editing there. Tab and Shift+Tab in the editor commit and
// close it first, so the focus moves on from its grid, never to the editor
// left open.
bool GridCellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isOpen()) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == editor_) {
        // Returning false lets the Tab go on, so after Close the focus leaves the grid as Tab
        // would.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) Close();
        return false;
    }
    if (watched != grid_ || !editor_->isHidden()) return false;
    const int code = keyCodeOf(key);
    const bool modifier =
        code == keycode::Shift || code == keycode::Control || code == keycode::Menu;
    // Tab, a lone modifier and a key with neither a code nor text reach the grid as usual.
    if (code == keycode::Tab || modifier || (code == 0 && key->text().isEmpty())) return false;
    ShowOverCell();
    // The key is sent on to the now-shown editor, and returning true keeps the grid from acting on
    // it too; a '5' pressed while the editor was hidden is typed into it.
    QCoreApplication::sendEvent(editor_, event);
    return true;
}

void GridCellEditor::Close()
{
    if (!isOpen()) return;
    const int row = boundRow_;
    const int col = boundCol_;
    // Unbinding first makes isOpen false, so the editor's handlers and a nested Close do nothing
    // while the text is written and the focus moves.
    boundRow_ = boundCol_ = -1;
    grid_->setTextMatrix(row, col, editor_->Text());
    // Hiding the focused editor would move the focus on, so the grid takes it back first.
    if (editor_->hasFocus()) grid_->setFocus();
    editor_->hide();
}

void GridCellEditor::Abandon()
{
    // Only the final write is skipped: editor_Change has already put each edited text into the
    // cell.
    boundRow_ = boundCol_ = -1;
    if (editor_->hasFocus()) grid_->setFocus();
    editor_->hide();
}

void GridCellEditor::FocusCell(int row, int col)
{
    Close();
    MoveTo(row, col);
    ScrollToCell();
    grid_->setFocus();
    // setRow and setCol raise EnterCell, which colours the cell, only when the cell changes;
    // colouring here covers a call for the cell already current.
    if (!Locked(grid_->Row(), grid_->Col())) grid_->setCellBackColor(vbColor(vbcolor::LightCyan));
}

void GridCellEditor::MoveNextCell()
{
    // Painting is held off so the move and the scroll show as one repaint once Redraw is back on.
    grid_->setRedraw(false);
    // Past the last column it goes down a row in the same column: in a 5-column grid, (2,4)
    // becomes (3,4); at the last cell nothing moves.
    if (grid_->Col() < grid_->Cols() - 1)
        grid_->setCol(grid_->Col() + 1);
    else if (grid_->Row() < grid_->Rows() - 1)
        grid_->setRow(grid_->Row() + 1);
    ScrollToCell();
    grid_->setRedraw(true);
}

void GridCellEditor::ScrollToCell()
{
    // CellTop's value is unused; reading it scrolls the current cell into view.
    grid_->CellTop();
}

void GridCellEditor::MoveTo(int row, int col)
{
    // Row then column, each raising LeaveCell and EnterCell on its own, so a move from (2,3) to
    // (3,1) passes through (3,3).
    grid_->setRow(row);
    grid_->setCol(col);
}

// ---- grid events -----------------------------------------------------------

void GridCellEditor::grid_EnterCell()
{
    // Tag keeps the text the cell had on entry, which Escape in the editor brings back.
    grid_->Tag = grid_->Text();
    if (!Locked(grid_->Row(), grid_->Col())) grid_->setCellBackColor(vbColor(vbcolor::LightCyan));
    discard_();
}

void GridCellEditor::grid_LeaveCell()
{
    // Leaving the cell is the owner letting go, so a refusal held for it ends here, before the
    // editor closes.
    guard_->Release();
    Close();
    // LeaveCell comes while the old cell is still current, so this colour resets the cell being
    // left.
    grid_->setCellBackColor(vbColor(
        Locked(grid_->Row(), grid_->Col()) ? vbcolor::ButtonFace : vbcolor::WindowBackground));
}

void GridCellEditor::grid_LostFocus()
{
    if (rules_.plainOnLostFocus) grid_->setCellBackColor(vbColor(vbcolor::WindowBackground));
}

void GridCellEditor::grid_KeyDown(int& keyCode, int shift)
{
    const bool headingRow = Contains(rules_.lockedRows, grid_->Row());
    // A paste key counts only with exactly that modifier, so Ctrl+Shift+V does not; the grid never
    // pastes, so a matched paste is always refused with a reason.
    const bool paste = (keyCode == 'V' && shift == shiftstate::Ctrl) ||
                       (keyCode == keycode::Insert && shift == shiftstate::Shift);
    if (paste) Refuse(headingRow ? HeadingRowKeyRefusedReason() : rules_.pasteRefusal);
    // F2 opens the editor only in f2Columns, and only in f2Rows (or any row when f2Rows is empty),
    // never on a locked cell; on a heading row it is refused.
    if (keyCode != keycode::F2 || !Contains(rules_.f2Columns, grid_->Col())) return;
    if (headingRow)
        Refuse(HeadingRowKeyRefusedReason());
    else if ((rules_.f2Rows.empty() || Contains(rules_.f2Rows, grid_->Row())) &&
             !Locked(grid_->Row(), grid_->Col()))
        EditCell();
}

void GridCellEditor::grid_KeyPress(int& ascii)
{
    const int row = grid_->Row();
    const int col = grid_->Col();
    const int key = ascii;
    ascii = 0; // the grid itself never edits a cell
    if (col < rules_.lockedCols) {
        // In a locked column the guard still judges the key so that a filtered one shows its
        // reason, but nothing is typed.
        guard_->TakesKey(QChar(key), Filtered(row, col));
        return;
    }
    // A heading row takes no key; one the filter passes discards the results.
    if (Contains(rules_.lockedRows, row)) {
        if (key != keycode::Escape) Refuse(HeadingRowKeyRefusedReason());
        if (!Filtered(row, col) || isNumericKey(key, true)) discard_();
        return;
    }
    // A key the guard refuses stops here, with its reason on the status line.
    if (!guard_->TakesKey(QChar(key), Filtered(row, col))) return;
    if (Contains(rules_.listColumns, col)) {
        // listKey_ may be empty; discard_ is called either way.
        if (listKey_) listKey_();
        discard_();
        return;
    }
    switch (key) {
    case keycode::Back: {
        // Backspace drops the cell's last character and opens the editor on the rest: "123"
        // becomes "12" with the caret after "2"; an empty cell stays empty.
        QString text = grid_->Text();
        text.chop(1);
        grid_->setText(text);
        EditCell();
        break;
    }
    case keycode::Return:
        // Return moves on without opening the editor.
        MoveNextCell();
        break;
    case keycode::Escape:
        break;
    default:
        // Any other key's character replaces the whole cell text, and the editor opens so typing
        // goes on there.
        grid_->setText(QString(QChar(key)));
        EditCell();
        break;
    }
    discard_();
}

// ---- editor events ---------------------------------------------------------

void GridCellEditor::editor_KeyDown(int& keyCode, int)
{
    if (!isOpen()) return;
    const int length = static_cast<int>(editor_->Text().size());
    const int caret = editor_->SelStart();
    // While the editor is open, the grid's current cell is the bound one, since leaving it raises
    // LeaveCell, which closes the editor.
    const int row = grid_->Row();
    const int col = grid_->Col();
    const int lastRow = grid_->Rows() - 1;
    const int lastCol = grid_->Cols() - 1;
    switch (keyCode) {
    case keycode::Escape:
        // Escape restores the text saved in Tag when the cell was entered.
        editor_->setText(grid_->Tag);
        editor_->setSelStart(static_cast<int>(grid_->Tag.size()));
        break;
    case keycode::Left:
        // Left and Right leave the cell only from the matching end of the text; elsewhere they
        // just move the caret.
        if (caret != 0) break;
        Close();
        keyCode = 0;
        // Moves never go into row 0 or column 0: Left from column 1 wraps to the last column of
        // the row above, and from (1,1) it only closes.
        if (col >= 2)
            MoveTo(row, col - 1);
        else if (row >= 2)
            MoveTo(row - 1, lastCol);
        break;
    case keycode::Right:
        if (caret != length) break;
        Close();
        keyCode = 0;
        // Right from the last column wraps to column 1 of the next row; from the last cell it only
        // closes.
        if (col < lastCol)
            MoveTo(row, col + 1);
        else if (row < lastRow)
            MoveTo(row + 1, 1);
        break;
    case keycode::Up:
        // Up and Down close the editor even at the grid's edge, where the cell stays current.
        Close();
        keyCode = 0;
        if (row >= 2) MoveTo(row - 1, col);
        break;
    case keycode::Down:
        Close();
        keyCode = 0;
        if (row < lastRow) MoveTo(row + 1, col);
        break;
    default:
        break;
    }
    // Runs after every key, so the cell moved to, or the one still being edited, stays in view.
    ScrollToCell();
}

void GridCellEditor::editor_KeyPress(int& ascii)
{
    if (!isOpen()) return;
    // EditorFiltered adds editorFilterRows to the grid's own filter, and a refused key is zeroed
    // so it types nothing.
    if (!guard_->TakesKey(QChar(ascii), EditorFiltered(boundRow_, boundCol_))) {
        ascii = 0;
        return;
    }
    if (ascii == keycode::Return) {
        ascii = 0;
        // Return commits, moves to the next cell and leaves the focus on the grid with the editor
        // closed.
        Close();
        MoveNextCell();
        grid_->setFocus();
    } else if (ascii == keycode::Escape) {
        ascii = 0; // the key down has brought the saved text back
    }
}

// Every change of the editor's text goes into its cell at once. Text that
// arrives other than by typing (a paste, a drop) has passed the entry guard.
void GridCellEditor::editor_Change()
{
    // While the editor is closed no cell is bound, so a change is not written anywhere.
    if (!isOpen()) return;
    grid_->setTextMatrix(boundRow_, boundCol_, editor_->Text());
}

} // namespace vemora
