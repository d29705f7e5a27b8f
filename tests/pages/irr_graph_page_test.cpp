// The IRR page: landscape, the range and the calculated IRR beside the graph
// in its box, "n/a" when the scan found no IRR, and a range the graph cannot
// be drawn for stopping it.
#include <gtest/gtest.h>

#include <QPainter>

#include "app/PrintFailure.h"
#include "pages/IrrGraphPage.h"
#include "support/CheckedUi.h"
#include "support/PrintingPages.h"

namespace vemora::test {
namespace {

// Fixture that fills the IRR scan results so the page has a curve and a found IRR to print.
class IrrGraphPageTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ResultsStore& r = ctx.results;
        // The loop is inclusive, so it fills MaxIrrSteps + 1 entries; step 8, for example, gets
        // rate 0.08 and a PV difference of 1e6 - 800 = 999200.
        for (int i = 0; i <= MaxIrrSteps; ++i) {
            r.IrrRate[static_cast<size_t>(i)] = i / 100.0f;
            r.IrrPvDifference[static_cast<size_t>(i)] = 1e6 - i * 100.0;
        }
        // The IRR of 8 is printed as "8.000 %".
        r.Irr = 8;
        r.IrrFound = true;
    }

    // Returns every page recorded for one print run; begin and end are captured by reference and
    // read when PrintedPages calls the lambda.
    std::vector<RecordedPage> PrintPage(int begin, int end)
    {
        return PrintedPages(ctx, [&](PageRun& run, ReportPrinter& printer) {
            PrintIrrGraphPage(ctx, run, printer, begin, end);
        });
    }

    // Declared before ctx because members are built in declaration order and ctx is built on
    // scripted.
    CheckedUi scripted;
    CheckedContext ctx{scripted};
};

TEST_F(IrrGraphPageTest, FullRangePageIsLandscapeWithRangeAndIrr)
{
    const auto pages = PrintPage(IrrFullRangeBegin, IrrFullRangeEnd);
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];
    EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    for (const char* text :
         {"IRR GRAPH:", "Begin IRR:", "0 %", "End IRR:", "200 %", "Calculated IRR:", "8.000 %"})
        EXPECT_TRUE(page.findText(text)) << text;
    ASSERT_EQ(page.paintings.size(), 1u);
    EXPECT_EQ(page.paintings[0].rect, QRectF(50, 55, 190, 100));
}

TEST_F(IrrGraphPageTest, TheGraphPrintsOnAWhiteGround)
{
    const auto pages = PrintPage(IrrFullRangeBegin, IrrFullRangeEnd);
    ASSERT_EQ(pages.at(0).paintings.size(), 1u);
    const PagePainting& graph = pages[0].paintings[0];
    // The painting at 2 pixels a millimetre.
    constexpr double kPixelsPerMm = 2;
    // A 190 x 100 mm graph gives a 380 x 200 pixel image.
    QImage image((graph.rect.size() * kPixelsPerMm).toSize(), QImage::Format_RGB32);
    // The black fill means any corner the picture leaves unpainted fails the white check.
    image.fill(Qt::black);
    QPainter painter(&image);
    // Scaling turns device dots into image pixels, and the translation, given in dots, moves the
    // graph's top-left corner to the image origin.
    painter.scale(kPixelsPerMm / RecordingPageDevice::kDotsPerMm,
                  kPixelsPerMm / RecordingPageDevice::kDotsPerMm);
    painter.translate(-graph.rect.topLeft() * RecordingPageDevice::kDotsPerMm);
    // QPicture::play is not const, so the picture is copied out of the const page.
    QPicture picture = graph.picture;
    picture.play(&painter);
    painter.end();
    // The corners, outside the grid and the axes, show the ground.
    for (const QPoint at : {QPoint(2, 2), QPoint(image.width() - 3, 2),
                            QPoint(image.width() - 3, image.height() - 3)})
        EXPECT_EQ(image.pixelColor(at), QColor(Qt::white)) << at.x() << ", " << at.y();
}

TEST_F(IrrGraphPageTest, WindowRangeAndNoIrrFound)
{
    ctx.results.IrrFound = false;
    // The bounds are hundredths of a percent: 1250 prints as "12.5 %" and 5000 as "50 %".
    const auto pages = PrintPage(1250, 5000);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].findText("12.5 %"));
    EXPECT_TRUE(pages[0].findText("50 %"));
    EXPECT_TRUE(pages[0].findText("n/a"));
}

TEST_F(IrrGraphPageTest, RangeThatCannotBeDrawnStopsBeforeAnyPage)
{
    // An end below its begin must throw before any page is recorded.
    EXPECT_THROW(PrintPage(5000, 1000), PrintFailure);
}

} // namespace
} // namespace vemora::test
