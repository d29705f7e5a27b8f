// Hiding the working windows when a dialog opens and showing one again, by
// the view code, when it closes.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include "ShellFixture.h"
#include "StandInResults.h"
#include "app/WorkingViews.h"
#include "shell/StartupWorkspace.h"

namespace vemora::test {
namespace {

class WorkingViewsTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        results = InstallStandInResults(ctx, makeMain());
        currency = input()->tmrCurrency;
        currency->stop();
    }

    // Sets both windows' visibility directly. While results is null, as after the unload in
    // WorksWithoutAResultsWindow, only the input window is touched.
    void showOnly(bool inputShowing, bool resultsShowing)
    {
        input()->setVisible(inputShowing);
        if (results) results->setVisible(resultsShowing);
    }
    bool inputShown() const { return !input()->isHidden(); }
    // Dereferences results, so a test that nulls it must not call this.
    bool resultsShown() const { return !results->isHidden(); }

    StandInResults* results = nullptr;
    QTimer* currency = nullptr;
};

// Both showing: the results window wins; neither: the code stays.
TEST_F(WorkingViewsTest, HideRecordsWhichWindowWasShowing)
{
    // Each row holds: input showing, results showing, the code before hiding, and the code
    // expected after. In row three, both are showing and Input becomes InputAfterResults. In row
    // four, nothing is showing and InputAfterResults stays.
    const std::tuple<bool, bool, WorkingView, WorkingView> cases[] = {
        {true, false, WorkingView::None, WorkingView::Input},
        {false, true, WorkingView::Input, WorkingView::InputAfterResults},
        {true, true, WorkingView::Input, WorkingView::InputAfterResults},
        {false, false, WorkingView::InputAfterResults, WorkingView::InputAfterResults}};
    // The same two windows serve every row, so each row sets both visibilities and the code
    // afresh.
    for (const auto& [inputShowing, resultsShowing, before, after] : cases) {
        SCOPED_TRACE(static_cast<int>(before));
        showOnly(inputShowing, resultsShowing);
        ctx.viewCode = before;
        HideMainViews(ctx);
        EXPECT_EQ(ctx.viewCode, after);
        EXPECT_FALSE(inputShown());
        EXPECT_FALSE(resultsShown());
    }
}

// Each code, from the windows showing as given, shows what it must and hides
// what it must; a code the program never writes does nothing.
TEST_F(WorkingViewsTest, RestoreByEveryCode)
{
    struct Case
    {
        WorkingView code;
        bool input, results, inputAfter, resultsAfter;
    };
    // Builds the codes 6, -1 and 32767, which are outside the named ones; each must leave the
    // input showing and the results hidden, as given.
    const auto other = [](int code) { return static_cast<WorkingView>(code); };
    // For example, Results from both showing keeps both showing, Input from both showing hides the
    // results window, and Nothing hides both.
    const Case cases[] = {
        {WorkingView::Input, true, true, true, false},
        {WorkingView::Results, true, true, true, true},
        {WorkingView::AnalysisDialog, true, true, true, false},
        {WorkingView::Nothing, true, true, false, false},
        {WorkingView::Input, false, false, true, false},
        {WorkingView::Results, false, false, false, true},
        {WorkingView::None, true, false, true, false},
        {other(6), true, false, true, false},
        {other(-1), true, false, true, false},
        {other(32767), true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        showOnly(c.input, c.results);
        ctx.viewCode = c.code;
        RestoreCurrentView(ctx);
        EXPECT_EQ(inputShown(), c.inputAfter);
        EXPECT_EQ(resultsShown(), c.resultsAfter);
        // Restoring reads the code but never changes it.
        EXPECT_EQ(ctx.viewCode, c.code);
    }
    // No code in the table starts the currency timer; InputAfterResults, in the next test, does.
    EXPECT_FALSE(currency->isActive());
}

TEST_F(WorkingViewsTest, AfterResultsTheInputShowsAndRefreshesItsCurrencyLabels)
{
    showOnly(false, true);
    // Only the results window is showing, so hiding records InputAfterResults, which the restore
    // below acts on.
    HideMainViews(ctx);
    ASSERT_EQ(ctx.viewCode, WorkingView::InputAfterResults);
    RestoreCurrentView(ctx);
    EXPECT_TRUE(inputShown());
    EXPECT_FALSE(resultsShown()); // stays hidden, its results still valid
    EXPECT_TRUE(currency->isActive());
}

// Unloads the results window and nulls results, so showOnly skips it and resultsShown is never
// called.
TEST_F(WorkingViewsTest, WorksWithoutAResultsWindow)
{
    ctx.windows.results.Unload();
    results = nullptr;
    showOnly(true, false);
    HideMainViews(ctx);
    EXPECT_EQ(ctx.viewCode, WorkingView::Input);
    for (WorkingView code :
         {WorkingView::Input, WorkingView::InputAfterResults, WorkingView::Results,
          WorkingView::AnalysisDialog, WorkingView::Nothing}) {
        ctx.viewCode = code;
        // Every code is restored in turn with no results window; Nothing comes last, so the input
        // window ends hidden.
        RestoreCurrentView(ctx);
    }
    EXPECT_FALSE(inputShown()); // Nothing last
}

TEST_F(WorkingViewsTest, DialogAfterTheCommandPreludeBringsBackTheLastRecordedWindow)
{
    // A command hides the results window itself; the dialog then finds
    // nothing showing and keeps Input from the start-up.
    ASSERT_EQ(ctx.viewCode, WorkingView::Input);
    showOnly(false, true);
    // The results window is hidden before HideMainViews, so nothing is showing and the code keeps
    // the Input recorded at start-up.
    results->hide();
    HideMainViews(ctx);
    EXPECT_EQ(ctx.viewCode, WorkingView::Input);
    RestoreCurrentView(ctx);
    EXPECT_TRUE(inputShown());
    EXPECT_FALSE(resultsShown());
}

// Each expected state is first set to its opposite: File and Analyse hidden, Exit shown, the
// toolbar and input hidden, the AnalysisDialog code and no project open. Each expectation
// therefore proves that ShowStartupWorkspace changed it.
TEST_F(WorkingViewsTest, StartupWorkspaceShowsMenusToolbarAndTheInputWindow)
{
    MDIProject& m = *main_;
    m.mnuFile->menuAction()->setVisible(false);
    m.mnuAnalyse->setVisible(false);
    m.mnuExit1->setVisible(true);
    m.sspProject->hide();
    input()->hide();
    ctx.viewCode = WorkingView::AnalysisDialog;
    ctx.store.ProjectOpen = false;
    ShowStartupWorkspace(m);
    EXPECT_TRUE(m.mnuFile->menuAction()->isVisible());
    EXPECT_TRUE(m.mnuMethod->isVisible());
    EXPECT_TRUE(m.mnuAnalyse->isVisible());
    EXPECT_TRUE(m.mnuPreferences->isVisible());
    EXPECT_TRUE(m.mnuStep->isVisible());
    EXPECT_FALSE(m.mnuExit1->isVisible());
    EXPECT_FALSE(m.sspProject->isHidden());
    EXPECT_EQ(ctx.viewCode, WorkingView::Input);
    EXPECT_TRUE(ctx.store.ProjectOpen);
    EXPECT_TRUE(inputShown());
}

} // namespace
} // namespace vemora::test
