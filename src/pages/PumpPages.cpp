/*
 * Prints the pump graph pages. PrintPumpCurve gives one page with the pump and efficiency curves;
 * PrintPumpSystemCurve gives a page with the pump and system curves, followed by pages of the
 * duty-point table. Each page takes its header and footer from ReportPages, then a title, the
 * graph replayed for print into a fixed rectangle, and a two-entry legend below it. The duty
 * grid's first two rows head every table page, and its remaining rows follow in pages of at most
 * 27.
 */
#include "pages/PumpPages.h"

#include "app/GridTexts.h"
#include "graphs/PumpGraphs.h"
#include "pages/PageFrames.h"
#include "platform/Drawing.h"
#include "platform/ReportPrinter.h"

namespace vemora {

namespace {

// These are row indices, not counts: a page ends after each row whose index is a multiple of 27.
// The first table page takes rows 2 to 27 (26 rows), and each later page takes 27.
constexpr int kGridRowsPerPage = 27;

void PaintGraph(ReportPrinter& p, const Drawing& graph)
{
    p.PaintDrawing(QRectF(16, 100, 170, 90), [graph](QPainter& painter, const QRectF& target) {
        graph.replay(painter, target, ReplayStyle::Print);
    });
}

void PrintLegend(ReportPrinter& p, const char* second)
{
    PrintLegendCaption(p, 200);
    p.PaintPicture(PumpCurveKey(), QPointF(15, 208));
    p.PaintPicture(SecondCurveKey(), QPointF(65, 208));
    p.Print({{23, "- Pump curve"}, {60, QLatin1String(second)}});
}

void PrintGridRow(ReportPrinter& p, const GridTexts& grid, int row)
{
    // Only the grid's first four columns print, at tabs 7, 15, 30 and 45.
    static const int tabs[] = {7, 15, 30, 45};
    for (int c = 0; c < 4; ++c) {
        p.Tab(tabs[c]);
        p.PrintText(grid.Cell(row, c));
    }
    p.EndLine();
}

void StartTablePage(ReportPages& pages, ReportPrinter& p, const GridTexts& duty)
{
    p.setFontBold(false);
    pages.PrintPageHeader();
    PrintPlotPageTitle(p, QStringLiteral("RESULTS: DUTY POINTS"));
    // The table is set in 10-point Courier New from here on, both for the heading rows and for the
    // rows printed after this page start.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.Rule();
    // The grid's first two rows head each table page; a grid with fewer rows prints what it has.
    for (int r = 0; r < 2 && r < duty.Rows(); ++r)
        PrintGridRow(p, duty, r);
    p.Print();
    p.Rule();
    p.Print();
    p.setFontBold(false);
}

} // namespace

void PrintPumpCurve(AppContext& ctx, PageRun& run, ReportPrinter& p, const Drawing& graph)
{
    ReportPages pages(ctx, run, p);
    pages.PrintPageHeader();
    PrintPlotPageTitle(p, QStringLiteral("PUMP CURVE:"));
    p.setFontSize(11);
    p.Print();
    PaintGraph(p, graph);
    PrintLegend(p, "- Efficiency curve");
    pages.PrintPageFooter(kReportBodyEnd);
}

void PrintPumpSystemCurve(AppContext& ctx, PageRun& run, ReportPrinter& p, const Drawing& graph,
                          const QString& dutyYear, const GridTexts& duty)
{
    ReportPages pages(ctx, run, p);
    pages.PrintPageHeader();
    PrintPlotPageTitle(p, QStringLiteral("RESULTS: PUMP & SYSTEM CURVE"));
    p.setFontSize(11);
    p.Print({{8, dutyYear.trimmed()}});
    PaintGraph(p, graph);
    PrintLegend(p, "- System curve");
    pages.PrintPageFooter(kReportBodyEnd);

    StartTablePage(pages, p, duty);
    for (int r = 2; r < duty.Rows(); ++r) {
        PrintGridRow(p, duty, r);
        if (r % kGridRowsPerPage == 0) {
            pages.PrintPageFooter(kReportBodyEnd);
            StartTablePage(pages, p, duty);
        }
    }
    // Closes the last table page.
    pages.PrintPageFooter();
}

} // namespace vemora
