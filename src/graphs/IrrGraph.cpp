/*
 * Draws the IRR graph, the present-value difference against the rate across a range of scan steps,
 * and turns a pointer position on it back into rate and money texts. DrawIRRGraph clears the
 * surface, scales both axes, widens the left margin for the difference labels, then draws the
 * grid, axes, title, labels and finally the curve. The caller's frame is overwritten in place,
 * which lets ReadIrr later map positions through that frame. Scan steps are turned into axis rates
 * by dividing by 100.
 */
#include "graphs/IrrGraph.h"

#include <QString>
#include <algorithm>

#include "graphs/AxisScale.h"
#include "graphs/GraphPieces.h"
#include "project/Currency.h"

namespace vemora {

namespace {

constexpr uint32_t CurveBlue = 0xFF0000;

// Rates: the 1-2-5 series to 500000, then 1000000 and on.
const AxisRules& RateRules()
{
    // The rules are built once on first use and then shared by every call.
    static const AxisRules rules{seriesWithTail(500000, {1000000}), 1,
                                 PositiveOrigin::MultipleOfStep};
    return rules;
}

// Differences: the 1-2-5 series to 1,000,000, then 1-5-10 only.
const AxisRules& DifferenceRules()
{
    static const AxisRules rules{seriesWithTail(1000000, {5e6, 1e7, 5e7, 1e8, 5e8, 1e9}), 1,
                                 PositiveOrigin::Minimum};
    return rules;
}

std::string PlainText(double v)
{
    std::string text = generalNumberText(v);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

void DrawRateLabels(DrawingSurface& s, const PlotFrame& f, const AxisScale& x)
{
    std::vector<double> values;
    for (int k = 0; k <= x.divisions; ++k)
        values.push_back(x.valueAt(k));
    const std::vector<CutLabel> labels = cutLabels(fixedLabels(values, 1), 5);
    std::vector<AxisLabel> placed;
    for (int k = 0; k <= x.divisions; ++k) {
        const double at = gridLineX(f, x, k);
        // Centring uses the width of the full value text, spaces removed, and not the cut label.
        // The result is then rounded to whole twips.
        const QString plain = QString::fromStdString(PlainText(x.valueAt(k)));
        placed.push_back({roundHalfEven(at - s.TextWidth(plain) / 2),
                          QString::fromStdString(labels[static_cast<size_t>(k)].text)});
        s.Line(at, f.bottom, at, f.bottom - 40);
    }
    printAxisLabels(s, placed, f.bottom + 50);
}

} // namespace

const QImage& IrrTitlePicture()
{
    // The lambda runs only once, so every caller gets the same picture.
    static const QImage picture = [] {
        DrawFont font;
        font.size = 8;
        return verticalTitlePicture(QStringLiteral("NPV (Income - Expenditure)"), 20, font);
    }();
    return picture;
}

IrrGraphStatus DrawIRRGraph(DrawingSurface& s, PlotFrame& frame, const ResultsStore& results,
                            int begin, int end)
{
    begin = std::clamp(begin, 0, MaxIrrSteps);
    end = std::clamp(end, 0, MaxIrrSteps);
    // Both ends are clamped before the comparison. For example, begin -5 and end 0 both become 0,
    // which gives BeginNotBeforeEnd.
    if (begin >= end) return IrrGraphStatus::BeginNotBeforeEnd;

    const auto first = results.IrrPvDifference.begin();
    // end is inclusive, hence the + 1. IrrPvDifference must hold entries up to index MaxIrrSteps.
    const auto [low, high] = std::minmax_element(first + begin, first + end + 1);
    const double dMin = *low, dMax = *high;

    s.setBackColor(vbcolor::White); // on screen and on the page alike
    s.Cls();
    frame = plotFrameFor(s.ScaleWidth(), s.ScaleHeight(), {1500, 600, 570, 470});
    // The surface is already cleared and the frame reset here, so an all-zero curve leaves a blank
    // picture with an unscaled frame.
    if (dMin == 0 && dMax == 0) return IrrGraphStatus::Failed;

    const AxisScale rate = scaleAxis(begin / 100.0, end / 100.0, RateRules());
    const AxisScale difference = scaleAxis(dMin, dMax, DifferenceRules());
    // The margin only moves right, where the widest difference label printed at x 500 would come
    // too close to it. This is done before setScales.
    frame.left = axisClearOfLabels(s, difference, 500, frame.left);
    frame.setScales(rate, difference);

    drawHorizontalGrid(s, frame, difference);
    drawVerticalGrid(s, frame, rate);
    drawAxes(s, frame);
    s.PaintPicture(IrrTitlePicture(), 10, 1600);
    drawVerticalTickLabels(s, frame, difference, 500);
    DrawRateLabels(s, frame, rate);

    s.setDrawStyle(DrawStyle::Solid);
    s.setForeColor(CurveBlue);
    s.setDrawWidth(1);
    // The curve starts at the begin step. Its x comes from IrrRate, not from begin / 100, and each
    // LineTo joins the next step up to end inclusive.
    s.setCurrentX(frame.x(results.IrrRate[static_cast<size_t>(begin)]));
    s.setCurrentY(frame.y(results.IrrPvDifference[static_cast<size_t>(begin)]));
    for (int i = begin + 1; i <= end; ++i)
        s.LineTo(frame.x(results.IrrRate[static_cast<size_t>(i)]),
                 frame.y(results.IrrPvDifference[static_cast<size_t>(i)]));

    s.setForeColor(vbcolor::Black);
    printHorizontalTitle(s, frame, QStringLiteral("IRR (%)"), frame.bottom + 270, 9);
    return IrrGraphStatus::Drawn;
}

std::string IrrRateText(int scanStep)
{
    // This gives up to 7 significant digits. For example, step 1234 gives "12.34".
    return QString::number(scanStep / 100.0, 'g', 7).toStdString();
}

IrrReadOut ReadIrr(const PlotFrame& frame, int currencyCode, double x, double y)
{
    const std::optional<PlotFrame::Point> at = frame.readOut(x, y);
    // A position outside the plot shows kOutOfRange in both fields.
    if (!at) return {kOutOfRange, kOutOfRange};
    // The rate gets 3 decimals and a percent sign. The money value is rounded to whole units
    // behind the currency symbol.
    return {formatFixed(at->x, 3) + "%", CurrencySymbol(currencyCode) + formatFixed(at->y, 0)};
}

} // namespace vemora
