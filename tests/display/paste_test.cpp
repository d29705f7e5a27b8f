// A value copied in another program and pasted into a number box or a grid
// cell of the input window: xclip holds the desktop's clipboard as a
// spreadsheet does after Copy, with the line end a copied cell carries; a
// key that a number refuses, told on the status line; and a text of two
// lines pasted into a text box of one line.
#include <QLineEdit>
#include <QRadioButton>

#include "display/DisplayFixture.h"
#include "input/frmLCC.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"
#include "project/ProjectFile.h"

namespace vemora::test {
namespace {

using PasteTest = DisplayTest;

// A column copied from a spreadsheet is refused whole, in a number box and
// in a grid cell, with the reason on the status line; one copied cell goes
// in without its line end.
TEST_F(PasteTest, ACopiedColumnIsRefusedAndACopiedCellGoesIn)
{
    OpenPumpingProject(QStringLiteral("Pasted"));
    frmLCC* input = Input();

    QLineEdit* box = input->txtMechanical;
    ShowPageOf(input->sstInput, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    const QString mechanical = box->text();
    box->selectAll();
    PasteFromTheDesktop(box, QStringLiteral("12\n34\n56\n"));
    EXPECT_EQ(box->text(), mechanical);
    EXPECT_EQ(Status(), QStringLiteral("Nothing pasted: a number cannot hold a line end."));
    PasteFromTheDesktop(box, QStringLiteral("250000\n"));
    EXPECT_EQ(box->text(), QStringLiteral("250000"));

    // The annual package of the manager, in the staff table on that page.
    FlexGrid* grid = input->msgOperational;
    const QPoint cell = grid->cellRect(1, 1).center() - grid->viewport()->geometry().topLeft();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(WaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_TRUE(WaitFor([&] { return input->txtCellOperational->hasFocus(); }));
    const QString package = grid->TextMatrix(1, 1);
    input->txtCellOperational->selectAll();
    PasteFromTheDesktop(input->txtCellOperational, QStringLiteral("85000\t40\r\n"));
    EXPECT_EQ(grid->TextMatrix(1, 1), package);
    EXPECT_EQ(Status(), QStringLiteral("Nothing pasted: a number cannot hold a tab."));
    input->txtCellOperational->selectAll();
    PasteFromTheDesktop(input->txtCellOperational, QStringLiteral("85000\r\n"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("85000"));
    QTest::keyClick(input->txtCellOperational, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("85000"));
}

// A key a number refuses, typed as a user types it in a demand cell, a cost
// box and an elevation cell: its reason stays on the status line while the
// keys after it go in and the pointer passes over the bare window, whose
// hint shows again once the box or cell is left.
TEST_F(PasteTest, ARefusedKeyIsToldUntilTheBoxOrCellIsLeft)
{
    OpenPumpingProject(QStringLiteral("Typed"));
    frmLCC* input = Input();
    const QString hint = QStringLiteral("Enter the project General Data");
    // Types `keys` where the focus stands, the pointer over the bare window
    // after each; `told` gives the refused key the line then tells, or '.'.
    const auto type = [&](const char* keys, const char* told) {
        for (int i = 0; keys[i] != 0; ++i) {
            TypeAtFocus(QString(QLatin1Char(keys[i])));
            QTest::mouseMove(input, QPoint(1 + i % 2, 1));
            const QString reason = QStringLiteral("\"%1\" cannot be typed in a number here.");
            EXPECT_TRUE(WaitFor([&] {
                return Status() == (told[i] == '.' ? hint : reason.arg(QLatin1Char(told[i])));
            })) << "after key "
                << i << ": " << Status().toStdString();
        }
    };
    const auto typeOnCell = [&](FlexGrid* grid, const char* keys, const char* told) {
        ClickGridCell(grid, 2, 1);
        ASSERT_TRUE(WaitFor([&] { return grid->hasFocus(); }));
        type(keys, told);
        TypeAtFocus(Qt::Key_Return);
        EXPECT_TRUE(WaitFor([&] { return Status() == hint; })) << Status().toStdString();
    };

    Click(input->optPumpVarying);
    typeOnCell(input->msgPumpDemand, "92,5", "..,,");
    EXPECT_EQ(input->msgPumpDemand->TextMatrix(2, 1), QStringLiteral("925"));

    ShowPageOf(input->sstInput, input->txtMechanical);
    Click(input->txtMechanical);
    ASSERT_TRUE(WaitFor([&] { return input->txtMechanical->hasFocus(); }));
    input->txtMechanical->clear();
    type("R3,850,000", "RR,,,,,,,,");
    EXPECT_EQ(input->txtMechanical->text(), QStringLiteral("3850000"));
    Click(input->txtElectrical);
    EXPECT_TRUE(WaitFor([&] { return Status() == hint; })) << Status().toStdString();

    ShowPageOf(input->sstInput, input->msgProfile);
    typeOnCell(input->msgProfile, "-5", "--");
    EXPECT_EQ(input->msgProfile->TextMatrix(2, 1), QStringLiteral("5"));
}

// Cells copied with a tab and a line end go into the pump type on one line,
// each a blank, and the save writes them so.
TEST_F(PasteTest, APasteIntoThePumpTypeTakesItOnOneLine)
{
    OpenPumpingProject(QStringLiteral("Pump type pasted"));
    frmLCC* input = Input();
    ShowPumpDetails();
    QLineEdit* box = input->txtPumptype;
    Click(box);
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    box->selectAll();
    PasteFromTheDesktop(box, QStringLiteral("Type\tX\r\nY"));
    EXPECT_EQ(box->text(), QStringLiteral("Type X Y"));

    ChooseMenu(main_->mnuFile, main_->mnuSave);
    ProjectRecord saved;
    int64_t record = 0;
    ASSERT_EQ(ReadProjectFile(ctx.store.ProjectFilePath, saved, record), FileStatus::Ok);
    EXPECT_EQ(saved.PumpType, "Type X Y" + std::string(ProjectRecord::PumpTypeWidth - 8, ' '));
}

} // namespace
} // namespace vemora::test
