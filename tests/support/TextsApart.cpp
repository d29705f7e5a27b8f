/*
 * Checks that the texts of printed graphs keep clear of their axes and of each other.
 * ReadPaintedGraph plays a page painting's QPicture onto a recording device. It converts what was
 * drawn to millimetres and keeps, as axes, only long solid black lines that run straight across or
 * down; pictures left of the leftmost vertical axis count as a title. ExpectTextsApart wants every
 * text at least a gap from each axis, from each other graph text and from each of the page's
 * texts. DrawnTextBoxes and PageTextBoxes build comparable ink boxes for a drawing's and a page's
 * texts. ExpectPageGraphsApart runs the whole check for each painting of a page, with the gap
 * scaled from paper.
 */
#include "support/TextsApart.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QTextItem>
#include <algorithm>
#include <gtest/gtest.h>

#include <QPrinter>

#include "platform/DrawingSurface.h"
#include "platform/PrinterPageDevice.h"
#include "platform/RecordingPageDevice.h"

namespace vemora::test {

namespace {

// A drawn line after the painter's transform. The solid and black flags let ReadPaintedGraph tell
// axes from other lines.
struct PaintedLine
{
    QLineF line;
    double width = 0; // the pen's, in the painting's units
    bool solid = true;
    bool black = true;
};

// Keeps what a painting draws, in its own units (the page's dots), with the
// painter's transform applied.
class KeepingEngine : public QPaintEngine
{
  public:
    // Declares every feature, so the painter hands each drawing call to the overrides below rather
    // than emulating it.
    KeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the transform and the pen are tracked; a text item carries its own font.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        // The pen width is scaled by the square root of the determinant, the transform's area
        // scale. A uniform scale of 2 has a determinant of 4, so a 1-dot pen is kept as 2 dots
        // wide.
        const double scale = std::sqrt(std::abs(transform_.determinant()));
        for (int i = 0; i < count; ++i)
            kept.lines.push_back({transform_.map(lines[i]), pen_.widthF() * scale,
                                  pen_.style() == Qt::SolidLine,
                                  pen_.color() == QColor(Qt::black)});
    }
    // Integer lines pass through the floating-point overload, so the transform and the pen are
    // applied in one place.
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }

    // Across, the text's advance; down, its ink.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        const QRectF ink = metrics.tightBoundingRect(item.text());
        // Down, the box runs from the baseline at `at` plus the ink's top to the baseline plus the
        // ink's bottom. With the baseline at y 100, ink top -7 and ink bottom 2, it spans 93 to
        // 102.
        const QRectF box(
            QPointF(at.x(), at.y() + ink.top()),
            QPointF(at.x() + metrics.horizontalAdvance(item.text()), at.y() + ink.bottom()));
        kept.texts.push_back({transform_.mapRect(box), item.text()});
    }

    void drawImage(const QRectF& rect, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override
    {
        // Images and pixmaps are kept as their target rectangles only.
        kept.pictures.push_back(transform_.mapRect(rect));
    }
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override
    {
        kept.pictures.push_back(transform_.mapRect(rect));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // Filled polygons are skipped. Each pair of neighbouring points becomes one line, so n
        // points give n-1 lines.
        if (mode != PolylineMode) return;
        for (int i = 1; i < count; ++i) {
            const QLineF line(points[i - 1], points[i]);
            drawLines(&line, 1);
        }
    }
    // Boxes and bars are no lines.
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    // Straight pieces of a path, as lines.
    void drawPath(const QPainterPath& path) override
    {
        // Each line-to element yields the segment from the element before it. Curve and move
        // elements add no line.
        for (int i = 1; i < path.elementCount(); ++i) {
            const QPainterPath::Element& to = path.elementAt(i);
            if (!to.isLineTo()) continue;
            const QLineF line(QPointF(path.elementAt(i - 1)), QPointF(to));
            drawLines(&line, 1);
        }
    }

    struct Kept
    {
        std::vector<TextRect> texts;
        std::vector<PaintedLine> lines;
        std::vector<QRectF> pictures;
    } kept;

  private:
    QTransform transform_;
    QPen pen_;
};

// A device that only keeps what is painted on it, at the resolution of a
// QPicture, so a picture plays back at the size it was recorded.
class KeepingDevice : public QPaintDevice
{
  public:
    // engine is mutable so this const function can return it.
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            // 2^20 dots each way, so nothing recorded falls outside the device.
            return 1 << 20;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return QPicture().logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return QPicture().logicalDpiY();
        default:
            return 1000;
        }
    }
    mutable KeepingEngine engine;
};

// The box a line's pen covers.
QRectF PenBox(const PaintedLine& l)
{
    // The line's bounding box, grown by half the pen width on every side. A line from (0,10) to
    // (100,10) with a 2-wide pen gives (-1,9) to (101,11).
    const double half = l.width / 2;
    return QRectF(l.line.p1(), l.line.p2()).normalized().adjusted(-half, -half, half, half);
}

// The largest of the four signed separations between the two boxes. It is positive when they are
// apart along an axis, zero when they touch, and negative when they overlap both ways. With a's
// right edge at 10 and b's left edge at 12, it is 2. Diagonally apart boxes give the larger of the
// two gaps, not the straight-line distance.
double distance(const QRectF& a, const QRectF& b)
{
    return std::max(
        {b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()});
}

} // namespace

PaintedGraph ReadPaintedGraph(const PagePainting& painting)
{
    KeepingDevice device;
    QPainter painter(&device);
    // QPicture::play is not const, so the const painting's picture is played from a copy.
    QPicture picture = painting.picture;
    picture.play(&painter);
    // The painter is ended before kept is read.
    painter.end();
    const KeepingEngine::Kept& kept = device.engine.kept;

    // Converts the device's dots to millimetres.
    constexpr double mm = 1 / RecordingPageDevice::kDotsPerMm;
    const QTransform toMm = QTransform::fromScale(mm, mm);
    PaintedGraph graph;
    double firstAxis = 1e9;
    for (const PaintedLine& l : kept.lines) {
        const QRectF box = toMm.mapRect(PenBox(l));
        const QLineF line = toMm.map(l.line);
        // An axis is exactly level or exactly upright, and at least a third of painting.rect's
        // width or height long. With a rect 150 wide, a level line needs a length of 50 or more.
        const bool across = line.dy() == 0 && std::abs(line.dx()) >= painting.rect.width() / 3;
        const bool down = line.dx() == 0 && std::abs(line.dy()) >= painting.rect.height() / 3;
        // Dashed or non-black lines, and short or slanted ones, are not axes.
        if (!l.solid || !l.black || !(across || down)) continue;
        graph.axes.push_back(box);
        // Holds the leftmost upright axis. It stays at 1e9 when there is none, and then every
        // picture counts as a title.
        if (down) firstAxis = std::min(firstAxis, line.x1());
    }
    for (const TextRect& t : kept.texts)
        graph.texts.push_back({toMm.mapRect(t.box), t.text});
    // A picture wholly left of that axis is entered as the text "(title)", so it is kept apart
    // like any other text.
    for (const QRectF& p : kept.pictures)
        if (toMm.mapRect(p).right() <= firstAxis)
            graph.texts.push_back({toMm.mapRect(p), QStringLiteral("(title)")});
    return graph;
}

void ExpectTextsApart(const std::vector<TextRect>& texts, const std::vector<TextRect>& others,
                      const std::vector<QRectF>& axes, double gap, const std::string& what)
{
    // Each pair of graph texts is compared once, since j starts at i+1. Every text is also
    // compared with every axis and every page text.
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [box, text] = texts[i];
        for (const QRectF& axis : axes)
            EXPECT_GE(distance(box, axis), gap)
                << what << ": \"" << text.toStdString() << "\" touches an axis";
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_GE(distance(box, texts[j].box), gap)
                << what << ": \"" << text.toStdString() << "\" and \""
                << texts[j].text.toStdString() << "\"";
        for (const TextRect& other : others)
            EXPECT_GE(distance(box, other.box), gap)
                << what << ": \"" << text.toStdString() << "\" and the page's \""
                << other.text.toStdString() << "\"";
    }
}

std::vector<TextRect> DrawnTextBoxes(const Drawing& d)
{
    std::vector<TextRect> boxes;
    // Across, a text spans x1 to x2. Down, its ink is measured in the screen font from a baseline
    // at y1 plus the ascent, with pixels turned into twips by kTwipsPerPixel.
    for (const Primitive* t : d.of(PrimitiveKind::Text)) {
        const QFontMetricsF m(screenFont(t->font));
        const QRectF ink = m.tightBoundingRect(t->text);
        const double baseline = t->y1 + m.ascent() * kTwipsPerPixel;
        boxes.push_back({QRectF(QPointF(t->x1, baseline + ink.top() * kTwipsPerPixel),
                                QPointF(t->x2, baseline + ink.bottom() * kTwipsPerPixel)),
                         t->text});
    }
    return boxes;
}

std::vector<TextRect> PageTextBoxes(const std::vector<PageText>& texts)
{
    // The font at a hundred pixels a point, for the ink's outline.
    constexpr double kPixelsPerPoint = 100;
    // An inch is 25.4 mm and 72 points, so at 100 pixels a point one pixel is 25.4/7200, about
    // 0.00353 mm. A 10-point font is measured at 1000 pixels.
    constexpr double kMmPerPixel = 25.4 / 72 / kPixelsPerPoint;
    std::vector<TextRect> boxes;
    for (const PageText& t : texts) {
        QFont font(t.font.name);
        font.setPixelSize(static_cast<int>(t.font.size * kPixelsPerPoint));
        font.setBold(t.font.bold);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(t.text);
        // The baseline is the text's position plus its own ascent; the width is taken from the
        // page text, not measured.
        const double baseline = t.pos.y() + t.ascent;
        boxes.push_back(
            {QRectF(QPointF(t.pos.x(), baseline + ink.top() * kMmPerPixel),
                    QPointF(t.pos.x() + t.width, baseline + ink.bottom() * kMmPerPixel)),
             t.text});
    }
    return boxes;
}

MarginsLayout LayOutForMargins(double mm)
{
    QPrinter printer(QPrinter::HighResolution);
    PrinterPageDevice::setUpPdf(printer, QStringLiteral("margins.pdf"));
    printer.setPageMargins(QMarginsF(mm, mm, mm, mm), QPageLayout::Millimeter);
    const PrinterPageDevice pdf(printer);
    const QSizeF laidOut = pdf.pageSize(PageOrientation::Portrait);
    // Returns the laid-out portrait page size and the ratio of the printer's paint width in
    // millimetres to that width. A paint rect 180 mm wide over a laid-out width of 200 gives 0.9.
    return {laidOut,
            printer.pageLayout().paintRect(QPageLayout::Millimeter).width() / laidOut.width()};
}

int ExpectPageGraphsApart(const RecordedPage& page, double scale, const std::string& where)
{
    // The gap is 0.5 mm on paper, divided by the scale to reach page units; a scale of 0.9 gives
    // about 0.556.
    constexpr double kGapOnPaperMm = 0.5;
    for (const PagePainting& painting : page.paintings) {
        const PaintedGraph graph = ReadPaintedGraph(painting);
        // Each painting must yield at least two axes and four texts.
        EXPECT_GE(graph.axes.size(), 2u) << where;
        EXPECT_GE(graph.texts.size(), 4u) << where;
        ExpectTextsApart(graph.texts, PageTextBoxes(page.texts), graph.axes, kGapOnPaperMm / scale,
                         where);
    }
    // Returns how many paintings were checked.
    return static_cast<int>(page.paintings.size());
}

} // namespace vemora::test
