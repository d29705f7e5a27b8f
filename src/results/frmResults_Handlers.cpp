// The results window's event handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/AppContext.h"
#include "app/GridTexts.h"
#include "app/PrintCopies.h"
#include "app/WorkingViews.h"
#include "graphs/ProfileGraph.h"
#include "pages/ProfilePlotPage.h"
#include "pages/PumpPages.h"
#include "pages/SystemGraphPage.h"
#include "platform/FlexGrid.h"
#include "platform/KeyCodes.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/ScrollBar.h"
#include "project/ProjectYears.h"
#include "results/frmResults.h"

namespace vemora {

namespace {

// The topic numbers the three Help buttons pass to showHelp, one per page.
constexpr int HydraulicHelpTopic = 6010;
constexpr int SystemHelpTopic = 6020;
constexpr int CostHelpTopic = 6030;

// The calendar year of operating year `year`, mapped from the store's project years, as every year
// label of this window shows it.
QString CalendarYear(const ProjectStore& s, int year)
{
    return QString::number(OperatingCalendarYear(s, year));
}

// The two view windows a switch of working window closes when they show.
void UnloadShowingViews(AppContext& ctx)
{
    // Only a view that is showing is unloaded; a loaded view that is not showing is left as it is.
    if (IsWorkingWindowShowing(ctx, ctx.windows.profileView.Get()))
        ctx.windows.profileView.Unload();
    if (IsWorkingWindowShowing(ctx, ctx.windows.pumpView.Get())) ctx.windows.pumpView.Unload();
}

} // namespace

// ---- Hydraulic page -------------------------------------------------------------

void frmResults::sscChangeView_Click()
{
    // The profile is drawn again for the year hscYears chose; moving the bar alone only changes
    // the label and ctx.view.SelectedYear.
    RedrawProfile();
}

void frmResults::sscView_Click()
{
    // A section refused by the distance lists leaves the picture as it was; its message says why.
    RedrawProfile();
}

// Each box switches its part of the drawing to what the box now shows.
void frmResults::chkComponents_Click()
{
    // The view stores the opposite of the box, so a ticked box means HideComponents is false and
    // the redraw shows the components.
    ctx.view.HideComponents = !chkComponents->isChecked();
    RedrawProfile();
}

void frmResults::chkGradeline_Click()
{
    // As with the components box: ticked means HideGradeline is false.
    ctx.view.HideGradeline = !chkGradeline->isChecked();
    RedrawProfile();
}

// The year changes at once; the graph follows at the next redraw.
void frmResults::hscYears_Change()
{
    lblYear->setText(CalendarYear(ctx.store, hscYears->Value()));
    ctx.view.SelectedYear = static_cast<int16_t>(hscYears->Value());
}

void frmResults::sscComponents_Click()
{
    fraComponents->show();
}

void frmResults::sscHide_Click()
{
    fraComponents->hide();
}

void frmResults::sscViewHydraulicTable_Click()
{
    fraTable->show();
    // lblYear already holds the calendar year of the bar, so the table's caption reads "Year: "
    // and that same text; the table is then filled from the stores as they stand.
    lblYear1->setText(QStringLiteral("Year: ") + lblYear->text());
    FillHydraulicProfileTable();
}

void frmResults::sscHideHydraulicTable_Click()
{
    fraTable->hide();
}

void frmResults::sscDutypoint_Click()
{
    fraDuty->show();
    // Filling also sets the duty year back to 1 and redraws the curves, so the page always opens
    // on the first operating year.
    FillDutyPointTable();
}

void frmResults::sscHideDuty_Click()
{
    fraDuty->hide();
}

void frmResults::hscDuty_Change()
{
    // DutyYear is stored before the redraw because DrawPumpSystemCurves reads the year from
    // ctx.results; FillDutyPointTable blocks the bar's signals while it resets the bar, so this
    // handler does not run then.
    ctx.results.DutyYear = static_cast<int16_t>(hscDuty->Value());
    lblDutyYear->setText(QStringLiteral("Year ") + CalendarYear(ctx.store, ctx.results.DutyYear));
    DrawPumpSystemCurves();
}

// The cursor position in axis units, from the frame the profile drawing left.
void frmResults::picHydraulic_MouseMove(int, int, double x, double y)
{
    // The position in pixels is turned into distance and elevation through the frame the last
    // profile drawing left; both come back as ready text.
    const ProfileReadOut at = ReadProfile(picHydraulicFrame, ctx.store, x, y);
    lblX->setText(QString::fromStdString(at.Distance));
    lblY->setText(QString::fromStdString(at.Elevation));
}

void frmResults::picHydraulic_MouseDown(int button, int, double, double)
{
    // Every button reaches CopyGraph, which acts on the right one only.
    CopyGraph(picHydraulic, button);
}

// ---- System page ----------------------------------------------------------------

void frmResults::ssoDemandCapacity_Click()
{
    // The graph is drawn first, then its legend swapped in; both legend frames share one place, so
    // exactly one of them shows.
    DrawDemandCapacityGraph();
    fraDemandLegend->show();
    fraIncomeLegend->hide();
}

void frmResults::ssoIncomeExpenditure_Click()
{
    DrawIncomeExpenditureGraph();
    fraDemandLegend->hide();
    fraIncomeLegend->show();
}

void frmResults::sscViewTable_Click()
{
    fraViewTable->show();
    // The table follows the option checked now, so it matches the graph on view.
    if (ssoDemandCapacity->isChecked())
        FillDemandYieldTable();
    else
        FillIncomeExpenditureTable();
}

void frmResults::sscHideTable_Click()
{
    fraViewTable->hide();
}

void frmResults::picSystem_MouseDown(int button, int, double, double)
{
    CopyGraph(picSystem, button);
}

void frmResults::CopyGraph(PictureBox* picture, int button)
{
    // Left and middle clicks do nothing here.
    if (button != mousebutton::Right) return;
    picture->copyToClipboard(ctx.ui, QStringLiteral("The graph was copied to the clipboard"), this);
}

// ---- Buttons that leave the window -------------------------------------------------

// The IRR window opens beside this one, which stays as it is.
void frmResults::sscIRR_Click()
{
    // Without an open project there is no input window to hide or view to close; the IRR window is
    // shown either way.
    if (ctx.store.ProjectOpen) {
        HideWorkingWindow(ctx, ctx.windows.input.Get());
        UnloadShowingViews(ctx);
    }
    ShowWorkingWindow(ctx, ctx.windows.irrView.Load());
}

// Back to the input window; the results stay loaded for View > Results.
void frmResults::sscInput_Click()
{
    // Nothing is shown, hidden or unloaded when no project is open.
    if (!ctx.store.ProjectOpen) {
        ctx.ui.msgBox(QStringLiteral("No project has been opened."), MsgButtons::OK,
                      MsgIcon::Exclamation, QStringLiteral("Vemora Error"), this);
        return;
    }
    InputWindow* input = ctx.windows.input.Load();
    ShowWorkingWindow(ctx, input);
    UnloadShowingViews(ctx);
    // This window is hidden only when the results are valid; otherwise it stays up.
    if (ctx.store.ResultsValid) HideWorkingWindow(ctx, this);
    // Load may give no window, so the input window is placed only when there is one.
    if (input) placeAtWorkAreaCorner(input->widget());
}

// ---- Printing and help ------------------------------------------------------------

void frmResults::sscPrintDutyYear_Click()
{
    // The lambda reads the duty picture, the year label and the table's texts each time it runs,
    // not when the button is pressed.
    PrintCopies(ctx, {QStringLiteral("the duty point pages"), PageOrientation::Portrait,
                      [this](PageRun& run, ReportPrinter& printer) {
                          PrintPumpSystemCurve(ctx, run, printer, picDuty->drawing(),
                                               lblDutyYear->text(), TextsOf(*msgDuty));
                      }});
}

// The graph on view, drawn again from the stores for the page.
void frmResults::sscPrintSystem_Click()
{
    // The graph is chosen when the button is pressed and captured by value, so every copy prints
    // that graph.
    const SystemGraph graph = ssoDemandCapacity->isChecked() ? SystemGraph::DemandCapacity
                                                             : SystemGraph::IncomeExpenditure;
    PrintCopies(ctx, {QStringLiteral("the system analysis graph"), PageOrientation::Landscape,
                      [this, graph](PageRun& run, ReportPrinter& printer) {
                          PrintSystemAnalysisGraph(ctx, run, printer, graph);
                      }});
}

void frmResults::sscPrintView_Click()
{
    // The first callback redraws the profile and tells whether the section was accepted; the
    // second builds the job for the profile page.
    PrintRedrawnView(
        ctx, [this] { return RedrawProfile(); },
        [this]() -> PrintJob {
            return {
                QStringLiteral("the hydraulic profile"), PageOrientation::Portrait,
                [this](PageRun& run, ReportPrinter& printer) { PrintProfilePlot(run, printer); }};
        });
}

// The section of the distance lists, drawn again at the picture's size.
void frmResults::PrintProfilePlot(PageRun& run, ReportPrinter& printer)
{
    const DrawingSurface& picture = picHydraulic->surface();
    // The lists' indices count from 0 and the nodes from 1, so index 0 is node 1; the page is
    // drawn at the on-screen picture's scale width and height.
    PrintProfilePlotPage(ctx, run, printer,
                         {comBegin->currentIndex() + 1, comEnd->currentIndex() + 1,
                          picture.ScaleWidth(), picture.ScaleHeight()});
}

void frmResults::sscHelp1_Click()
{
    // Each Help button opens its own page's topic.
    ctx.ui.showHelp(HydraulicHelpTopic);
}

void frmResults::sscHelp2_Click()
{
    ctx.ui.showHelp(SystemHelpTopic);
}

void frmResults::sscHelp3_Click()
{
    ctx.ui.showHelp(CostHelpTopic);
}

} // namespace vemora
