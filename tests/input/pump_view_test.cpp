// The pump curve entry's View button and the pump-curve view it opens:
// the checks of the eighteen values, what is stored, the drawing, the
// read-out, the failing curve, copy, print, help and OK.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "input/InputWindowFixture.h"
#include "input/frmPumpView.h"
#include "platform/KeyCodes.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "support/FramePlacement.h"
#include "support/PdfPages.h"
#include "support/PumpLegendKeys.h"

using namespace vemora;
using namespace vemora::test;

namespace {

// Fixture for the pump-curve view. Each test starts from a new pumping project, with the main and
// input windows shown.
class PumpViewTest : public InputWindowTest
{
  protected:
    void SetUp() override
    {
        InputWindowTest::SetUp();
        NewOfType(PipelineSystem::Pumping);
        main->show();
        w->show();
    }

    // Types the six points (head, flow, efficiency).
    void typePoints(const std::vector<std::array<const char*, 3>>& points)
    {
        for (size_t k = 0; k < 6; ++k) {
            w->txtH[k]->setText(QString::fromLatin1(points[k][0]));
            w->txtQ[k]->setText(QString::fromLatin1(points[k][1]));
            w->txtEfficiency[k]->setText(QString::fromLatin1(points[k][2]));
        }
    }

    // A valid curve: flows rise from 0 to 500 while heads fall from 60 to 30.
    void typeExample()
    {
        typePoints({{"60", "0", "40"},
                    {"58", "100", "55"},
                    {"54", "200", "68"},
                    {"48", "300", "75"},
                    {"40", "400", "72"},
                    {"30", "500", "60"}});
    }

    // Null until the view is loaded; tests assert non-null before using it.
    frmPumpView* view() { return static_cast<frmPumpView*>(ctx.windows.pumpView.Get()); }

    // The View button on the input window stores the points and opens the view, unless a check
    // refuses them.
    void viewCurve() { QTest::mouseClick(w->sscViewCurve, Qt::LeftButton); }
};

} // namespace

TEST_F(PumpViewTest, StoresThePointsAndShowsTheView)
{
    main->frameWorkingWindows(); // the view in its frame, as in the main window
    typeExample();
    w->comHeadUnits->setCurrentIndex(1);
    w->comFlowUnits->setCurrentIndex(0);
    // Marks results valid, so the line after View can show that storing the points invalidates
    // them.
    PretendResults();
    viewCurve();
    EXPECT_FALSE(ctx.store.ResultsValid);
    // PumpCurve is indexed [row][point]: row 1 is head, row 2 flow and row 3 efficiency, with
    // points counted from 1. So [1][1] = 60 is point 1's head.
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[1][1], 60);
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[2][6], 500);
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[3][4], 75);
    EXPECT_EQ(ctx.store.CurveHeadUnit, 1);
    EXPECT_EQ(ctx.store.CurveFlowUnit, 0);
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    EXPECT_FALSE(w->isVisible());
    ExpectFramedAtCorner(view());
    EXPECT_EQ(view()->windowTitle(), "  VIEW PUMP CURVE");
    EXPECT_NE(view()->picGraph->drawing().findText("Flow rate ( m³/h )"), nullptr);
    // The vertical origin is 30, the smallest head typed.
    EXPECT_DOUBLE_EQ(view()->picGraphFrame.originY, 30);
}

TEST_F(PumpViewTest, IncompleteNegativeOrNonNumericPointsAreRefused)
{
    typeExample();
    // Emptying one efficiency makes the data incomplete.
    w->txtEfficiency[3]->setText(QString());
    viewCurve();
    EXPECT_EQ(scripted.lastMessage(),
              "The pump curve data must be completed before it can be viewed.");
    EXPECT_EQ(scripted.messages.back().title, "Vemora : ERROR");
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());
    // The refusal stores nothing, so point 1's head is still 0.
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[1][1], 0); // nothing stored

    // A negative value is refused with the same "completed" message as an empty one.
    w->txtEfficiency[3]->setText(QStringLiteral("-5"));
    viewCurve();
    EXPECT_EQ(scripted.lastMessage(),
              "The pump curve data must be completed before it can be viewed.");

    w->txtEfficiency[3]->setText(QStringLiteral("."));
    viewCurve();
    // A lone "." is not a number. Index 3 is named as point 4.
    EXPECT_EQ(scripted.lastMessage(), "The pump efficiency of point 4 is not a number !");
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PumpViewTest, AllZeroIsRefusedButOnePositiveValuePasses)
{
    typePoints(std::vector<std::array<const char*, 3>>(6, {"0", "0", "0"}));
    viewCurve();
    EXPECT_EQ(scripted.lastMessage(), "All the pump data cannot be zero !");
    // This title ends in " !", unlike the "completed" refusal's title.
    EXPECT_EQ(scripted.messages.back().title, "Vemora : ERROR !");
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());

    // Stored, then the drawing finds nothing to scale: its message, and back to the input.
    for (size_t k = 0; k < 6; ++k)
        w->txtQ[k]->setText(QString::number(100 * k));
    // A single positive head passes the all-zero check.
    w->txtH[2]->setText(QStringLiteral("12"));
    viewCurve();
    // This time the points are stored (point 3's head is 12), and only the drawing then fails
    // because every efficiency is 0.
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[1][3], 12);
    EXPECT_EQ(scripted.lastMessage(),
              "Could not show the pump curve.  Please check the pump data !\nAll six "
              "efficiencies of the pump curve are 0: enter the efficiency of each point.");
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PumpViewTest, FlowsThatDoNotRiseAreRefusedWithTheReason)
{
    // Point 6's flow, 1100, is below point 5's, 1200.
    typePoints({{"60", "0", "40"},
                {"58", "100", "55"},
                {"54", "200", "68"},
                {"48", "300", "75"},
                {"40", "1200", "72"},
                {"30", "1100", "60"}});
    viewCurve();
    EXPECT_EQ(scripted.lastMessage(),
              "Could not show the pump curve.  Please check the pump data !\n"
              "The flow rates of the pump curve must rise from point 1 to point 6: point 6 "
              "(1100 m³/h) is not above point 5 (1200 m³/h).");
    EXPECT_EQ(scripted.messages.back().title, "Vemora");
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());   // nothing drawn
    EXPECT_FLOAT_EQ(ctx.store.PumpCurve[2][6], 0); // nothing stored
    EXPECT_TRUE(w->isVisible());

    // 1300 lies above 1200, so the flows now rise and the view opens and draws.
    w->txtQ[5]->setText(QStringLiteral("1300"));
    viewCurve();
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->picGraph->drawing().isEmpty());
}

TEST_F(PumpViewTest, ReadOutCopyPrintHelpAndOk)
{
    typeExample();
    // Flow unit index 1 makes the read-out show m³/s.
    w->comFlowUnits->setCurrentIndex(1);
    viewCurve();
    frmPumpView* v = view();
    ASSERT_NE(v, nullptr);
    const PlotFrame& f = v->picGraphFrame;
    // The read-out block is headed as the cursor's position, not the curve's
    // values; its captions, the efficiency one naming the system's efficiency
    // at the cursor's height, each whole in its label.
    const auto* heading = v->Frame1->findChild<QLabel*>(QStringLiteral("lblAtCursor"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "At the cursor:");
    // The heading sits above the first caption.
    EXPECT_LT(heading->geometry().bottom(), v->Label1->geometry().top());
    for (const auto& [label, caption] : {std::pair{v->Label1, "Pump head :"},
                                         {v->Label2, "Pump flowrate :"},
                                         {v->Label3, "System efficiency :"}}) {
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        // Each caption's text fits within its label's width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    // The pixel row for a head of 45. The same 220 offset is applied on both axes in the next
    // line's x for a flow of 250.
    const double y = f.bottom - 220 - (45 - f.originY) * f.scaleY;
    emit v->picGraph->MouseMove(0, 0, f.left + 220 + 250 * f.scaleX, y);
    EXPECT_EQ(v->lblH->text(), "45.00 m");
    EXPECT_EQ(v->lblQ->text(), "250.00 m³/s");
    // At the frame's left edge the flow is out of range. The row is unchanged, so the head still
    // reads 45.00 m.
    emit v->picGraph->MouseMove(0, 0, f.left, y);
    EXPECT_EQ(v->lblQ->text(), "Out of range");
    EXPECT_EQ(v->lblH->text(), "45.00 m");

    // A left click raises nothing; only the right button copies the curve.
    emit v->picGraph->MouseDown(mousebutton::Left, 0, 0, 0);
    EXPECT_TRUE(scripted.messages.empty());
    emit v->picGraph->MouseDown(mousebutton::Right, 0, 0, 0);
    EXPECT_EQ(scripted.lastMessage(), "The pump curve was copied to the clipboard");

    // The printed page's legend shows the keys of the two curves where the
    // legend stands: the pump curve blue, the efficiency curve green.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pump.pdf");
    scripted.printAnswers = {true};
    // One copy gives one page, whose legend is checked at page index 0.
    scripted.printCopies = {1};
    scripted.printFiles = {pdf};
    QTest::mouseClick(v->sscPrintView, Qt::LeftButton);
    const auto pages = readPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].text.contains("- Efficiency curve"));
    ExpectPumpLegendKeysOn(pdf, 0);

    QTest::mouseClick(v->sscHelp, Qt::LeftButton);
    // Help records topic 3080.
    EXPECT_EQ(scripted.helpTopics.back(), 3080);

    QTest::mouseClick(v->sscOK, Qt::LeftButton);
    EXPECT_FALSE(ctx.windows.pumpView.Loaded());
    EXPECT_TRUE(w->isVisible());
    // OK unloads the view and returns to the input window with the typed values still there.
    EXPECT_EQ(w->txtH[0]->text(), "60");
}
