// One rule for the largest number, whatever brings it: the fixed-demand box
// typed, a number box and a demand cell pasted into, a profile cell typed in
// digits (each then saved), the profile import and the pump-curve view take
// the largest 4-byte real and refuse a number beyond it with the one reason.
#include <QApplication>
#include <QClipboard>
#include <limits>

#include "OpenedProjectFixture.h"
#include "app/ProjectFiles.h"
#include "platform/GridCellEditor.h"
#include "platform/PictureButton.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "project/ProfileClipboard.h"
#include "project/ProjectNumbers.h"
#include "project/ProjectOptions.h"

namespace vemora::test {
namespace {

enum class Route { TypedBox, PastedBox, PastedCell, TypedCell, Import, PumpCurveView };

class LargestNumberTest : public OpenedProjectTest, public testing::WithParamInterface<Route>
{
  protected:
    // Ctrl+V of `text` into the focused `box`: whether it went in.
    bool Paste(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QApplication::clipboard()->setText(text);
        PressKey(w, Qt::Key_V, Qt::ControlModifier);
        return box->text() == text;
    }

    // The value the route stores from `text`, or what it says instead (a
    // refused paste on the status line).
    std::pair<float, QString> Enter(Route route, const QString& text)
    {
        auto project = ValidProject(route == Route::PumpCurveView, false, true);
        if (route == Route::PastedCell) project->DemandMode = DemandOption::Varying;
        Open(*project);
        scripted.messages.clear();
        const float* stored = &ctx.store.NodeElevation[1];
        switch (route) {
        case Route::TypedBox:
            TypeInto(w->txtGFlowrate, text);
            stored = &ctx.store.FixedDemand;
            break;
        case Route::PastedBox:
            FocusByClick(w->txtTRWL);
            if (!Paste(w->txtTRWL, text)) return {0, main->panelText(MainWindow::HintPanel)};
            stored = &ctx.store.StartReservoirLevel;
            break;
        case Route::PastedCell:
            w->cellsDemand->FocusCell(1, 1);
            PressKey(w, Qt::Key_F2);
            if (!Paste(w->txtDemand, text)) return {0, main->panelText(MainWindow::HintPanel)};
            PressKey(w, Qt::Key_Return);
            stored = &ctx.store.YearDemand[1];
            break;
        case Route::TypedCell:
            w->sstInput->setTab(1);
            w->cellsProfile->FocusCell(1, 1);
            for (QChar c : text)
                PressKey(w, static_cast<Qt::Key>(c.unicode()));
            PressKey(w, Qt::Key_Return);
            break;
        case Route::Import: {
            ClipboardProfileTable table;
            const auto outcome = ParseClipboardProfile(text.toStdString() + "\t0\r\n", table);
            return {table.empty() ? 0 : table[0].values[0],
                    QString::fromStdString(outcome.message)};
        }
        case Route::PumpCurveView:
            w->txtEfficiency[0]->setText(text);
            QTest::mouseClick(w->sscViewCurve, Qt::LeftButton);
            return {ctx.store.PumpCurve[3][1],
                    scripted.messages.empty() ? QString() : scripted.lastMessage()};
        }
        if (SaveProject(ctx) != SaveOutcome::Saved) return {0, scripted.lastMessage()};
        return {*stored, {}};
    }
};

TEST_P(LargestNumberTest, TakesTheLargestAndRefusesBeyondItWithTheOneReason)
{
    // Typed into a cell, where only digits go: the largest and one beyond it.
    const bool digits = GetParam() == Route::TypedCell;
    const auto [largest, none] =
        Enter(GetParam(), digits ? "340282356779733661637539395458142568447" : "3.4028235e38");
    EXPECT_TRUE(none.isEmpty()) << none.toStdString();
    EXPECT_EQ(largest, std::numeric_limits<float>::max());
    const char* beyond = digits ? "340282356779733661637539395458142568448" : "1e39";
    const QString refusal = Enter(GetParam(), QLatin1String(beyond)).second;
    EXPECT_TRUE(refusal.contains(QString::fromStdString(TooLargeReason(beyond))))
        << refusal.toStdString();
    EXPECT_EQ(TooLargeReason(" 1e39 "), "\"1e39\" is too large for the project file");
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, LargestNumberTest,
                         testing::Values(Route::TypedBox, Route::PastedBox, Route::PastedCell,
                                         Route::TypedCell, Route::Import, Route::PumpCurveView));

} // namespace
} // namespace vemora::test
