/*
 * Draws the shared parts of a graph onto a DrawingSurface in twips: grid lines, axes, ticks and
 * their labels, titles, clipped bars and segments, and a rotated title picture. The grid, tick and
 * label routines all find line k through gridLineY or gridLineX, so ticks and labels land on the
 * same rounded positions as the grid lines. Style calls change state on the surface that later
 * calls inherit. drawHorizontalGrid leaves a dashed style that drawVerticalGrid uses, and drawAxes
 * switches to solid black. Horizontal labels go through printAxisLabels, which pulls them inside
 * the picture and thins them until neighbours no longer overlap.
 */
#include "graphs/GraphPieces.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vemora {

double gridLineY(const PlotFrame& f, const AxisScale& y, int k)
{
    // Y grows downwards, so the lines step upwards from the bottom inset. For example, bottom
    // 4000, step 10, scaleY 12.5 and k 2 give 4000 - 220 - 250 = 3530.
    return roundHalfEven(f.bottom - PlotFrame::kInset - k * y.step * f.scaleY);
}

double gridLineX(const PlotFrame& f, const AxisScale& x, int k)
{
    // This mirrors gridLineY but grows rightwards. A half-twip result such as 1234.5 rounds to the
    // even 1234.
    return roundHalfEven(f.left + PlotFrame::kInset + k * x.step * f.scaleX);
}

void drawHorizontalGrid(DrawingSurface& s, const PlotFrame& f, const AxisScale& y, uint32_t color)
{
    s.setDrawWidth(1);
    s.setFontSize(8);
    s.setDrawStyle(DrawStyle::Dash);
    s.setForeColor(color);
    for (int k = 0; k <= y.divisions; ++k) {
        const double yk = gridLineY(f, y, k);
        s.Line(f.left, yk, f.right + PlotFrame::kInset, yk);
    }
}

void drawVerticalGrid(DrawingSurface& s, const PlotFrame& f, const AxisScale& x)
{
    // No style is set here, so the lines take whatever pen the surface currently holds.
    for (int k = 0; k <= x.divisions; ++k) {
        const double xk = gridLineX(f, x, k);
        s.Line(xk, f.bottom, xk, f.top - PlotFrame::kInset);
    }
}

void drawAxes(DrawingSurface& s, const PlotFrame& f)
{
    s.setForeColor(vbcolor::Black);
    s.setDrawWidth(1);
    s.setDrawStyle(DrawStyle::Solid);
    s.setFontSize(8);
    s.Line(f.left, f.top - PlotFrame::kInset, f.left, f.bottom);
    // LineTo draws from the surface's current point, and the code relies on that point being the
    // lower end of the vertical axis, the axes' corner.
    s.LineTo(f.right + PlotFrame::kInset, f.bottom);
}

void printAt(DrawingSurface& s, double x, double y, const QString& text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.Print(text);
}

void printCentred(DrawingSurface& s, double x, double y, const QString& text)
{
    // The offset is measured in the surface's current font, so the font has to be set before this
    // call.
    printAt(s, x - s.TextWidth(text) / 2, y, text);
}

int axisClearOfLabels(DrawingSurface& s, const AxisScale& y, double labelX, int left)
{
    // The labels are measured at the size drawVerticalTickLabels prints them in. ceil keeps a
    // fractional width from letting the axis touch the text. For example, labelX 300 and widest
    // 412.5 give ceil(742.5) = 743, and with left 1500 the larger value, 1500, stays.
    s.setFontSize(8);
    double widest = 0;
    for (const std::string& label : tickLabels(y))
        widest = std::max(widest, s.TextWidth(QString::fromStdString(label)));
    return std::max(left, static_cast<int>(std::ceil(labelX + widest + kTextGap)));
}

void paintVerticalTitle(DrawingSurface& s, const QImage& title, double labelX, double top)
{
    const double width = title.width() * kTwipsPerPixel;
    // The x is clamped into 0..11. If labelX - kTextGap - width is 200, the picture still goes at
    // 11. If it is negative, the picture goes at 0 and may overlap the labels.
    s.PaintPicture(title, std::clamp(labelX - kTextGap - width, 0.0, 11.0), top);
}

void drawVerticalTickLabels(DrawingSurface& s, const PlotFrame& f, const AxisScale& y,
                            double labelX)
{
    const std::vector<std::string> labels = tickLabels(y);
    for (int k = 0; k <= y.divisions; ++k) {
        const double yk = gridLineY(f, y, k);
        // labels is indexed by k, so tickLabels must yield at least divisions + 1 entries.
        printAt(s, labelX, yk - 85, QString::fromStdString(labels[static_cast<size_t>(k)]));
        s.Line(f.left, yk, f.left + 40, yk);
    }
}

void drawHorizontalTickLabels(DrawingSurface& s, const PlotFrame& f, const AxisScale& x, int length)
{
    std::vector<double> values;
    // max(0, ...) keeps a negative division count from wrapping when converted to size_t.
    values.reserve(static_cast<size_t>(std::max(0, x.divisions)) + 1);
    for (int k = 0; k <= x.divisions; ++k)
        values.push_back(x.valueAt(k));
    const std::vector<CutLabel> labels = cutTickLabels(values, length);
    std::vector<AxisLabel> placed;
    for (int k = 0; k <= x.divisions; ++k) {
        const double xk = gridLineX(f, x, k);
        const CutLabel& label = labels[static_cast<size_t>(k)];
        // The half width comes from the uncut text, so a cut label keeps the left end its full
        // text would have had.
        const double half = s.TextWidth(QString::fromStdString(label.whole)) / 2;
        placed.push_back({xk - half, QString::fromStdString(label.text)});
        s.Line(xk, f.bottom, xk, f.bottom - 40);
    }
    // The labels are collected first and printed together, because thinning and edge clamping
    // compare neighbours across the whole set.
    printAxisLabels(s, placed, f.bottom + 50);
}

namespace {

// The labels' left ends, each moved inside the picture where it would leave it.
std::vector<double> LeftEndsInside(DrawingSurface& s, const std::vector<AxisLabel>& labels)
{
    std::vector<double> lefts;
    for (const AxisLabel& label : labels)
        lefts.push_back(std::max(0.0, std::min(label.x, s.ScaleWidth() - s.TextWidth(label.text))));
    return lefts;
}

// The member after k of 1, 2, 5, 10, 20, 50, ...
size_t NextStride(size_t k)
{
    // decade ends as the largest power of ten not above k. k = 0 maps to itself, so callers must
    // start at 1 or above.
    size_t decade = 1;
    while (decade * 10 <= k)
        decade *= 10;
    // Tracing the formula: k 2 gives 2/2*5 = 5, k 5 gives 10, k 20 (decade 10, quotient 2) gives
    // 50, and k 50 gives 100.
    return k / decade == 2 ? k / 2 * 5 : k * 2;
}

bool EveryKthApart(DrawingSurface& s, const std::vector<AxisLabel>& labels,
                   const std::vector<double>& lefts, size_t k)
{
    for (size_t i = k; i < labels.size(); i += k)
        if (lefts[i] < lefts[i - k] + s.TextWidth(labels[i - k].text) + kTextGap) return false;
    return true;
}

} // namespace

void printAxisLabels(DrawingSurface& s, const std::vector<AxisLabel>& labels, double top)
{
    const std::vector<double> lefts = LeftEndsInside(s, labels);
    size_t k = 1;
    // The search stops as soon as the spacing fits, or once k reaches the label count; in that
    // case only the first label prints. An empty list prints nothing.
    while (k < labels.size() && !EveryKthApart(s, labels, lefts, k))
        k = NextStride(k);
    for (size_t i = 0; i < labels.size(); i += k)
        printAt(s, lefts[i], top, labels[i].text);
}

void printHorizontalTitle(DrawingSurface& s, const PlotFrame& f, const QString& title, double top,
                          double points)
{
    s.setFontBold(false);
    s.setFontSize(points);
    // The 300-twip shift is fixed and does not depend on the title's width.
    printAt(s, f.left + roundHalfEven((f.right - f.left) / 2.0) - 300, top, title);
}

void drawBar(DrawingSurface& s, double x, double width, double yTop, double yBottom, double clipTop,
             double clipBottom, uint32_t color)
{
    // Non-finite levels draw nothing. The two levels may arrive in either order and are sorted
    // next.
    if (!std::isfinite(yTop) || !std::isfinite(yBottom)) return;
    double top = std::min(yTop, yBottom);
    double bottom = std::max(yTop, yBottom);
    // For example, levels 100 and 900 against a band of 200..800 fill 200..800. Levels 850 and 900
    // lie wholly below the band and draw nothing.
    if (bottom < clipTop || top > clipBottom) return;
    top = std::max(top, clipTop);
    bottom = std::min(bottom, clipBottom);
    s.FilledBox(x, top, x + width, bottom, color);
}

void drawClippedLine(DrawingSurface& s, const ClipBounds& box, double x1, double y1, double x2,
                     double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // An empty optional from clipSegment means no part of the segment lies in the box.
    if (const std::optional<QLineF> part = clipSegment(x1, y1, x2, y2, box))
        s.Line(part->x1(), part->y1(), part->x2(), part->y2());
}

QImage verticalTitlePicture(const QString& text, int widthPixels, const DrawFont& font)
{
    const QFont f = screenFont(font);
    const QFontMetrics m(f);
    // The extra 8 pixels give 4 before the text, which is drawn at x 4, and about 4 after it.
    const int length = m.horizontalAdvance(text) + 8;
    // max(1, ...) keeps both sides at one pixel or more, even for a zero width or empty text.
    QImage image(std::max(1, widthPixels), std::max(1, length), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(Qt::black);
    // Turned a quarter to the left: the text reads from the bottom upwards.
    p.translate(0, length);
    // Translating first and then rotating makes the painter's x run up the image from its bottom
    // edge. The painter's y then runs across the image's width.
    p.rotate(-90);
    // This centres the glyphs across the picture's width. For example, width 20, ascent 11 and
    // descent 3 give (20 + 11 - 3) / 2 = 14.
    const int baseline = (widthPixels + m.ascent() - m.descent()) / 2;
    p.drawText(4, baseline, text);
    return image;
}

} // namespace vemora
