// What the windows show reads as what they hold: a number box too narrow for
// its text says that it is cut, no graph's labels run together or leave it
// in any unit, every unit list shows its units whole, and a hidden window
// leaves no scroll bar in the work area.
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <limits>

#include "app/InputFields.h"
#include "display/DisplayFixture.h"
#include "input/frmLCC.h"
#include "input/frmPumpView.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "project/ProjectStore.h"
#include "project/UnitTables.h"
#include "results/AnalysedProjects.h"
#include "results/frmResults.h"
#include "support/TextsApart.h"

namespace vemora::test {
namespace {

class LooksTest : public DisplayTest
{
  protected:
    // Every text of the picture's drawing stands inside it, a pixel or more
    // from every other.
    static void ExpectLabelsApartAndInside(const PictureBox* picture, const std::string& what)
    {
        const Drawing& d = picture->drawing();
        const std::vector<TextRect> boxes = DrawnTextBoxes(d);
        EXPECT_GE(boxes.size(), 4u) << what;
        const QRectF inside(0, 0, d.width(), d.height());
        for (const TextRect& t : boxes)
            EXPECT_TRUE(inside.contains(t.box)) << what << ": \"" << t.text.toStdString() << "\"";
        ExpectTextsApart(boxes, {}, {}, kTwipsPerPixel - 0.5, what);
    }

    // The duty-point graph and every other graph of the results window, and
    // the pump-curve view.
    void ExpectEveryGraphReadable(const std::string& what)
    {
        frmResults* results = Results();
        ASSERT_TRUE(results && WaitShown(results));
        ShowPageOf(results->sstResults, results->sscDutypoint);
        Click(results->sscDutypoint);
        for (PictureBox* picture : results->findChildren<PictureBox*>()) {
            ShowPageOf(results->sstResults, picture);
            ASSERT_TRUE(WaitShown(picture));
            ExpectLabelsApartAndInside(picture, what + " " + picture->objectName().toStdString());
        }
        Click(results->sscInput);
        ASSERT_TRUE(WaitShown(Input()));
        ShowPumpDetails();
        Click(Input()->sscViewCurve);
        auto* view = static_cast<frmPumpView*>(ctx.windows.pumpView.Get());
        ASSERT_TRUE(view && WaitShown(view));
        ExpectLabelsApartAndInside(view->picGraph, what + " pump curve");
        Click(view->sscOK);
    }
};

// How a plain line edit of the box's size, font and alignment, not being
// edited, shows `text`.
QImage PlainBoxShowing(const TextBox* box, const QString& text)
{
    QLineEdit plain(box->parentWidget());
    plain.hide();
    plain.setGeometry(box->geometry());
    plain.setFont(box->font());
    plain.setAlignment(box->alignment());
    plain.setText(text);
    plain.setCursorPosition(0);
    return plain.grab().toImage();
}

// A number box too narrow for its text shows it cut with "…" and whole as its
// tool tip while it is not being edited; its text, typing and save stay.
TEST_F(LooksTest, ANarrowBoxShowsItsTextIsCutUntilItIsEdited)
{
    auto project = PumpingCurveProject();
    project->DiscountRate = std::numeric_limits<float>::max();
    project->SupervisionFees = 123456790528.0f;
    StartWith(SaveProjectFile(*project, QStringLiteral("Wide")));
    QStringList cut;
    for (TextBox* box : Input()->findChildren<TextBox*>()) {
        const QString shown = box->ShownText();
        if (shown == box->text()) continue;
        cut << box->objectName();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && box->text().startsWith(shown.chopped(1)))
            << shown.toStdString();
        ShowPageOf(Input()->sstInput, box);
        ASSERT_TRUE(WaitShown(box));
        EXPECT_TRUE(box->grab().toImage() == PlainBoxShowing(box, shown)) << shown.toStdString();
        QHelpEvent tip(QEvent::ToolTip, box->rect().center(), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &tip);
        EXPECT_TRUE(WaitFor([&] { return QToolTip::text() == box->text(); }));
    }
    EXPECT_TRUE(cut.contains(QStringLiteral("txtDiscountRate")) &&
                cut.contains(QStringLiteral("txtSupervision")))
        << cut.join(' ').toStdString();

    auto* rate = Input()->findChild<TextBox*>(QStringLiteral("txtDiscountRate"));
    const QString whole = rate->text();
    ShowPageOf(Input()->sstInput, rate);
    Click(rate);
    ASSERT_TRUE(WaitFor([&] { return rate->hasFocus(); }));
    EXPECT_EQ(rate->ShownText(), whole);
    QTest::keyClick(rate, Qt::Key_End);
    QTest::keyClick(rate, Qt::Key_Backspace);
    QTest::keyClicks(rate, QStringLiteral("8"));
    QTest::keyClick(rate, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return !rate->hasFocus(); }));
    EXPECT_EQ(rate->text(), whole);
    EXPECT_NE(rate->ShownText(), whole);
}

// Flows of 0 to 96,250 ft³/h, in every flow unit of the pump curve, with its
// heads in every head unit.
TEST_F(LooksTest, NoTwoLabelsOfAGraphRunTogetherOrLeaveItInAnyUnit)
{
    const float cubicFeetAnHour = *PumpCurveFlowUnits.Factor(2);
    StartUp();
    for (int flowUnit = 0; flowUnit < PumpCurveFlowUnits.Count(); ++flowUnit)
        for (int headUnit = 0; headUnit < PumpHeadUnits.Count(); ++headUnit) {
            auto project = PumpingCurveProject();
            project->CurveFlowUnit = static_cast<int16_t>(flowUnit);
            project->CurveHeadUnit = static_cast<int16_t>(headUnit);
            for (int k = 1; k <= 6; ++k) {
                project->PumpCurve[1][k] /= *PumpHeadUnits.Factor(headUnit);
                project->PumpCurve[2][k] = 19250.0f * static_cast<float>(k - 1) * cubicFeetAnHour /
                                           *PumpCurveFlowUnits.Factor(flowUnit);
            }
            const std::string what = std::string(PumpCurveFlowUnits.Text(flowUnit)) + ", " +
                                     PumpHeadUnits.Text(headUnit);
            OpenThroughMenu(SaveProjectFile(
                *project, QStringLiteral("Units %1 %2").arg(flowUnit).arg(headUnit)));
            AnalyseAndContinue();
            ExpectEveryGraphReadable(what);
        }
}

// Every unit list of the input window, closed, shows each unit of its table
// whole at the window's designed size, within its frame and clear of every
// control beside it, on a screen of 800 x 600.
TEST_F(LooksTest, EveryClosedUnitListShowsItsUnitWholeAndOverlapsNothing)
{
    ctx.screen.setSizeOverride(QSize(800, 600));
    OpenPumpingProject(QStringLiteral("Lists"));
    for (const UnitListRow& row : EveryUnitList()) {
        const std::string name = row.unit->name;
        const auto* list = Input()->findChild<QComboBox*>(QString::fromLatin1(row.unit->name));
        ASSERT_TRUE(list) << name;
        QStyleOptionComboBox option;
        option.initFrom(list);
        for (const Unit& unit : *row.unit->entries) {
            const QString text = QString::fromUtf8(unit.Text);
            const QSize room(list->fontMetrics().horizontalAdvance(text),
                             list->fontMetrics().height());
            EXPECT_LE(
                list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, room, list).width(),
                list->width())
                << name << ": " << unit.Text;
        }
        const QWidget* parent = list->parentWidget();
        EXPECT_TRUE(parent->rect().contains(list->geometry())) << name;
        for (const QWidget* beside : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(beside == list || beside->isHidden() ||
                        !beside->geometry().intersects(list->geometry()))
                << name << " and " << beside->objectName().toStdString() << " "
                << beside->metaObject()->className();
    }
}

// At 800 x 600 the work area scrolls down only as far as the frames that
// show need: once the results window has shown and gone, the input window's
// frame alone decides.
TEST_F(LooksTest, AHiddenWindowLeavesNoScrollBar)
{
    ctx.screen.setSizeOverride(QSize(800, 600));
    OpenPumpingProject(QStringLiteral("Small"));
    ASSERT_TRUE(WaitFor([&] { return main_->frameGeometry().size() == QSize(800, 600); }));
    auto* area = main_->findChild<QMdiArea*>();
    ASSERT_TRUE(area);
    const auto scrollsAsFramesNeed = [&] {
        int lowest = 0;
        for (QMdiSubWindow* frame : area->subWindowList())
            if (frame->isVisible())
                lowest = std::max(lowest, frame->geometry().bottom() + 1 +
                                              area->verticalScrollBar()->value());
        return area->verticalScrollBar()->isVisible() == (lowest > area->viewport()->height());
    };
    EXPECT_TRUE(scrollsAsFramesNeed());
    AnalyseAndContinue();
    // The results window is taller than the work area.
    ASSERT_TRUE(WaitFor([&] { return area->verticalScrollBar()->isVisible(); },
                        QStringLiteral("the scroll bar of the results window")));
    Click(Results()->sscInput);
    ASSERT_TRUE(WaitFor([&] { return Shown(Input()) && !Shown(Results()); }));
    EXPECT_TRUE(WaitFor(scrollsAsFramesNeed, QStringLiteral("the scroll bar the frames need")));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

} // namespace
} // namespace vemora::test
