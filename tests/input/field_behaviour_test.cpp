// Key filter, the table of boxes, results discarding and the scroll bars.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "InputWindowFixture.h"
#include "app/InputFields.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"

namespace vemora::test {

// Keys typed into the discount rate box are filtered one character at a time, and a refused key
// changes nothing, so the results stay valid until an accepted key arrives.
TEST_F(InputWindowTest, KeyFilterDropsOtherCharactersAndKeepsResults)
{
    NewOfType(PipelineSystem::Gravity);
    w->txtDiscountRate->clear();
    // Marks the results valid so that a discard by the next edit shows as ResultsValid turning
    // false.
    PretendResults();
    QTest::keyClicks(w->txtDiscountRate, QStringLiteral("a-, xE+"));
    EXPECT_EQ(w->txtDiscountRate->text(), QString());
    EXPECT_TRUE(ctx.store.ResultsValid);

    QTest::keyClicks(w->txtDiscountRate, QStringLiteral("7.5"));
    EXPECT_EQ(w->txtDiscountRate->text(), QStringLiteral("7.5"));
    EXPECT_FALSE(ctx.store.ResultsValid);

    // The filter checks each character alone, not the form of the number, so a second point gets
    // through and "1.2.3" stands as typed.
    w->txtDiscountRate->clear();
    QTest::keyClicks(w->txtDiscountRate, QStringLiteral("1.2.3"));
    EXPECT_EQ(w->txtDiscountRate->text(), QStringLiteral("1.2.3"));
    QTest::keyClick(w->txtDiscountRate, Qt::Key_Backspace);
    EXPECT_EQ(w->txtDiscountRate->text(), QStringLiteral("1.2."));
}

// The filter covers only some boxes: the project name keeps letters, signs and commas, and in a
// pumping project the gravity flow rate box keeps "1x".
TEST_F(InputWindowTest, KeyFilterAppliesOnlyToNumericFields)
{
    NewOfType(PipelineSystem::Pumping);
    QTest::keyClicks(w->txtProject, QStringLiteral("Dam-2, phase A"));
    EXPECT_EQ(w->txtProject->text(), QStringLiteral("Dam-2, phase A"));
    w->txtGFlowrate->clear();
    QTest::keyClicks(w->txtGFlowrate, QStringLiteral("1x"));
    EXPECT_EQ(w->txtGFlowrate->text(), QStringLiteral("1x"));
    // Each of these numeric boxes refuses the minus sign, the comma, the blank and the letter in
    // "-4,2 b", leaving only "42".
    for (QLineEdit* field : {w->txtTRWL, w->txtSPeak, w->txtH[2], w->txtEfficiency[5],
                             w->txtSupervision, w->txtKsOldYears}) {
        field->clear();
        QTest::keyClicks(field, QStringLiteral("-4,2 b"));
        EXPECT_EQ(field->text(), QStringLiteral("42")) << field->objectName().toStdString();
    }
}

namespace {

// The boxes of the window, found from it: every line and text box but the
// grids' cell editors and the date picker's own line.
std::vector<QWidget*> BoxesOfTheWindow(const frmLCC* w)
{
    // The grids' cell editors are line edits too but are left out of the boxes compared with the
    // table of boxes.
    const std::set<const QWidget*> cellEditors = {
        w->txtCell,   w->txtDemand,          w->txtPumpDemand,
        w->txtLaying, w->txtCellOperational, w->txtCellOtherOperational};
    std::vector<QWidget*> boxes;
    // findChildren searches the whole tree, so it also finds the line inside the date picker;
    // isAncestorOf drops that one.
    for (QLineEdit* line : w->findChildren<QLineEdit*>())
        if (!cellEditors.contains(line) && !w->dtpDate->isAncestorOf(line)) boxes.push_back(line);
    for (QPlainTextEdit* area : w->findChildren<QPlainTextEdit*>())
        boxes.push_back(area);
    return boxes;
}

// Any box that is not a QPlainTextEdit is taken as a QLineEdit, which holds because
// BoxesOfTheWindow returns only these two kinds.
QString TextOf(const QWidget* box)
{
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(box)) return area->toPlainText();
    return static_cast<const QLineEdit*>(box)->text();
}

} // namespace

// Each box of the window is the box of one row and index of the table of
// boxes, which names it: a box the table leaves out is found here.
TEST_F(InputWindowTest, EveryBoxOfTheWindowIsInTheTableOfBoxes)
{
    NewOfType(PipelineSystem::Pumping);
    const std::vector<QWidget*> boxes = BoxesOfTheWindow(w);
    // A pumping project shows 49 boxes; the table of boxes must hold as many entries, one for each
    // box.
    ASSERT_EQ(boxes.size(), 49u);
    ASSERT_EQ(EveryBox().size(), boxes.size());
    std::set<const QWidget*> named;
    // Each entry writes its own number (1001, 1002, ...), so the one box that then shows it is the
    // box that entry reaches.
    int mark = 1000;
    for (const FieldBox& b : EveryBox()) {
        const QString text = QString::number(++mark);
        w->SetBoxText(b.field->box, b.index, text);
        EXPECT_EQ(w->BoxText(b.field->box, b.index), text) << b.field->name;
        // Exactly one holder is wanted: none means the written text is in no box, and more than
        // one means it is in several boxes.
        int holders = 0;
        for (const QWidget* box : boxes)
            if (TextOf(box) == text) {
                ++holders;
                EXPECT_EQ(box->objectName(), ControlName(*b.field, b.index));
                // insert fails when the box was already claimed, meaning two entries reach the
                // same widget.
                EXPECT_TRUE(named.insert(box).second) << b.field->name << " " << b.index;
            }
        EXPECT_EQ(holders, 1) << b.field->name << " " << b.index;
    }
    // A box that no entry wrote into is missing from the table of boxes.
    for (const QWidget* box : boxes)
        EXPECT_TRUE(named.contains(box)) << box->objectName().toStdString() << " has no row";
    // The pump curve boxes are arrays; each index k, from 0 below PumpCurvePoints, must read the
    // same array element through BoxText.
    for (int k = 0; k < PumpCurvePoints; ++k) {
        const auto i = static_cast<size_t>(k);
        EXPECT_EQ(w->BoxText(InputBox::txtH, k), w->txtH[i]->text());
        EXPECT_EQ(w->BoxText(InputBox::txtQ, k), w->txtQ[i]->text());
        EXPECT_EQ(w->BoxText(InputBox::txtEfficiency, k), w->txtEfficiency[i]->text());
    }
}

// Every box is saved, so typing into any of them discards the results (the
// reservoir levels, lining, works costs, supervision and tariffs too).
TEST_F(InputWindowTest, TypingIntoAnyBoxDiscardsResults)
{
    NewOfType(PipelineSystem::Pumping);
    // Without mortar chosen the lining thickness box would refuse the key and the loop below would
    // fail on it.
    w->optMortar->setChecked(true); // the lining thickness takes keys
    const std::vector<QWidget*> boxes = BoxesOfTheWindow(w);
    ASSERT_EQ(boxes.size(), 49u);
    for (QWidget* box : boxes) {
        // Set again on each pass, since the box before has just discarded them.
        PretendResults();
        const QString before = TextOf(box);
        QTest::keyClicks(box, QStringLiteral("1"));
        // Checking that the text changed makes sure the key was taken, so the discard comes from a
        // real edit.
        EXPECT_NE(TextOf(box), before) << box->objectName().toStdString();
        EXPECT_FALSE(ctx.store.ResultsValid) << box->objectName().toStdString();
    }
}

TEST_F(InputWindowTest, DescriptionAndDateEditsDiscardResults)
{
    NewOfType(PipelineSystem::Gravity);
    PretendResults();
    QTest::keyClicks(w->txtDescription, QStringLiteral("x"));
    EXPECT_FALSE(ctx.store.ResultsValid);
    PretendResults();
    // A date set by the program, not by keys, discards the results too.
    w->dtpDate->setDate(w->dtpDate->date().addDays(1));
    EXPECT_FALSE(ctx.store.ResultsValid);
}

// A pick reaches the store only at the next save, but the results go at once.
TEST_F(InputWindowTest, UnitPicksDiscardResultsAndStoreNothing)
{
    NewOfType(PipelineSystem::Pumping);
    for (QComboBox* list : {w->comDiameterUnits, w->comTRWLUnits, w->comWaterSalesUnits,
                            w->comLiningThicknessUnits, w->comHeadUnits}) {
        PretendResults();
        // Picks index 2 when 1 is current and 1 otherwise, so the index always changes and the
        // change is seen.
        list->setCurrentIndex(list->currentIndex() == 1 ? 2 : 1);
        EXPECT_FALSE(ctx.store.ResultsValid) << list->objectName().toStdString();
    }
    PretendResults();
    // Index 3 shows "ft", but DiameterUnit stays 0 because picks are written to the store only
    // when saving.
    w->comDiameterUnits->setCurrentIndex(3);
    EXPECT_EQ(w->comDiameterUnits->currentText(), QStringLiteral("ft"));
    EXPECT_EQ(ctx.store.DiameterUnit, 0);
    EXPECT_FALSE(ctx.store.ResultsValid);
}

// Each bar labels its value at once and discards the results; the year and
// maintenance bars store it at once, the flat bars only at the next save.
TEST_F(InputWindowTest, EveryBarLabelsItsValueAndDiscardsResults)
{
    NewOfType(PipelineSystem::Pumping);
    using S = ProjectStore;
    // field points to the int16_t member of the store that the bar feeds; stored is the value that
    // member must hold after the move.
    struct Case
    {
        ScrollBar* bar;
        int value;
        QLabel* label;
        const char* shown;
        int16_t S::*field;
        int stored;
    };
    // The maintenance bars count hundredths of a percent: 1000 shows "10 %" and 5 shows "0.05 %".
    // The summer and pumping hours bars show 4 and 12 while the store keeps the new project's 6
    // and 20.
    const Case cases[] = {
        {w->hscMElectrical, 1000, w->lblMElectrical, "10 %", &S::MaintenanceElectrical, 1000},
        {w->hscMElectrical, 5, w->lblMElectrical, "0.05 %", &S::MaintenanceElectrical, 5},
        {w->hscMPipeline, 75, w->lblMPipeline, "0.75 %", &S::MaintenancePipeline, 75},
        {w->hscMMechanical, 150, w->lblMMechanical, "1.5 %", &S::MaintenanceMechanical, 150},
        {w->hscBaseYear, 2010, w->lblBaseYear, "2010", &S::BaseYear, 2010},
        {w->hscSupplyStart, 2012, w->lblSupplyStart, "2012", &S::SupplyStartYear, 2012},
        {w->hscLife, 31, w->lblLife, "31 years", &S::DesignLife, 31},
        {w->fsbSummer, 4, w->lblSummer, "4", &S::SummerMonths, 6},
        {w->fsbPumpingHours, 12, w->lblPumpingHours, "12", &S::PumpingHours, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        PretendResults();
        c.bar->setValue(c.value);
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(ctx.store.*c.field, c.stored);
        EXPECT_FALSE(ctx.store.ResultsValid);
    }
    EXPECT_EQ(w->hscLife->Min(), 2);
    EXPECT_EQ(w->hscLife->Max(), 100);
    EXPECT_EQ(w->hscMPipeline->Max(), 2000);
    EXPECT_EQ(w->hscMElectrical->Max(), 1000);
}

// The demand table has one row for each year of the design life, filled from the store for new
// rows, while rows already there keep their grid text.
TEST_F(InputWindowTest, LongerDesignLifeAddsARowAndKeepsTypedDemands)
{
    NewOfType(PipelineSystem::Gravity);
    // Year 31 has no row yet; growing the life must fill its new row from this store value.
    ctx.store.YearDemand[31] = 4.5f;
    ctx.store.YearDemand[5] = 1.0f;
    // The grid's 2.75 differs from the store's 1.0 for year 5, so a rebuild that refilled row 5
    // from the store would show.
    w->msgDemand->setTextMatrix(5, 1, QStringLiteral("2.75"));
    PretendResults();
    w->hscLife->setValue(31);
    EXPECT_EQ(w->lblLife->text(), QStringLiteral("31 years"));
    EXPECT_EQ(ctx.store.DesignLife, 31);
    EXPECT_FALSE(ctx.store.ResultsValid);
    // Rows are life plus the heading row: 31 years give 32.
    ASSERT_EQ(w->msgDemand->Rows(), 32);
    EXPECT_EQ(w->msgDemand->TextMatrix(31, 0), QStringLiteral("31"));
    EXPECT_EQ(w->msgDemand->TextMatrix(31, 1), QStringLiteral("4.5"));
    EXPECT_EQ(w->msgDemand->TextMatrix(5, 1), QStringLiteral("2.75"));

    // Shrinking to 3 years leaves 4 rows; growing to 6 then fills row 5 again from the store, so
    // the unsaved 2.75 gives way to "1".
    w->hscLife->setValue(3);
    EXPECT_EQ(w->msgDemand->Rows(), 4);
    w->hscLife->setValue(6);
    EXPECT_EQ(w->msgDemand->TextMatrix(5, 1), QStringLiteral("1")); // a row that was gone
}

// In a pumping project the life rebuilds the pumping table too: 35 years give 36 rows, a typed row
// is kept, a new row shows "0", and the gravity table keeps its row count.
TEST_F(InputWindowTest, DesignLifeRebuildsThePumpingTableOfAPumpingProject)
{
    NewOfType(PipelineSystem::Pumping);
    const int gravityRows = w->msgDemand->Rows();
    w->msgPumpDemand->setTextMatrix(2, 1, QStringLiteral("8"));
    w->hscLife->setValue(35);
    EXPECT_EQ(w->msgPumpDemand->Rows(), 36);
    EXPECT_EQ(w->msgPumpDemand->TextMatrix(2, 1), QStringLiteral("8"));
    EXPECT_EQ(w->msgPumpDemand->TextMatrix(35, 1), QStringLiteral("0"));
    EXPECT_EQ(w->msgDemand->Rows(), gravityRows);
}

} // namespace vemora::test
