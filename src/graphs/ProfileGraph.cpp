/*
 * Draws a pipeline's long profile for the section between two chosen nodes, and builds the
 * captions, read-outs and messages shown around it. The profile has a ground line, optional
 * component symbols, the gradeline for one year with an optional pump lift, a grid, axes and
 * titles. DrawProfileGraph copies node distances and elevations through PrepareProfilePlotData. It
 * then finds the vertical range from the ground, the gradeline and any extra levels, and scales,
 * frames and draws in a fixed order. The frame is written back to the caller so that ReadProfile
 * can map pointer positions later. Missing or non-finite gradeline levels become gaps that break
 * the drawn line rather than ending the drawing.
 */
#include "graphs/ProfileGraph.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AnalysisRun.h"
#include "engine/AnalysisTexts.h"
#include "engine/Hydraulics.h"
#include "engine/NumberFormat.h"
#include "graphs/GraphPictures.h"
#include "graphs/GraphPieces.h"
#include "graphs/GraphUnits.h"
#include "project/SystemType.h"

namespace vemora {

namespace {

constexpr int kReservoir = 1;
constexpr int kAirValve = 5;

struct Point
{
    double x, y;
};

// Lines from point to point; a missing point breaks the line.
void DrawPolyline(DrawingSurface& s, const std::vector<std::optional<Point>>& points)
{
    // After a gap, started is cleared so the next point begins a new run instead of joining across
    // the gap. A lone point between gaps draws nothing.
    bool started = false;
    for (const auto& p : points) {
        if (!p) {
            started = false;
            continue;
        }
        if (started) {
            s.LineTo(p->x, p->y);
        } else {
            s.setCurrentX(p->x);
            s.setCurrentY(p->y);
            started = true;
        }
    }
}

// The gradeline level of gradeline point k (0..500) in the elevation unit.
std::optional<double> GradelinePoint(const ProjectStore& store, const ResultsStore& results, int k,
                                     int year)
{
    // An index outside the table, an unusable elevation unit or a non-finite result each give
    // nullopt, which callers treat as a gap.
    if (!NodeYearTable<float, 0>::InRange(k, year)) return std::nullopt;
    const UnitChoice unit = LengthUnit(store.ElevationUnit);
    if (!unit.usable()) return std::nullopt;
    // The stored level is divided by the unit's factor. For example, 120 with factor 2 gives 60.
    const double level = results.Gradeline(k, year) / static_cast<double>(*unit.Factor);
    if (!std::isfinite(level)) return std::nullopt;
    return level;
}

void Widen(double& low, double& high, double v)
{
    // Non-finite values are skipped, so a NaN never enters the range.
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
}

// Where a node's symbol goes, its top left corner, for the node's ground
// point (x, y) and the picture's size w x h (twips).
Point SymbolCorner(int node, int type, double x, double y, double w, double h,
                   const ProfileGraphStyle& style)
{
    // A reservoir at node 1 sits up and to the left of its ground point, and at any other node up
    // and to the right. An air valve with AirValveAboveNode set sits centred above the point.
    // Every other symbol is centred on the point.
    if (type == kReservoir) return node == 1 ? Point{x - w, y - h} : Point{x, y - h};
    if (type == kAirValve && style.AirValveAboveNode) return {x - w / 2, y - h};
    return {x - w / 2, y - h / 2};
}

void DrawSymbols(DrawingSurface& s, const PlotFrame& f, const ProjectStore& store,
                 const ProfilePlotData& plot, int begin, int end, const ProfileGraphStyle& style)
{
    for (int i = begin; i <= end; ++i) {
        const int type = store.NodeTypeCode[static_cast<size_t>(i)];
        const QImage& picture = ComponentSymbol(type);
        // Node types without a picture are skipped.
        if (picture.isNull()) continue;
        const double x = f.x(plot.PlotDistance[static_cast<size_t>(i)]);
        const double y = f.y(plot.PlotElevation[static_cast<size_t>(i)]);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        const double w = picture.width() * kTwipsPerPixel, h = picture.height() * kTwipsPerPixel;
        const Point at = SymbolCorner(i, type, x, y, w, h, style);
        // A symbol never reaches past the plot frame (the reservoir right of
        // a last node on the frame's edge would): it moves inside.
        const auto inside = [](double v, double low, double high) {
            return std::max(low, std::min(v, high));
        };
        // The corner is clamped into left..(right + kInset - w) and (top - kInset)..(bottom - h).
        // Where the picture is larger than that band, the max wins and it starts at the band's
        // left or top.
        s.PaintPicture(picture, inside(at.x, f.left, f.right + PlotFrame::kInset - w),
                       inside(at.y, f.top - PlotFrame::kInset, f.bottom - h));
    }
}

} // namespace

ProfilePlotData PrepareProfilePlotData(const ProjectStore& store)
{
    ProfilePlotData plot;
    // NodeCount is clamped into 0..MaxNodes. Nodes are numbered from 1, so index 0 is never
    // copied.
    plot.NodeCount = std::clamp<int>(store.NodeCount, 0, MaxNodes);
    for (size_t i = 1; i <= static_cast<size_t>(plot.NodeCount); ++i) {
        plot.PlotDistance[i] = store.NodeAccumulatedLength[i];
        plot.PlotElevation[i] = store.NodeElevation[i];
    }
    return plot;
}

std::optional<double> NodeGradelineLevel(const ProjectStore& store, const ResultsStore& results,
                                         int node, int year)
{
    if (node < 1 || node > MaxNodes) return std::nullopt;
    // In a pumping system node k reads gradeline point k. Otherwise node k reads point k - 1, so
    // node 1 reads point 0.
    return GradelinePoint(store, results, IsPumping(store) ? node : node - 1, year);
}

ProfileStatus DrawProfileGraph(DrawingSurface& surface, PlotFrame& frame, const ProjectStore& store,
                               const ResultsStore& results, const ProfileView& view,
                               const ProfileGraphStyle& style,
                               const std::vector<double>& extraLevels)
{
    const ProfilePlotData plot = PrepareProfilePlotData(store);
    const int b = view.BeginNode;
    const int e = view.EndNode;
    // Either node outside 1..NodeCount returns before the surface is cleared, so both the picture
    // and the frame stay as they were.
    if (b < 1 || e < 1 || b > plot.NodeCount || e > plot.NodeCount) return ProfileStatus::NoSection;
    const double xb = plot.PlotDistance[static_cast<size_t>(b)];
    const double xe = plot.PlotDistance[static_cast<size_t>(e)];
    // The negated test also catches NaN distances as well as equal or reversed ends.
    if (!(xb < xe)) return ProfileStatus::BeginNotBeforeEnd;

    // The vertical range: the ground of the section and the gradeline drawn over it.
    double low = plot.PlotElevation[static_cast<size_t>(b)];
    double high = low;
    for (int i = b; i <= e; ++i)
        Widen(low, high, plot.PlotElevation[static_cast<size_t>(i)]);
    std::vector<std::optional<double>> levels(static_cast<size_t>(e - b + 1));
    // The lift is drawn only when the style asks for it, the system pumps, and the section starts
    // at node 1.
    const bool pumpLift = style.PumpLiftAtFirstNode && IsPumping(store) && b == 1;
    std::optional<double> suction;
    if (!view.HideGradeline) {
        for (int i = b; i <= e; ++i) {
            levels[static_cast<size_t>(i - b)] = NodeGradelineLevel(store, results, i, view.Year);
            if (const auto& l = levels[static_cast<size_t>(i - b)]) Widen(low, high, *l);
        }
        // The suction level is gradeline point 0. In a pumping system, node 1 itself reads point
        // 1.
        if (pumpLift) suction = GradelinePoint(store, results, 0, view.Year);
        if (suction) Widen(low, high, *suction);
    }
    // Extra levels widen the range even when the gradeline is hidden.
    for (double level : extraLevels)
        Widen(low, high, level);
    // A non-finite low resets both ends to 0.
    if (!std::isfinite(low)) low = high = 0;

    surface.setBackColor(vbcolor::White);
    surface.Cls();
    const AxisScale xAxis = scaleAxis(xb, xe);
    const AxisScale yAxis = scaleAxis(low, high);
    FrameMargins margins;
    // The default left margin is pushed right for labels at x 300 before the frame is built from
    // the margins.
    margins.left = axisClearOfLabels(surface, yAxis, 300, margins.left);
    PlotFrame f = plotFrameFor(surface.ScaleWidth(), surface.ScaleHeight(), margins);
    f.setScales(xAxis, yAxis);
    // The frame is copied to the caller before any drawing, for later read-outs.
    frame = f;

    // Symbols go first, so the grid, ground line, axes and gradeline are painted over them.
    if (!view.HideComponents) DrawSymbols(surface, f, store, plot, b, e, style);

    drawHorizontalGrid(surface, f, yAxis);
    drawVerticalGrid(surface, f, xAxis);

    surface.setDrawStyle(DrawStyle::Solid);
    surface.setForeColor(graphcolor::Ground);
    surface.setDrawWidth(1);
    std::vector<std::optional<Point>> ground;
    for (int i = b; i <= e; ++i)
        ground.push_back(Point{f.x(plot.PlotDistance[static_cast<size_t>(i)]),
                               f.y(plot.PlotElevation[static_cast<size_t>(i)])});
    DrawPolyline(surface, ground);

    drawAxes(surface, f);
    drawVerticalTickLabels(surface, f, yAxis, 300);
    drawHorizontalTickLabels(surface, f, xAxis, labelLength(xe));

    printHorizontalTitle(surface, f, style.HorizontalTitle, f.bottom + 250);
    const QImage& title = ElevationTitlePicture(store.ElevationUnit);
    // The vertical title is painted only where a picture exists for the elevation unit.
    if (!title.isNull()) paintVerticalTitle(surface, title, 300, style.VerticalTitleTop);

    if (!view.HideGradeline) {
        surface.setForeColor(graphcolor::Gradeline);
        surface.setDrawWidth(1);
        std::vector<std::optional<Point>> line;
        for (int i = b; i <= e; ++i) {
            const auto& l = levels[static_cast<size_t>(i - b)];
            line.push_back(
                l ? std::optional(Point{f.x(plot.PlotDistance[static_cast<size_t>(i)]), f.y(*l)})
                  : std::nullopt);
        }
        DrawPolyline(surface, line);
        // The pump's lift at the pump station, from the suction level up to
        // the level just after the pump.
        if (suction && levels.front())
            surface.Line(f.x(xb), f.y(*suction), f.x(xb), f.y(*levels.front()));
    }
    return ProfileStatus::Drawn;
}

QString BracketedUnit(int lengthUnit)
{
    return QStringLiteral("( %1 )").arg(QString::fromStdString(LengthUnit(lengthUnit).Text));
}

ProfileCaptions MakeProfileCaptions(const ProjectStore& store, const ResultsStore& results,
                                    int year)
{
    ProfileCaptions c;
    // A year outside 1..MaxYears returns empty captions.
    if (year < 1 || year > MaxYears) return c;
    const UnitChoice flowUnit = PipelineFlowUnit(store);
    if (flowUnit.usable()) {
        // A non-finite flow leaves the flow caption empty.
        const double flow = results.YearFlow[static_cast<size_t>(year)] / *flowUnit.Factor;
        if (std::isfinite(flow))
            c.FlowRate = "Flow rate: " + FormatThreeDecimals(flow) + " " + flowUnit.Text;
    }
    // Non-pumping systems get only the flow caption.
    if (!IsPumping(store)) return c;
    const UnitChoice elevation = LengthUnit(store.ElevationUnit);
    if (elevation.usable()) {
        const double head = PumpingHead(results, year) / *elevation.Factor;
        if (std::isfinite(head))
            c.PumpingHead = "Pumping head: " + FormatThreeDecimals(head) + " " + elevation.Text;
    }
    return c;
}

ProfileCaptions UnsolvedCaptions(const ProjectStore& store)
{
    ProfileCaptions bare;
    bare.FlowRate = "Flow rate:";
    // Only pumping systems show the bare pumping-head label.
    if (IsPumping(store)) bare.PumpingHead = "Pumping head:";
    return bare;
}

ProfileReadOut ReadProfile(const PlotFrame& frame, const ProjectStore& store, double x, double y)
{
    const auto p = frame.readOut(x, y);
    if (!p) return {kOutOfRange, kOutOfRange};
    // x is given in the chainage unit and y in the elevation unit, each to 3 decimals.
    return {readOutText(p->x, 3, LengthUnit(store.ChainageUnit).Text),
            readOutText(p->y, 3, LengthUnit(store.ElevationUnit).Text)};
}

std::optional<ProfileMessage> SectionMessage(ProfileStatus status)
{
    switch (status) {
    case ProfileStatus::Drawn:
        break;
    case ProfileStatus::NoSection:
        return ProfileMessage{SelectDistancesMessage, ProfileErrorTitle};
    case ProfileStatus::BeginNotBeforeEnd:
        return ProfileMessage{BeginNotBeforeEndMessage, ProfileErrorTitle};
    }
    return std::nullopt;
}

std::optional<ProfileMessage> SolutionMessage(const ViewHydraulics& solution,
                                              SolutionWording wording)
{
    const HydraulicsStatus status = solution.Status;
    if (status == HydraulicsStatus::Ok) return std::nullopt;
    // A Failed status, or any non-Ok status when the wording is AsGradeline, gives the gradeline
    // failure text. Otherwise a missed pump curve shows its reason alone, and any other status
    // puts the flow message before the reason.
    if (status == HydraulicsStatus::Failed || wording == SolutionWording::AsGradeline)
        return ProfileMessage{GradelineFailureText(solution), "Vemora"};
    if (status == HydraulicsStatus::PumpCurveMissed)
        return ProfileMessage{solution.Reason, PumpCurveMissedTitle};
    return ProfileMessage{std::string(FlowTooLargeMessage) + "\n" + solution.Reason, "Vemora"};
}

} // namespace vemora
