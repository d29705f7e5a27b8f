// New and load: the store shown in the window, flags, refused files, and
// out-of-range values shown without harm.
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "InputWindowFixture.h"
#include "app/PageHeaderTexts.h"
#include "app/ReadProjectDate.h"
#include "pages/PageFrames.h"
#include "platform/DatePicker.h"
#include "platform/FlexGrid.h"
#include "platform/ScrollBar.h"
#include "platform/TabControl.h"
#include "project/ProjectFile.h"
#include "project/ProjectOptions.h"

namespace vemora::test {

namespace {

// Loads ProjectRec as it stands, the way New does (no file is read).
void LoadRecord(AppContext& ctx)
{
    // The returned flag is dropped; the tests that use this helper check the window and the store
    // instead.
    LoadProject(ctx, LoadSource::NewProject);
}

} // namespace

TEST_F(InputWindowTest, NewGravityProjectShowsTheDefaults)
{
    // Results are marked valid first, so the ResultsValid check below proves that New discarded
    // them.
    PretendResults();
    NewOfType(PipelineSystem::Gravity);
    const ProjectStore& s = ctx.store;
    EXPECT_TRUE(s.ProjectOpen);
    EXPECT_FALSE(s.ResultsValid);
    EXPECT_EQ(w->lblFileName->text(), QStringLiteral("Vemora (New project file)"));
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->lblLife->text(), QStringLiteral("30 years"));
    EXPECT_EQ(w->lblBaseYear->text(), QStringLiteral("2001"));
    EXPECT_EQ(w->lblSupplyStart->text(), QStringLiteral("2001"));
    EXPECT_EQ(w->lblMPipeline->text(), QStringLiteral("0.25 %"));
    EXPECT_EQ(w->lblMElectrical->text(), QStringLiteral("2 %"));
    // 31 rows: row 0 holds the "Year" heading, and rows 1 to 30 hold one row for each year of the
    // 30-year design life shown above.
    EXPECT_EQ(w->msgDemand->Rows(), 31);
    EXPECT_EQ(w->msgDemand->TextMatrix(0, 0), QStringLiteral("Year"));
    EXPECT_EQ(w->comGFlowrateUnits->currentText(), QStringLiteral("l/s"));
    EXPECT_EQ(w->comVaryingDemandUnits->currentIndex(), 0);
    EXPECT_EQ(w->txtDiscountRate->text(), QStringLiteral("8"));
    EXPECT_EQ(w->txtWaterSales->text(), QStringLiteral("2"));
    EXPECT_EQ(w->msgProfile->Rows(), 3);
    // Column 7 of the profile grid holds the node-type name, which is padded, so it is trimmed
    // before the compare.
    EXPECT_EQ(w->msgProfile->TextMatrix(2, 7).trimmed(), QStringLiteral("Node"));
    EXPECT_EQ(w->msgOperational->TextMatrix(1, 1), QStringLiteral("300000"));
    // A new project takes today's date rather than any date text in the record.
    EXPECT_EQ(w->dtpDate->Value(), QDate::currentDate());
    EXPECT_EQ(w->lblCurrency[0]->text(), QStringLiteral("R"));
}

TEST_F(InputWindowTest, TheDateFieldAndThePrintedHeaderShowTheSameDay)
{
    // Day-first, year-first, long-form and space-padded texts must all name the same day, 11 June
    // 2001.
    const std::pair<const char*, QDate> cases[] = {
        {"11/06/2001", QDate(2001, 6, 11)},
        {"2001/06/11", QDate(2001, 6, 11)},
        {"11 June 2001", QDate(2001, 6, 11)},
        {" 2001-06-11 ", QDate(2001, 6, 11)},
    };
    for (const auto& [stored, day] : cases) {
        // Each pass rewrites the defaults with only the date text changed, so one case's load
        // cannot leak into the next.
        WriteNewProjectDefaults(ctx.store, stored);
        LoadRecord(ctx);
        EXPECT_EQ(w->dtpDate->Value(), day) << stored;
        EXPECT_EQ(ReadProjectDate(ctx.store.ProjectDate), day) << stored;
        // The printed header always uses the long form, whichever form was stored.
        EXPECT_EQ(PrintedProjectDate(HeaderTextsOf(ctx.store)), QStringLiteral("11 June 2001"))
            << stored;
    }
}

TEST_F(InputWindowTest, PumpingRecordFillsThePumpingFields)
{
    ctx.store.SystemType = PipelineSystem::Pumping;
    WriteNewProjectDefaults(ctx.store, "03/04/2015");
    ProjectRecord& r = ctx.store.ProjectRec;
    // The padded name checks that the name field shows it trimmed.
    r.ProjectName = "  Upper dam  ";
    r.PumpType = "Acme 200";
    r.PumpCurveGiven = PumpingOption::PumpCurve;
    r.DemandMode = DemandOption::Varying;
    r.OperatingFlowRate = 125.5f;
    // Unit index 3 must show as ft³/s in the operating flow-rate list.
    r.OperatingFlowRateUnit = 3;
    // PumpCurve[1][1] is shown in txtH[0] and PumpCurve[2][6] in txtQ[5]: the record's curve
    // points count from 1 while the text-box arrays count from 0.
    r.PumpCurve[1][1] = 60;
    r.PumpCurve[2][6] = 0.25f;
    r.CurveFlowUnit = 2;
    r.TariffWinterOffPeak = 0.35f;
    r.YearDemand[2] = 14;
    r.SummerMonths = 4;
    r.PumpingHours = 18;
    r.EnergyEscalationRate = 6;
    // Currency code 1 shows "$" in the unit labels, where the new-project default shows "R".
    r.CurrencyCode = 1;
    LoadRecord(ctx);

    EXPECT_EQ(w->txtProject->text(), QStringLiteral("Upper dam"));
    EXPECT_EQ(w->dtpDate->Value(), QDate(2015, 4, 3));
    EXPECT_TRUE(w->optPumpDetails->isChecked());
    EXPECT_TRUE(w->optPumpVarying->isChecked());
    EXPECT_FALSE(w->fraPumpVaryingDemand->isHidden());
    EXPECT_EQ(w->txtPumpOperatingFlowrate->text(), QStringLiteral("125.5"));
    EXPECT_EQ(w->comPumpOperatingFlowrateUnits->currentText(), QStringLiteral("ft³/s"));
    EXPECT_EQ(w->txtPumptype->text().trimmed(), QStringLiteral("Acme 200"));
    EXPECT_EQ(w->txtH[0]->text(), QStringLiteral("60"));
    EXPECT_EQ(w->txtQ[5]->text(), QStringLiteral("0.25"));
    EXPECT_EQ(w->comFlowUnits->currentIndex(), 2);
    EXPECT_EQ(w->txtWOffpeak->text(), QStringLiteral("0.35"));
    EXPECT_EQ(w->msgPumpDemand->TextMatrix(2, 1), QStringLiteral("14"));
    EXPECT_EQ(w->lblSummer->text(), QStringLiteral("4"));
    EXPECT_EQ(w->fsbPumpingHours->Value(), 18);
    EXPECT_EQ(w->txtEnergyEscalation->text(), QStringLiteral("6"));
    EXPECT_EQ(w->lblUnit[0]->text(), QStringLiteral("$"));
    EXPECT_FALSE(ctx.store.ResultsValid);
}

TEST_F(InputWindowTest, EpoxyLoadClearsTheStoredLiningThickness)
{
    ctx.store.SystemType = PipelineSystem::Gravity;
    WriteNewProjectDefaults(ctx.store, "03/04/2015");
    ctx.store.ProjectRec.LiningSystem = LiningOption::Epoxy;
    ctx.store.ProjectRec.LiningThickness = 12;
    ctx.store.ProjectRec.LiningThicknessUnit = 2;
    LoadRecord(ctx);
    // An epoxy lining has no thickness, so the load zeroes the stored 12 and unit 2 both in the
    // box and in the store.
    EXPECT_EQ(w->txtLiningThickness->text(), QStringLiteral("0"));
    EXPECT_EQ(ctx.store.LiningThickness, 0.0f);
    EXPECT_EQ(ctx.store.LiningThicknessUnit, 0);
}

TEST_F(InputWindowTest, OutOfRangeValuesAreShownWithoutHarm)
{
    ctx.store.SystemType = PipelineSystem::Pumping;
    // The date text cannot be parsed, so the picker must keep the day it held before the load.
    WriteNewProjectDefaults(ctx.store, "not a date");
    ProjectRecord& r = ctx.store.ProjectRec;
    // Each value below lies outside what its control allows. The checks show the clamping: life
    // 500 to 100, base year -3 to 1950, pipeline maintenance 30000 to 2000, summer months 40 to 12
    // and pumping hours 0 to 1. Unit indices with no entry leave their lists with no selection
    // (-1).
    r.DesignLife = 500;
    r.BaseYear = -3;
    r.MaintenancePipeline = 30000;
    r.FixedDemandUnit = 99;
    r.OperatingFlowRateUnit = -1;
    r.CurveHeadUnit = 7;
    r.WaterPriceUnit = 4;
    r.SummerMonths = 40;
    r.PumpingHours = 0;
    // Code 55 has no node-type name, so the description cell falls back to "Node".
    r.NodeTypeCode[1] = 55;
    const QDate before = w->dtpDate->Value();
    LoadRecord(ctx);

    EXPECT_EQ(w->hscLife->Value(), 100);
    EXPECT_EQ(ctx.store.DesignLife, 100);
    // 101 rows: the heading row plus one row for each year of the clamped 100-year life.
    EXPECT_EQ(w->msgPumpDemand->Rows(), 101);
    EXPECT_EQ(w->hscBaseYear->Value(), 1950);
    EXPECT_EQ(ctx.store.MaintenancePipeline, 2000);
    EXPECT_EQ(w->comPFlowrateUnits->currentIndex(), -1);
    EXPECT_EQ(w->comPumpOperatingFlowrateUnits->currentIndex(), -1);
    EXPECT_EQ(w->comHeadUnits->currentIndex(), -1);
    EXPECT_EQ(w->comWaterSalesUnits->currentIndex(), -1);
    EXPECT_EQ(w->fsbSummer->Value(), 12);
    EXPECT_EQ(w->lblSummer->text(), QStringLiteral("12"));
    EXPECT_EQ(w->fsbPumpingHours->Value(), 1);
    EXPECT_EQ(w->msgProfile->TextMatrix(1, 7).trimmed(), QStringLiteral("Node"));
    EXPECT_EQ(w->dtpDate->Value(), before);
    EXPECT_TRUE(ctx.store.ProjectOpen);
}

TEST_F(InputWindowTest, RefusedFileChangesNothing)
{
    NewOfType(PipelineSystem::Gravity);
    w->txtProject->setText(QStringLiteral("Kept"));
    // The folder does not exist, so the open is refused with the "file does not exist" message.
    const std::string path = "/nonexistent/folder/missing.kpj";
    ctx.store.ProjectFilePath = path;
    const int16_t life = ctx.store.DesignLife;
    // With no source given, LoadProject goes to the file at ProjectFilePath, and it returns false
    // when the file is refused.
    EXPECT_FALSE(LoadProject(ctx));
    // The fixture records message boxes instead of showing them; exactly one must be raised.
    ASSERT_EQ(scripted.messages.size(), 1u);
    EXPECT_EQ(scripted.messages[0].text,
              QStringLiteral(" Can't open project !\nThe file does not exist."));
    EXPECT_EQ(scripted.messages[0].title, QStringLiteral("Vemora"));
    EXPECT_EQ(scripted.messages[0].icon, MsgIcon::Exclamation);
    // What was typed and stored before the attempt survives, and the progress bar is left hidden.
    EXPECT_EQ(w->txtProject->text(), QStringLiteral("Kept"));
    EXPECT_EQ(w->lblFileName->text(), QStringLiteral("Vemora (New project file)"));
    EXPECT_EQ(ctx.store.DesignLife, life);
    EXPECT_TRUE(main->proProgressBar->isHidden());
}

TEST_F(InputWindowTest, GravityLoadAfterPumpingKeepsThePumpCurveBoxes)
{
    ctx.store.SystemType = PipelineSystem::Pumping;
    WriteNewProjectDefaults(ctx.store, "03/04/2015");
    ctx.store.ProjectRec.PumpCurve[1][3] = 42;
    LoadRecord(ctx);
    // Both the record's and the store's system type are switched, so the second load takes the
    // gravity path throughout.
    ctx.store.ProjectRec.SystemType = PipelineSystem::Gravity; // a gravity record right after
    ctx.store.SystemType = PipelineSystem::Gravity;
    LoadRecord(ctx);
    // txtH[2] still shows PumpCurve[1][3] from the pumping load; the gravity load neither clears
    // the box nor enables the energy page.
    EXPECT_EQ(w->txtH[2]->text(), QStringLiteral("42"));
    EXPECT_FALSE(w->sstInput->TabEnabled(2));
}

TEST_F(InputWindowTest, OpenedFileFillsWindowLabelAndCaption)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProjectStore source;
    source.SystemType = PipelineSystem::Gravity;
    WriteNewProjectDefaults(source, "05/06/2021");
    // The name is padded with 71 spaces; the caption and the name field must show it trimmed.
    source.ProjectRec.ProjectName = "Weir line" + std::string(71, ' ');
    source.ProjectRec.DesignLife = 40;
    // Year 40 is the last year of the 40-year life, so its demand lands in grid row 40 of 41.
    source.ProjectRec.YearDemand[40] = 3.25f;
    const std::string path = (dir.path() + QStringLiteral("/weir.kpj")).toStdString();
    int64_t number = 1;
    ASSERT_EQ(WriteProjectFile(path, source.ProjectRec, number), FileStatus::Ok);

    PretendResults();
    // Page 3 is chosen before the load so the check below can tell a kept page from a reset one.
    w->sstInput->setTab(3);
    ctx.store.ProjectFilePath = path;
    ASSERT_TRUE(LoadProject(ctx));
    EXPECT_EQ(w->sstInput->Tab(), 3); // unlike a new project, a file opens on the page showing
    EXPECT_EQ(w->lblFileName->text(), QString::fromStdString(path));
    // The caption is two spaces, then the program name and the trimmed project name in brackets.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("  Vemora (Weir line)"));
    EXPECT_EQ(w->txtProject->text(), QStringLiteral("Weir line"));
    EXPECT_EQ(w->msgDemand->Rows(), 41);
    EXPECT_EQ(w->msgDemand->TextMatrix(40, 1), QStringLiteral("3.25"));
    EXPECT_EQ(w->dtpDate->Value(), QDate(2021, 6, 5));
    EXPECT_FALSE(ctx.store.ResultsValid);
    // A successful open raises no message.
    EXPECT_TRUE(scripted.messages.empty());
}

// While no main window stands (before it is up, or as it goes) the input
// window and the load still work; nothing reaches a main window.
TEST_F(InputWindowTest, WorksWithoutAMainWindow)
{
    // Panel 3 is primed, so its text at the end proves that nothing was written to it while the
    // context had no main window.
    main->setPanelText(3, QStringLiteral("before"));
    // From here the focus event, the New and the edit below all run with a null main window.
    ctx.main = nullptr;
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w->txtProject, &in);
    NewOfType(PipelineSystem::Pumping);
    EXPECT_TRUE(ctx.store.ProjectOpen);
    EXPECT_TRUE(w->fraPumpOption->isVisibleTo(w));
    PretendResults();
    w->txtProject->setText(QStringLiteral("x"));
    EXPECT_FALSE(ctx.store.ResultsValid);
    // The main window is handed back only to read it. Its system label still says gravity after a
    // pumping New, which shows that the New did not reach it.
    ctx.main = main.get();
    EXPECT_EQ(main->panelText(3), QStringLiteral("before"));
    EXPECT_EQ(main->lblSystem->text(), QStringLiteral("Gravity system"));
}

} // namespace vemora::test
