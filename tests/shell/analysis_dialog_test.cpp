// The analysis dialog through the main window's Analyse command: the digit
// animation, Analyse and Continue, the messages of a failed run, Cancel.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "ShellFixture.h"
#include "app/PendingEdits.h"
#include "engine/AnalysisRun.h"
#include "engine/EngineProjects.h"
#include "platform/PictureButton.h"
#include "results/ResultLabels.h"
#include "shell/frmAnalyse.h"

namespace vemora::test {
namespace {

class AnalysisDialogTest : public ShellTest
{
  protected:
    // Every test in this fixture starts with the main window built on top of the base shell setup,
    // so Analyse, input() and the results window act on that window.
    void SetUp() override
    {
        ShellTest::SetUp();
        makeMain();
    }

    // Gives null while no results window exists, so a test can assert that it is there before it
    // asks whether it is hidden.
    QWidget* resultsWidget() const
    {
        return ctx.windows.results.Get() ? ctx.windows.results.Get()->widget() : nullptr;
    }
};

TEST_F(AnalysisDialogTest, AnimationThenTheButtons)
{
    // The callback runs against the open dialog, and the tests call the timer slots by hand
    // instead of waiting for the timers.
    Analyse([](frmAnalyse& d) {
        EXPECT_TRUE(d.tmrMatrix->isActive());
        EXPECT_TRUE(d.tmrStopMatrix->isActive());
        EXPECT_EQ(d.palette().color(QPalette::Window), Qt::black);
        EXPECT_TRUE(d.sscAnalyse->isHidden());
        // Each matrix tick adds one line, so two ticks give two lines, and every character of a
        // line is a 0 or a 1.
        d.tmrMatrix_Timer();
        d.tmrMatrix_Timer();
        ASSERT_EQ(d.MatrixLines.size(), 2);
        for (QChar c : d.MatrixLines[0])
            EXPECT_TRUE(c == u'0' || c == u'1');
        // The stop tick ends the animation all at once: the matrix timer stops, the lines are
        // cleared, the black background goes and the hidden controls appear.
        d.tmrStopMatrix_Timer();
        EXPECT_FALSE(d.tmrMatrix->isActive());
        EXPECT_TRUE(d.MatrixLines.isEmpty());
        EXPECT_NE(d.palette().color(QPalette::Window), Qt::black);
        for (QWidget* w : {static_cast<QWidget*>(d.lblAnalyse), static_cast<QWidget*>(d.proBar),
                           static_cast<QWidget*>(d.sscAnalyse), static_cast<QWidget*>(d.sscCancel),
                           static_cast<QWidget*>(d.lbl0), static_cast<QWidget*>(d.lbl100)})
            EXPECT_FALSE(w->isHidden());
        EXPECT_EQ(d.sscAnalyse->Caption(), "&Analyse");
    });
    // After the dialog has closed, the last dialog recorded is still the analysis dialog.
    EXPECT_EQ(ui.dialogsShown.back(), "frmAnalyse");
}

TEST_F(AnalysisDialogTest, AnalyseThenContinueShowsTheResults)
{
    Use(GravityProject(100, 50, {{100, 0}, {80, 500}, {50, 1000}}));
    Analyse([this](frmAnalyse& d) {
        Ready(d);
        // The first click runs the analysis: the results become valid, the bar reaches 100 and the
        // button turns into Continue.
        d.sscAnalyse->click();
        EXPECT_TRUE(ctx.store.ResultsValid);
        EXPECT_EQ(d.sscAnalyse->Caption(), "&Continue");
        EXPECT_TRUE(d.sscAnalyse->isEnabled());
        EXPECT_EQ(d.proBar->value(), 100);
        // The run shows the hourglass first and the default pointer last, so at least two pointer
        // changes are recorded.
        ASSERT_GE(ui.pointerChanges.size(), 2u);
        EXPECT_EQ(ui.pointerChanges.front(), MousePointer::Hourglass);
        EXPECT_EQ(ui.pointerChanges.back(), MousePointer::Default);
        // The run selects year 1 and makes the results window, but the window stays hidden while
        // the dialog is open.
        EXPECT_EQ(ctx.view.SelectedYear, 1);
        ASSERT_NE(resultsWidget(), nullptr);
        EXPECT_TRUE(resultsWidget()->isHidden());
        // The pointer-change count is kept so the second click can show that no second run starts.
        const size_t changes = ui.pointerChanges.size();
        d.sscAnalyse->click(); // Continue: no second run
        EXPECT_EQ(ui.pointerChanges.size(), changes);
    });
    // The flow of this profile is held back by a high point: the comment.
    ASSERT_EQ(ui.messages.size(), 1u);
    // Once the dialog closes, exactly one message is shown: the high-point comment, as
    // information.
    EXPECT_EQ(ui.messages[0].text, QString(HighPointComment));
    EXPECT_EQ(ui.messages[0].title, "Vemora: comment");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    // Continue leaves the results window shown and the input window hidden.
    ASSERT_NE(resultsWidget(), nullptr);
    EXPECT_FALSE(resultsWidget()->isHidden());
    EXPECT_TRUE(input()->isHidden());

    // A new Analyse discards the results before anything else.
    Analyse([this](frmAnalyse&) {
        // Both checks run before anything in the new dialog is clicked, which shows the results
        // were dropped when the dialog opened.
        EXPECT_FALSE(ctx.store.ResultsValid);
        EXPECT_EQ(ctx.windows.results.Get(), nullptr);
    });
}

TEST_F(AnalysisDialogTest, CancelDiscardsTheResultsAndShowsTheInputWindow)
{
    Use(GravityProject(100, 50, {{100, 0}, {80, 500}, {50, 1000}}));
    Analyse([this](frmAnalyse& d) {
        Ready(d);
        d.sscAnalyse->click();
        ASSERT_TRUE(ctx.store.ResultsValid);
        // Cancel is clicked after a successful run, so there are valid results for it to throw
        // away.
        d.sscCancel->click();
    });
    EXPECT_FALSE(ctx.store.ResultsValid);
    EXPECT_FALSE(input()->isHidden());
    // The Results command finds nothing to show, so the results were discarded and not merely
    // hidden.
    main_->mnuResults->trigger();
    EXPECT_EQ(ui.lastMessage(), "Project has not been analysed.");
}

TEST_F(AnalysisDialogTest, NpvLabelsHaveNoLeadingZeros)
{
    auto held = std::make_unique<ResultsStore>();
    ResultsStore& results = *held;
    results.NpvExpenditure = 12;
    results.NpvIncome = 0;
    // The money labels have no zero padding: 12 gives "R12" and 0 gives "R0". Below, 1234567 is
    // grouped in threes as "R1,234,567", and the IRR label reads n/a for this store.
    const ResultLabels labels = MakeResultLabels(ctx.store, results);
    EXPECT_EQ(labels.NpvE, "R12");
    EXPECT_EQ(labels.NpvI, "R0");
    results.NpvExpenditure = 1234567;
    EXPECT_EQ(MakeResultLabels(ctx.store, results).NpvE, "R1,234,567");
    EXPECT_EQ(MakeResultLabels(ctx.store, results).Irr, "IRR = n/a");
}

// A run that the project refuses: the message says why, the bar goes back
// to 0 % as if no run had begun, and Analyse stays for another try. A missed
// pump curve shows the duty points as well.
struct RefusedRun
{
    // The name is used both by PrintTo and by the name generator of the instantiation, so it must
    // also be a valid test name.
    const char* name;
    // A factory rather than a stored project, so each test run builds a fresh project.
    std::unique_ptr<ProjectStore> (*project)();
    const char* title;
    std::string text;
    // When true, the test answers the duty-point dialog and expects it to have been shown exactly
    // once.
    bool dutyPoints = false;
};

// Makes gtest print a case by its name instead of dumping the struct.
void PrintTo(const RefusedRun& run, std::ostream* os)
{
    *os << run.name;
}

class RefusedRunTest : public AnalysisDialogTest, public ::testing::WithParamInterface<RefusedRun>
{
};

TEST_P(RefusedRunTest, SaysWhyAndEmptiesTheProgressBar)
{
    const RefusedRun& run = GetParam();
    Use(run.project());
    Analyse([&](frmAnalyse& d) {
        Ready(d);
        // The duty-point dialog is modal, so a reject handler is queued for it only in the case
        // that opens it.
        if (run.dutyPoints) ui.dialogHandlers.push_back(RejectDialog);
        d.sscAnalyse->click();
        // After a refusal the dialog still offers Analyse, enabled, with invalid results and the
        // bar at 0.
        EXPECT_EQ(d.sscAnalyse->Caption(), "&Analyse");
        EXPECT_TRUE(d.sscAnalyse->isEnabled());
        EXPECT_FALSE(ctx.store.ResultsValid);
        EXPECT_EQ(d.proBar->value(), 0);
    });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.toStdString(), run.text);
    EXPECT_EQ(ui.messages[0].title, run.title);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    // Counts the duty-point dialogs: one for the missed pump curve, none for any other case.
    EXPECT_EQ(std::count(ui.dialogsShown.begin(), ui.dialogsShown.end(), "frmDutyPoint"),
              run.dutyPoints ? 1 : 0);
}

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedRunTest,
    ::testing::Values(
        RefusedRun{"ProjectPeriod",
                   [] {
                       // A supply start 3 years after the base year plus a design life of 100
                       // years gives the 103 years the message reports.
                       auto project = GravityProject(100, 50, {{100, 0}, {50, 1000}});
                       project->DesignLife = 100;
                       project->SupplyStartYear = static_cast<int16_t>(project->BaseYear + 3);
                       return project;
                   },
                   ErrorTitle,
                   std::string(ProjectPeriodMessage) +
                       "\nThe 3 years from the starting year 2020 to the supply start and the "
                       "design life of 100 years add up to 103 years."},
        RefusedRun{"NoPipe",
                   [] {
                       // The trailing 0 gives the pipe with no inside diameter that the message
                       // describes.
                       return GravityProject(100, 50, {{100, 0}, {50, 1000}}, 0);
                   },
                   ErrorTitle,
                   std::string(HydraulicsFailedMessage) +
                       "\nThe pipe at node 1 has no inside diameter: its diameter of 0 mm "
                       "leaves nothing inside its wall and lining."},
        RefusedRun{"PumpCurveMissed",
                   [] {
                       auto project = PumpingProject(0, 80, {{0, 0}, {75, 1000}});
                       // A six-point pump curve that never meets the system curve in year 1, which
                       // opens the duty-point dialog before the error.
                       SetPumpCurve(*project, {{30, 0, 40},
                                               {28, 0.1f, 60},
                                               {25, 0.2f, 70},
                                               {20, 0.3f, 78},
                                               {15, 0.4f, 74},
                                               {10, 0.5f, 60}});
                       return project;
                   },
                   "Error", "The pump curve does not intersect the system curve for year 1", true},
        RefusedRun{"FlowTooLarge",
                   [] {
                       // A head so large that the flow passes the 100 m³/s limit; the message
                       // writes it as 3E+37.
                       return GravityProject(3e37f, 0, {{100, 0}, {0, 1000}});
                   },
                   ErrorTitle,
                   "The flow would exceed 100 m³/s: check the reservoir levels, the profile "
                   "and the pipe sizes !\nIn 2021 the head of 3E+37 m between the reservoirs "
                   "would drive more than 100 m³/s through the pipeline."},
        RefusedRun{"NoLength",
                   [] {
                       // Every profile point has the same second value, 500, which leaves the
                       // profile without length.
                       return GravityProject(100, 0, {{100, 500}, {50, 500}, {0, 500}});
                   },
                   ErrorTitle, "The profile has no length: enter the chainage of each node !"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vemora::test
