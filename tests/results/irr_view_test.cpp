// The IRR window opened from the results window: its range labels and
// scroll bars, the refused range, the read-out, copy, help and the way back.
#include <QLabel>

#include "app/DiscardResults.h"
#include "app/WorkingViews.h"
#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "results/ResultsWindowFixture.h"
#include "results/frmIRRView.h"

using namespace vemora;
using namespace vemora::test;

namespace {

// The fixture gives the results store a scan whose PV difference falls by 100 at each step, then
// shows both the main window and the results window so that opening the IRR window can hide the
// results.
class IrrViewTest : public ResultsWindowTest
{
  protected:
    void SetUp() override
    {
        ResultsWindowTest::SetUp();
        // The loop runs to MaxIrrSteps inclusive, with rate i/100; step 12, for example, gets rate
        // 0.12 and PV difference 1e6 − 1200.
        for (int i = 0; i <= MaxIrrSteps; ++i) {
            ctx.results.IrrRate[static_cast<size_t>(i)] = static_cast<float>(i / 100.0);
            ctx.results.IrrPvDifference[static_cast<size_t>(i)] = 1e6 - 100.0 * i;
        }
        ctx.store.ResultsValid = true;
        // With this currency code the read-out test expects a "$" before the present value.
        ctx.store.CurrencyCode = 1;
        main->show();
        w->show();
    }

    // The window as the results window's View IRR button opens it.
    frmIRRView* open()
    {
        QTest::mouseClick(w->sscIRR, Qt::LeftButton);
        // The window is read back from the irrView slot, so a click that opens nothing returns
        // nullptr.
        return static_cast<frmIRRView*>(ctx.windows.irrView.Get());
    }

    std::vector<QString> rateLabels(frmIRRView* v)
    {
        std::vector<QString> out;
        // Rate labels are the text primitives drawn 50 below the frame's bottom, which keeps the
        // other texts in the picture out of the list.
        const double bottom = v->picIRRFrame.bottom;
        for (const Primitive* t : v->picIRR->drawing().of(PrimitiveKind::Text))
            if (t->y1 == bottom + 50) out.push_back(t->text);
        return out;
    }
};

} // namespace

TEST_F(IrrViewTest, OpensOnTheFullRangeAndHidesTheResults)
{
    frmIRRView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(w->isVisible());
    // The title keeps its two leading spaces.
    EXPECT_EQ(v->windowTitle(), "  INTERNAL RATE OF RETURN (IRR)");
    EXPECT_EQ(v->lblBeginIRR->text(), "Begin IRR = 0%");
    // The full range is scroll values 0 to 20000 (see the refusal test), so one scroll unit is
    // 0.01%: 500 gives 5% and 1250 gives 12.5%.
    EXPECT_EQ(v->lblEndIRR->text(), "End IRR = 200%");
    const std::vector<QString> labels = rateLabels(v);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "0.0");
    EXPECT_EQ(labels.back(), "200.0");
}

TEST_F(IrrViewTest, ScrollBarsRelabelAtOnceAndViewRedraws)
{
    frmIRRView* v = open();
    const std::vector<QString> before = rateLabels(v);
    // The labels follow each setValue at once, while the picture keeps its old labels.
    v->hsbBegin->setValue(500);
    v->hsbEnd->setValue(1500);
    EXPECT_EQ(v->lblBeginIRR->text(), "Begin IRR = 5%");
    EXPECT_EQ(v->lblEndIRR->text(), "End IRR = 15%");
    EXPECT_EQ(rateLabels(v), before); // the picture waits for View
    QTest::mouseClick(v->sscView, Qt::LeftButton);
    const std::vector<QString> after = rateLabels(v);
    ASSERT_EQ(after.size(), 12u); // 11 divisions from 5 to 16
    EXPECT_EQ(after.front(), "5.0");
    v->hsbBegin->setValue(1250);
    EXPECT_EQ(v->lblBeginIRR->text(), "Begin IRR = 12.5%");
}

TEST_F(IrrViewTest, BeginNotBelowEndIsRefused)
{
    frmIRRView* v = open();
    // The primitive count is recorded so the test can show that the refused View draws nothing
    // new.
    const size_t drawn = v->picIRR->drawing().primitives().size();
    v->hsbBegin->setValue(1000);
    v->hsbEnd->setValue(1000);
    QTest::mouseClick(v->sscView, Qt::LeftButton);
    ASSERT_FALSE(scripted.messages.empty());
    EXPECT_EQ(scripted.messages.back().text,
              "The begin IRR value should be smaller than the end IRR value !");
    EXPECT_EQ(scripted.messages.back().title, "Vemora ERROR !");
    // A refusal puts both bars back to the full range of 0 and 20000 and relabels them.
    EXPECT_EQ(v->hsbBegin->Value(), 0);
    EXPECT_EQ(v->hsbEnd->Value(), 20000);
    EXPECT_EQ(v->lblBeginIRR->text(), "Begin IRR = 0%");
    EXPECT_EQ(v->lblEndIRR->text(), "End IRR = 200%");
    EXPECT_EQ(v->picIRR->drawing().primitives().size(), drawn);
}

TEST_F(IrrViewTest, EmptyScanSaysSo)
{
    // When every PV difference is zero, opening the window reports the graph as unshowable.
    std::fill(ctx.results.IrrPvDifference.begin(), ctx.results.IrrPvDifference.end(), 0.0);
    open();
    EXPECT_EQ(scripted.lastMessage(), "Could not show the Internal Rate of Return graph.");
}

// The rectangle a widget takes in the window, in the window's pixels.
QRect InWindow(const QWidget* widget, const QWidget* window)
{
    // mapTo gives the widget's top-left corner in the window's coordinates, and the size is kept
    // as it is.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The read-out is headed as the cursor's position, not the IRR's: the
// heading stands above the row of captions and values, inside the window,
// clear of every other control; the row keeps above the drawn graph.
TEST_F(IrrViewTest, TheReadOutIsHeadedFromAbove)
{
    frmIRRView* v = open();
    const auto* heading = v->findChild<QLabel*>(QStringLiteral("lblAtCursor"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "At the cursor:");
    const QRect head = InWindow(heading, v);
    EXPECT_TRUE(v->rect().contains(head));
    const int textWidth = heading->fontMetrics().horizontalAdvance(heading->text());
    // The rendered text width has to fit inside the label, so the heading is not clipped.
    EXPECT_LE(textWidth, head.width());
    for (const QLabel* item : {v->Label1, v->lblX, v->Label2, v->lblY}) {
        const QRect at = InWindow(item, v);
        EXPECT_LE(head.bottom(), at.top()) << item->objectName().toStdString();
        // QRect's bottom is inclusive, hence the +1; that edge, taken relative to the picture and
        // turned into twips, must stay above the frame top less its inset.
        EXPECT_LE((at.bottom() + 1 - v->picIRR->y()) * kTwipsPerPixel,
                  v->picIRRFrame.top - PlotFrame::kInset)
            << item->objectName().toStdString() << " covers the graph";
    }
    EXPECT_GE(head.left(), InWindow(v->Label1, v).left());
    EXPECT_LE(head.left() + textWidth, InWindow(v->lblY, v).right());
    for (const QWidget* other : v->findChildren<QWidget*>()) {
        // Hidden children and the heading itself are skipped; every other visible control has to
        // lie clear of it.
        if (other == heading || !other->isVisibleTo(v)) continue;
        EXPECT_FALSE(head.intersects(InWindow(other, v))) << other->objectName().toStdString();
    }
}

TEST_F(IrrViewTest, ReadOutCopyAndHelp)
{
    frmIRRView* v = open();
    const PlotFrame& f = v->picIRRFrame;
    // This inverts the plot mapping, with a margin of 220 on the left and bottom; 12.3454 reads
    // back as "12.345%" with three decimals.
    const double x = f.left + 220 + (12.3454 - f.originX) * f.scaleX;
    const double y = f.bottom - 220 - (-125000 - f.originY) * f.scaleY;
    EXPECT_EQ(v->Label1->text(), "IRR :");
    emit v->picIRR->MouseMove(0, 0, x, y);
    EXPECT_EQ(v->lblX->text(), "12.345%");
    EXPECT_EQ(v->lblY->text(), "$-125000");
    // One unit inside the 220 margin falls outside the plot and gives "Out of range".
    emit v->picIRR->MouseMove(0, 0, f.left + 219, y);
    EXPECT_EQ(v->lblX->text(), "Out of range");
    // The left button copies nothing and shows no message; only the right button copies to the
    // clipboard.
    emit v->picIRR->MouseDown(mousebutton::Left, 0, x, y);
    EXPECT_TRUE(scripted.messages.empty());
    emit v->picIRR->MouseDown(mousebutton::Right, 0, x, y);
    EXPECT_EQ(scripted.lastMessage(),
              "The Internal Rate of Return graph was copied to the clipboard");
    EXPECT_FALSE(scripted.clipboardImage().isNull());
    QTest::mouseClick(v->sscHelp, Qt::LeftButton);
    EXPECT_EQ(scripted.helpTopics.back(), 6030);
}

// OK goes back to the results window it hid, as its tool tip says; with the
// results discarded meanwhile, to the view the bookkeeping recorded.
TEST_F(IrrViewTest, OkReturnsToTheResultsOrTheRecordedView)
{
    // Each pass opens a fresh window; with valid results OK shows the results window again, and
    // with discarded results it stays hidden.
    for (const bool valid : {true, false}) {
        SCOPED_TRACE(valid ? "results valid" : "results discarded");
        frmIRRView* v = open();
        ctx.store.ResultsValid = valid;
        QTest::mouseClick(v->sscOK, Qt::LeftButton);
        EXPECT_FALSE(ctx.windows.irrView.Loaded());
        EXPECT_EQ(w->isVisible(), valid);
    }
    // After the discarded pass, viewCode holds the view the bookkeeping recorded.
    EXPECT_EQ(ctx.viewCode, WorkingView::InputAfterResults);
}

TEST_F(IrrViewTest, InvalidatingTheResultsClosesTheWindow)
{
    open();
    ASSERT_TRUE(ctx.windows.irrView.Loaded());
    // DiscardResults unloads the IRR window and the results window together.
    DiscardResults(ctx);
    EXPECT_FALSE(ctx.windows.irrView.Loaded());
    EXPECT_FALSE(ctx.windows.results.Loaded());
}
