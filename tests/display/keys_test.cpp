// The keyboard alone, on a real display: every key and paste a grid does not
// take says why on the status line, the laying panel takes keys as it opens,
// a menu closed gives the keyboard back, Esc closes the help and Tab leaves
// no cell editor open behind it.
#include <QGuiApplication>
#include <set>

#include "display/DisplayFixture.h"
#include "engine/EngineProjects.h"
#include "input/frmLCC.h"
#include "platform/GridCellEditor.h"
#include "platform/HelpWindow.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "project/ProjectOptions.h"
#include "results/frmResults.h"

namespace vemora::test {
namespace {

using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
const Press kPastes[] = {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};

class KeysTest : public DisplayTest
{
  protected:
    // The laying panel opened with its button.
    FlexGrid* OpenLayingPanel()
    {
        frmLCC* input = Input();
        ShowPageOf(input->sstInput, input->sscLaying);
        Click(input->sscLaying);
        EXPECT_TRUE(WaitShown(input->msgLaying));
        return input->msgLaying;
    }
};

// Enter after the last laying rate goes down onto the heading row of the
// laying conditions; a digit, F2, Enter and both pastes there change no cell
// and open no editor, and each says why.
TEST_F(KeysTest, AKeyOrPasteOnAHeadingRowSaysWhy)
{
    OpenPumpingProject(QStringLiteral("Heading"));
    FlexGrid* grid = OpenLayingPanel();
    ClickGridCell(grid, 8, 1);
    ASSERT_TRUE(WaitFor([&] { return grid->hasFocus(); }));
    TypeAtFocus(Qt::Key_7);
    TypeAtFocus(Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(8, 1), QStringLiteral("7"));
    ASSERT_EQ(grid->Row(), 9);
    const QString heading = grid->TextMatrix(9, 1);
    for (const auto& [key, modifiers] : {Press{Qt::Key_5, {}}, Press{Qt::Key_F2, {}},
                                         Press{Qt::Key_Return, {}}, kPastes[0], kPastes[1]}) {
        TypeAtFocus(Qt::Key_Up); // the cell left lets the line go
        TypeAtFocus(Qt::Key_Down);
        ASSERT_NE(Status(), HeadingRowKeyRefusedReason());
        TypeAtFocus(key, modifiers);
        EXPECT_EQ(Status(), HeadingRowKeyRefusedReason()) << key;
        EXPECT_EQ(grid->TextMatrix(9, 1), heading) << key;
        EXPECT_FALSE(Input()->txtLaying->isVisible()) << key;
    }
}

// As the laying panel opens, the cell shown current takes the keys typed.
TEST_F(KeysTest, TheLayingPanelTakesKeysOnTheCellShownCurrent)
{
    OpenPumpingProject(QStringLiteral("Laying"));
    FlexGrid* grid = OpenLayingPanel();
    ASSERT_EQ(grid->cellBackColorAt(grid->Row(), grid->Col()), vbColor(vbcolor::LightCyan));
    const int row = grid->Row();
    TypeAtFocus(Qt::Key_4);
    EXPECT_TRUE(WaitFor([&] { return Input()->txtLaying->hasFocus(); }));
    EXPECT_EQ(grid->TextMatrix(row, 1), QStringLiteral("4"));
}

// Ctrl+V and Shift+Insert on a closed cell of every grid of the input window
// that edits its cells, in a pumping and a gravity project (each enables the
// demand grid of its type): the profile names the import, the others how to
// open the cell.
TEST_F(KeysTest, EveryGridSaysWhyAPasteOnAClosedCellGoesNowhere)
{
    auto gravity = GravityProject(100, 50, {{60, 0}, {55, 500}, {40, 1000}});
    gravity->DemandMode = DemandOption::Varying;
    const QString projects[] = {SavePumpingProject(QStringLiteral("Pastes")),
                                SaveProjectFile(*gravity, QStringLiteral("Gravity pastes"))};
    StartUp();
    std::set<FlexGrid*> answered;
    for (const QString& path : projects) {
        OpenThroughMenu(path);
        ASSERT_TRUE(WaitFor([&] { return Shown(Input()); }));
        for (GridCellEditor* cells : Input()->findChildren<GridCellEditor*>()) {
            FlexGrid* grid = cells->grid();
            const std::string name = grid->objectName().toStdString();
            if (!grid->isEnabled()) continue; // the other system type's
            answered.insert(grid);
            const QString reason = grid == Input()->msgProfile ? ProfilePasteRefusedReason()
                                                               : ClosedCellPasteRefusedReason();
            for (const auto& [key, modifiers] : kPastes) {
                grid->setRow(1);
                grid->setCol(1);
                ASSERT_NE(Status(), reason) << name;
                QTest::keyClick(grid, key, modifiers);
                EXPECT_EQ(Status().toStdString(), reason.toStdString()) << name << " " << key;
                EXPECT_FALSE(cells->isOpen()) << name;
                grid->setRow(2); // the cell left lets the line go
            }
        }
    }
    EXPECT_EQ(answered.size(), Input()->findChildren<GridCellEditor*>().size());
}

// Alt+H, then Esc: the results window keeps the keyboard, and its access
// key Alt+I shows the input window.
TEST_F(KeysTest, AMenuClosedGivesTheKeyboardBackToItsWindow)
{
    OpenPumpingProject(QStringLiteral("Menu"));
    AnalyseAndContinue();
    frmResults* results = Results();
    ASSERT_TRUE(WaitFor([&] { return results->isAncestorOf(QApplication::focusWidget()); }));
    QWidget* focus = QApplication::focusWidget();
    TypeAtFocus(Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(WaitShown(main_->mnuHelp));
    QTest::keyClick(main_->mnuHelp, Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return !main_->mnuHelp->isVisible(); }));
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == focus; }));
    TypeAtFocus(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return Shown(Input()); }));
}

TEST_F(KeysTest, EscClosesTheHelpWindow)
{
    OpenPumpingProject(QStringLiteral("Help"));
    TypeAtFocus(Qt::Key_F1);
    HelpWindow* help = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<HelpWindow*>(w)) help = window;
        return help && Shown(help) && QGuiApplication::focusWindow() == help->windowHandle();
    }));
    TypeAtFocus(Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return !help->isVisible(); }));
}

// Tab in an open profile cell editor commits and closes it, and the focus
// moves on from the grid; Shift+Tab comes back to the grid.
TEST_F(KeysTest, TabClosesTheCellEditorBeforeMovingOn)
{
    OpenPumpingProject(QStringLiteral("Tab"));
    FlexGrid* grid = Input()->msgProfile;
    TextBox* editor = Input()->txtCell;
    ShowPageOf(Input()->sstInput, grid);
    ClickGridCell(grid, 2, 1);
    ASSERT_TRUE(WaitFor([&] { return grid->hasFocus(); }));
    TypeAtFocus(Qt::Key_6);
    ASSERT_TRUE(WaitFor([&] { return editor->hasFocus(); }));
    TypeAtFocus(Qt::Key_Tab);
    EXPECT_TRUE(WaitFor([&] { return !editor->isVisible() && !grid->hasFocus(); }));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("6"));
    TypeAtFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(WaitFor([&] { return grid->hasFocus(); }));
}

} // namespace
} // namespace vemora::test
