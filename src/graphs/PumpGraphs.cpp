/*
 * Draws the pump-curve preview and the pump-with-system-curve graph on a DrawingSurface, and reads
 * values back from the PlotFrame they leave behind. Both drawers take the six points from the
 * store's PumpCurve, clear the surface, scale their axes and fill the caller's frame. They then
 * draw the grid, the curves, the black axes and the texts, in that order. DrawPumpSystemCurves
 * also takes one year's system curve from the ResultsStore and widens the head axis through
 * DutyHeadRange. ReadPumpCurve uses the frame's second scale, which only DrawPumpCurveGraph sets.
 */
#include "graphs/PumpGraphs.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/AnalysisReasons.h"
#include "graphs/AxisScale.h"
#include "graphs/GraphPictures.h"
#include "graphs/GraphPieces.h"
#include "graphs/LegendKeys.h"
#include "platform/TimesFont.h"
#include "project/UnitTables.h"

namespace vemora {

namespace {

// The six pump points, indexed 0..5 for the store's points 1..6.
struct PumpPoints
{
    std::array<double, 6> head{}, flow{}, efficiency{};
};

// Row 1 of PumpCurve holds the heads, row 2 the flows and row 3 the efficiencies, each for points
// 1..6.
PumpPoints ReadPumpPoints(const ProjectStore& store)
{
    PumpPoints p;
    for (int k = 1; k <= 6; ++k) {
        p.head[static_cast<size_t>(k - 1)] = store.PumpCurve[1][k];
        p.flow[static_cast<size_t>(k - 1)] = store.PumpCurve[2][k];
        p.efficiency[static_cast<size_t>(k - 1)] = store.PumpCurve[3][k];
    }
    return p;
}

// DrawPumpSystemCurves fails when all six heads are zero.
bool AllZero(const std::array<double, 6>& v)
{
    return std::all_of(v.begin(), v.end(), [](double x) { return x == 0; });
}

// Takes the least and greatest value whatever the entry order; for example, flows 40, 10, 30, 20,
// 60, 50 scale over 10..60.
AxisScale ScaleOver(const std::array<double, 6>& v)
{
    const auto [low, high] = std::minmax_element(v.begin(), v.end());
    return scaleAxis(*low, *high);
}

// Each point marked by the dot, joined in entry order.
void DrawPumpCurve(DrawingSurface& s, const PlotFrame& f, const PumpPoints& p)
{
    s.setDrawStyle(DrawStyle::Solid);
    s.setForeColor(PumpCurveColor);
    s.setDrawWidth(1);
    const QImage& dot = PumpPointPicture();
    for (size_t k = 0; k < 6; ++k) {
        const double x = f.x(p.flow[k]), y = f.y(p.head[k]);
        // The dot's size is in pixels; times 15 turns it into twips, and the halves centre the dot
        // on the point.
        s.PaintPicture(dot, x - dot.width() * 15 / 2.0, y - dot.height() * 15 / 2.0);
        // The first point only places the pen, so each LineTo joins a point to the one entered
        // before it.
        if (k == 0) {
            s.setCurrentX(x);
            s.setCurrentY(y);
        } else {
            s.LineTo(x, y);
        }
    }
}

// Black axes, the line closing the plot at the last flow grid line, and
// the head labels; returns the x of that closing line.
double DrawPumpAxes(DrawingSurface& s, const PlotFrame& f, const AxisScale& flow,
                    const AxisScale& head)
{
    s.setFontBold(false);
    s.setFontName(TimesNewRoman());
    drawAxes(s, f);
    // The closing line stands at the last flow grid line and reaches from the top inset down to
    // the bottom.
    const double xr = gridLineX(f, flow, flow.divisions);
    s.Line(xr, f.top - PlotFrame::kInset, xr, f.bottom);
    drawVerticalTickLabels(s, f, head, 300);
    return xr;
}

// Flow labels start 100 twips left of their grid line, cut by the axis
// maximum, as many as stand apart; then the bold flow title and the head title picture.
void DrawFlowAxisTexts(DrawingSurface& s, const PlotFrame& f, const AxisScale& flow,
                       const ProjectStore& store)
{
    std::vector<double> values;
    for (int k = 0; k <= flow.divisions; ++k)
        values.push_back(flow.valueAt(k));
    // Each label is cut to the length of the label at the flow axis maximum.
    const std::vector<CutLabel> labels = cutTickLabels(values, labelLength(flow.top()));
    std::vector<AxisLabel> placed;
    for (int k = 0; k <= flow.divisions; ++k) {
        const double x = gridLineX(f, flow, k);
        placed.push_back({x - 100, QString::fromStdString(labels[static_cast<size_t>(k)].text)});
        s.Line(x, f.bottom, x, f.bottom - 40);
    }
    printAxisLabels(s, placed, f.bottom + 50);
    s.setFontBold(true);
    s.setFontSize(8);
    // Half the span from the inset left edge to the last flow grid line, rounded half-even; the
    // title starts 300 twips left of that midpoint.
    const double half =
        roundHalfEven((gridLineX(f, flow, flow.divisions) - f.left - PlotFrame::kInset) / 2);
    printAt(s, half + f.left - 300, f.bottom + 270, PumpFlowTitle(store.CurveFlowUnit));
    s.setFontBold(false);
    paintVerticalTitle(s, HeadTitlePicture(store.CurveHeadUnit), 300, 2200);
}

// One year's system curve in the pump curve's units; samples 0..MaxSystemSamples - 1.
struct SystemCurve
{
    const float* flows;
    const float* heads;
    double flowFactor, headFactor;

    // The samples are held in SI units; dividing by the results' factors gives the pump curve's
    // units.
    double flow(int i) const { return flows[i] / flowFactor; }
    double head(int i) const { return heads[i] / headFactor; }

    // The head at `q`, between the two samples around it; the nearest
    // sample's head where no two samples enclose it.
    double headAt(double q) const
    {
        // The first pair of consecutive samples that encloses q, in either direction, wins and is
        // interpolated linearly. For example, flows 0 and 10 with heads 20 and 30 give q = 4, t =
        // 0.4 and a head of 24. When both flows are equal, t is 0.
        int nearest = 0;
        for (int i = 0; i < MaxSystemSamples; ++i) {
            if (i > 0) {
                const double q0 = flow(i - 1), q1 = flow(i);
                if (std::min(q0, q1) <= q && q <= std::max(q0, q1)) {
                    const double t = q1 != q0 ? (q - q0) / (q1 - q0) : 0;
                    return head(i - 1) + t * (head(i) - head(i - 1));
                }
            }
            // Nearest is tracked through the scan but is used only when no pair encloses q.
            if (std::fabs(flow(i) - q) < std::fabs(flow(nearest) - q)) nearest = i;
        }
        return head(nearest);
    }
};

struct HeadRange
{
    double low, high;
};

// The head axis's range: from the lowest head of the pump and the whole
// system curve up to the highest of the pump's heads, the duty head and the
// system head at the pump curve's first flow. A system curve that climbs
// far above the pump beyond the crossing does not squeeze the crossing
// into the bottom of the graph; one that starts above the pump still shows
// where it starts. Without a duty point there is no crossing to keep
// readable: the range takes in the system heads at every flow the flow axis
// shows, so that the curve the pump misses shows whole.
HeadRange DutyHeadRange(const PumpPoints& p, const SystemCurve& system, const AxisScale& flow,
                        std::optional<double> dutyHead)
{
    // The range starts as the pump's own head range.
    HeadRange r{*std::min_element(p.head.begin(), p.head.end()),
                *std::max_element(p.head.begin(), p.head.end())};
    for (int i = 0; i < MaxSystemSamples; ++i) {
        const double h = system.head(i), q = system.flow(i);
        // Non-finite system heads are skipped, so they neither lower nor raise the range.
        if (!std::isfinite(h)) continue;
        r.low = std::min(r.low, h);
        // The high end takes in system heads only when there is no duty head, and then only at
        // flows between the flow axis origin and its top.
        if (!dutyHead && flow.origin <= q && q <= flow.top()) r.high = std::max(r.high, h);
    }
    // This is the system head at point 1's flow, which need not be the least of the six flows.
    const double start = system.headAt(p.flow[0]);
    // Without a duty head, value_or yields r.high, which leaves the top unchanged; any non-finite
    // value is ignored.
    for (double h : {start, dutyHead.value_or(r.high)})
        if (std::isfinite(h)) r.high = std::max(r.high, h);
    return r;
}

std::string WithUnit(double v, const char* unit)
{
    // Two decimals, a blank, then the unit; a null unit text leaves only the blank.
    return formatFixed(v, 2) + " " + (unit ? unit : "");
}

} // namespace

const QImage& PumpPointPicture()
{
    // The image is built on the first call and kept in a function static for every later call.
    static const QImage picture = [] {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 255));
        p.drawEllipse(0, 0, 10, 10);
        return image;
    }();
    return picture;
}

const QImage& EfficiencyTitlePicture()
{
    static const QImage picture = [] {
        DrawFont font;
        font.size = 8;
        font.bold = true;
        return verticalTitlePicture(QStringLiteral("Efficiency"), 14, font);
    }();
    return picture;
}

namespace {

QString PumpCurveFailure(const std::string& reason)
{
    // An empty reason gives an empty string, which callers read as no refusal.
    if (reason.empty()) return {};
    return QString::fromUtf8(PumpCurveFailedMessage) + '\n' + QString::fromStdString(reason);
}

} // namespace

QString PumpFlowRefusal(const Array1<float, 6>& flows, int curveFlowUnit)
{
    return PumpCurveFailure(PumpFlowOrderReason(flows, curveFlowUnit));
}

QString PumpCurveRefusal(const ProjectStore& store)
{
    return PumpCurveFailure(PumpCurveReason(store.PumpCurve, store.CurveFlowUnit));
}

QString PumpFlowTitle(int curveFlowUnit)
{
    // A unit outside the table has no text, and the title then carries no bracket.
    const char* unit = PumpCurveFlowUnits.Text(curveFlowUnit);
    if (!unit) return QStringLiteral("Flow rate");
    return QStringLiteral("Flow rate ( %1 )").arg(QString::fromUtf8(unit));
}

PumpGraphStatus DrawPumpCurveGraph(DrawingSurface& s, PlotFrame& f, const ProjectStore& store)
{
    const PumpPoints p = ReadPumpPoints(store);
    // The surface is cleared before the check, so a Failed status leaves it blank.
    s.Cls();
    s.setFontBold(false);
    if (!PumpCurveRefusal(store).isEmpty()) return PumpGraphStatus::Failed;

    const AxisScale flow = ScaleOver(p.flow);
    const AxisScale head = ScaleOver(p.head);
    s.setFontName(TimesNewRoman());
    // The left margin comes from axisClearOfLabels over the head scale, measured on the surface in
    // the font just set.
    f = plotFrameFor(s.ScaleWidth(), s.ScaleHeight(),
                     {axisClearOfLabels(s, head, 300, 800), 1050, 570, 470});
    const AxisScale efficiency = ScaleOver(p.efficiency);
    f.setScales(flow, head);
    f.setSecondScale(efficiency);

    drawHorizontalGrid(s, f, head, PumpGridColor);
    drawVerticalGrid(s, f, flow);

    DrawPumpCurve(s, f, p);
    s.setForeColor(SecondCurveColor);
    // The efficiency curve goes through y2, the second scale, and joins the points in entry order
    // without dots.
    for (size_t k = 0; k < 6; ++k) {
        const double x = f.x(p.flow[k]), y = f.y2(p.efficiency[k]);
        if (k == 0) {
            s.setCurrentX(x);
            s.setCurrentY(y);
        } else {
            s.LineTo(x, y);
        }
    }

    s.setForeColor(vbcolor::Black);
    const double xr = DrawPumpAxes(s, f, flow, head);
    const std::vector<std::string> percents = tickLabels(efficiency);
    for (int k = 0; k <= efficiency.divisions; ++k) {
        // The right-axis ticks rise from the inset bottom by whole efficiency steps on the second
        // scale. Their labels go 350 twips right of the frame, and their ticks point 40 twips left
        // from the closing line.
        const double y =
            roundHalfEven(f.bottom - PlotFrame::kInset - k * efficiency.step * f.scaleY2);
        printAt(s, f.right + 350, y - 85,
                QString::fromStdString(percents[static_cast<size_t>(k)] + " %"));
        s.Line(xr, y, xr - 40, y);
    }
    DrawFlowAxisTexts(s, f, flow, store);
    s.PaintPicture(EfficiencyTitlePicture(), f.right + 800, 2300);
    return PumpGraphStatus::Drawn;
}

PumpGraphStatus DrawPumpSystemCurves(DrawingSurface& s, PlotFrame& f, const ProjectStore& store,
                                     const ResultsStore& results, int year, DutyCrossing crossing)
{
    const PumpPoints p = ReadPumpPoints(store);
    s.Cls();
    s.setFontBold(false);
    const float flowFactor = results.PumpFlowUnitFactor;
    const float headFactor = results.PumpHeadUnitFactor;
    // The unit factors are divisors in SystemCurve and in the duty head, so a zero factor fails
    // here; the year must lie within 1..MaxYears.
    if (year < 1 || year > MaxYears || flowFactor == 0 || headFactor == 0 || AllZero(p.head))
        return PumpGraphStatus::Failed;

    const SystemCurve system{results.YearSystemFlow.Year(year), results.YearSystemHead.Year(year),
                             flowFactor, headFactor};
    const std::optional<double> dutyHead =
        crossing == DutyCrossing::Shown
            ? std::optional<double>(results.YearPumpHead[static_cast<size_t>(year)] / headFactor)
            : std::nullopt;
    const AxisScale flow = ScaleOver(p.flow);
    const HeadRange range = DutyHeadRange(p, system, flow, dutyHead);
    const AxisScale head = scaleAxis(range.low, range.high);
    s.setFontName(TimesNewRoman());
    f = plotFrameFor(s.ScaleWidth(), s.ScaleHeight(),
                     {axisClearOfLabels(s, head, 300, 800), 600, 570, 470});
    f.setScales(flow, head);

    drawHorizontalGrid(s, f, head, PumpGridColor);
    drawVerticalGrid(s, f, flow);
    DrawPumpCurve(s, f, p);

    s.setForeColor(SecondCurveColor);
    // The clip box runs from the left edge and top inset to the last flow grid line and the
    // bottom, so system segments beyond the plot are cut at its frame.
    const ClipBounds box{static_cast<double>(f.left),
                         f.top - static_cast<double>(PlotFrame::kInset),
                         gridLineX(f, flow, flow.divisions), static_cast<double>(f.bottom)};
    for (int i = 1; i < MaxSystemSamples; ++i)
        drawClippedLine(s, box, f.x(system.flow(i - 1)), f.y(system.head(i - 1)),
                        f.x(system.flow(i)), f.y(system.head(i)));

    s.setForeColor(vbcolor::Black);
    DrawPumpAxes(s, f, flow, head);
    DrawFlowAxisTexts(s, f, flow, store);
    return PumpGraphStatus::Drawn;
}

PumpReadOut ReadPumpCurve(const PlotFrame& f, const ProjectStore& store, double x, double y)
{
    // Both vertical scales must answer for y, otherwise all three fields read Out of range.
    const std::optional<double> head = f.valueAtY(y);
    const std::optional<double> efficiency = f.valueAtY2(y);
    if (!head || !efficiency) return {kOutOfRange, kOutOfRange, kOutOfRange};
    PumpReadOut out{WithUnit(*head, PumpHeadUnits.Text(store.CurveHeadUnit)), kOutOfRange,
                    formatFixed(*efficiency, 2) + " %"};
    // The flow stays Out of range when x falls left or right of the plot.
    if (const std::optional<double> flow = f.valueAtX(x))
        out.Flow = WithUnit(*flow, PumpCurveFlowUnits.Text(store.CurveFlowUnit));
    return out;
}

QImage PumpCurveKey()
{
    return LineKey(PumpCurveColor, 3);
}

QImage SecondCurveKey()
{
    return LineKey(SecondCurveColor, 3);
}

} // namespace vemora
