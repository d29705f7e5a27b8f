// The print selection window driven as a user drives it: which boxes can be
// ticked, the year choice of the hydraulic table, nothing ticked, a
// cancelled printer dialog, Cancel, Esc and the close box, help, and a
// printed run into a PDF.
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>

#include "ReportsFixture.h"
#include "app/WorkingViews.h"
#include "platform/PictureButton.h"
#include "reports/frmPrint.h"
#include "reports/frmSelectYear.h"
#include "support/PdfPages.h"
#include "support/WaitLimit.h"

namespace vemora::test {
namespace {

// Fixture for driving the print window the way the Print command opens it; each test opens a
// project first, and analysis decides how many boxes are enabled.
class PrintWindowTest : public ReportsTest
{
  protected:
    // Shows the window as the Print command does; `act` runs while it is
    // up, once its one-shot enabling has happened.
    int Show(const std::function<void(frmPrint*)>& act)
    {
        // The handler is queued before Exec because Exec blocks until the window closes. It
        // snapshots the enabled boxes before show, then waits for the check timer to stop, so a
        // box that changes state during the timer's one-shot pass fails the test.
        ui.dialogHandlers.push_back([act](QDialog* d) {
            auto* w = static_cast<frmPrint*>(d);
            const QStringList shown = EnabledBoxes(w);
            w->show();
            // Polls while processing events until the timer is inactive, failing after
            // WaitLimitMs.
            QTRY_VERIFY_WITH_TIMEOUT(!w->tmrCheck->isActive(), WaitLimitMs());
            EXPECT_EQ(EnabledBoxes(w), shown) << "a box changed after the window showed";
            act(w);
        });
        return ctx.windows.print.Exec();
    }

    // Names come in ReportItems order rather than screen order, so callers compare whole ordered
    // lists.
    static QStringList EnabledBoxes(frmPrint* w)
    {
        QStringList names;
        for (const ReportItem& item : ReportItems())
            if (w->Box(item.box)->isEnabled()) names << item.name;
        return names;
    }

    // False when no input window has been created yet, not only when it is hidden.
    bool InputShowing()
    {
        InputWindow* input = ctx.windows.input.Get();
        return input && main->isWorkingWindowShowing(input->widget());
    }
};

// A gravity project without results allows three boxes and a rising main adds Energy. After
// Analyse every one of the twelve items is enabled.
TEST_F(PrintWindowTest, BoxesFollowTheSystemTypeAndTheResults)
{
    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    QStringList enabled;
    Show([&](frmPrint* w) { enabled = EnabledBoxes(w); });
    EXPECT_EQ(enabled, QStringList({"chkGeneral", "chkProfile", "chkRates"}));

    Open(*RisingMain(3, 10));
    Show([&](frmPrint* w) { enabled = EnabledBoxes(w); });
    EXPECT_EQ(enabled, QStringList({"chkGeneral", "chkProfile", "chkEnergy", "chkRates"}));

    Analyse();
    Show([&](frmPrint* w) { enabled = EnabledBoxes(w); });
    EXPECT_EQ(enabled.size(), 12);
}

// Print with nothing ticked only shows a message; Cancel is still needed to end Exec.
TEST_F(PrintWindowTest, NothingTickedSaysSoAndTheWindowStays)
{
    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    bool visibleAfter = false, enabledAfter = false;
    Show([&](frmPrint* w) {
        w->sscPrint->click();
        visibleAfter = w->isVisible();
        enabledAfter = w->isEnabled();
        w->sscCancel->click();
    });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Select what to print !");
    EXPECT_EQ(ui.messages[0].title, "Print Error !");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(visibleAfter);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(ui.printDialogs, 0);
}

TEST_F(PrintWindowTest, ACancelledPrinterDialogPrintsNothingAndSaysNothing)
{
    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    // The queued answer makes the printer dialog report a cancel, so no run starts and the ticks
    // stay as they were.
    ui.printAnswers.push_back(false);
    bool stillTicked = false;
    int result = Show([&](frmPrint* w) {
        w->chkGeneral->click();
        w->sscPrint1->click();
        stillTicked = w->chkGeneral->isChecked() && w->isEnabled();
        w->sscCancel->click();
    });
    EXPECT_EQ(ui.printDialogs, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(stillTicked);
    // Cancel after a declined printer dialog still gives Rejected, and the input window comes
    // back.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(InputShowing());
}

TEST_F(PrintWindowTest, EscAndTheCloseBoxActLikeCancel)
{
    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    // The input window is hidden before the first Show, yet it shows after Esc, so closing the
    // print window restores it whatever its state before.
    HideWorkingWindow(ctx, ctx.windows.input.Get());
    Show([](frmPrint* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_TRUE(InputShowing());
    EXPECT_TRUE(main->isEnabled());

    Show([this](frmPrint* w) {
        EXPECT_FALSE(InputShowing()); // opening hid the working window
        w->close();
    });
    EXPECT_TRUE(InputShowing());
}

TEST_F(PrintWindowTest, TheHydraulicBoxAsksForTheYear)
{
    auto project = RisingMain(3, 20);
    // With supply starting in 2001 and 20 years, the year list runs "Year 2001" to "Year 2020";
    // index 9 is "Year 2010", which is hydraulic year 10.
    project->BaseYear = 2000;
    project->SupplyStartYear = 2001;
    Open(*project);
    Analyse();
    QStringList years;
    ui.dialogHandlers.push_back([&](QDialog* d) {
        auto* w = static_cast<frmPrint*>(d);
        QTRY_VERIFY_WITH_TIMEOUT(!w->tmrCheck->isActive(), WaitLimitMs());
        // Queued inside the print window's handler so that it answers the year window that ticking
        // the hydraulic box opens, not the print window.
        ui.dialogHandlers.push_back([&](QDialog* y) {
            auto* select = static_cast<frmSelectYear*>(y);
            for (int i = 0; i < select->comYear->count(); ++i)
                years << select->comYear->itemText(i);
            select->comYear->setCurrentIndex(9);
            select->sscOK->click();
        });
        w->chkTextHydraulic->click();
        EXPECT_EQ(w->HydraulicYear(), 10);
        w->chkTextHydraulic->click(); // unticked: back to year 1, no question
        EXPECT_EQ(w->HydraulicYear(), 1);
        // A rejected year window leaves the box ticked but the year at 1.
        ui.dialogHandlers.push_back([](QDialog* y) { y->reject(); });
        w->chkTextHydraulic->click(); // ticked, the year window closed otherwise
        EXPECT_EQ(w->HydraulicYear(), 1);
        // Help must ask for topic 4500, and Setup must open the printer setup once. Both are
        // counted after Exec returns.
        w->sscHelp->click();
        w->sscSetup->click();
        w->sscCancel->click();
    });
    ctx.windows.print.Exec();
    ASSERT_EQ(years.size(), 20);
    EXPECT_EQ(years.front(), "Year 2001");
    EXPECT_EQ(years[9], "Year 2010");
    EXPECT_EQ(ui.helpTopics, std::vector<int>{4500});
    EXPECT_EQ(ui.printerSetups, 1);
}

TEST_F(PrintWindowTest, APrintedRunGoesToTheChosenPrinterAndClosesTheWindow)
{
    Open(*RisingMain(30, 10));
    Analyse();
    const QString pdf = QString::fromStdString(folder.File("run.pdf"));
    // The queued printer answers accept, ask for two copies and redirect to a PDF, so the run can
    // be read back page by page.
    ui.printAnswers.push_back(true);
    ui.printCopies.push_back(2);
    ui.printFiles.push_back(pdf);
    int result = Show([](frmPrint* w) {
        w->chkGeneral->click();
        w->chkCost->click();
        w->chkIncome->click();
        w->sscPrint->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(InputShowing());
    const auto pages = readPdfPages(pdf);
    // Three pages per copy: general, cost, and the landscape income graph. Each copy starts again
    // at Page 1, so the graph is Page 3 in both.
    ASSERT_EQ(pages.size(), 6u); // two copies of three pages
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_TRUE(pages[copy * 3].text.contains("GENERAL PROJECT DATA: PUMPING SYSTEM"));
        EXPECT_TRUE(pages[copy * 3].text.contains("Page 1"));
        EXPECT_TRUE(pages[copy * 3 + 1].text.contains("COST ANALYSIS"));
        EXPECT_TRUE(pages[copy * 3 + 2].landscape);
        EXPECT_TRUE(pages[copy * 3 + 2].text.contains("Page 3"));
    }
}

TEST_F(PrintWindowTest, AFailedRunNamesItsStepAndClosesTheWindow)
{
    Open(*RisingMain(3, 10));
    Analyse();
    ui.printAnswers.push_back(true);
    // A missing folder makes the PDF fail to open. The window still returns Accepted, and the
    // failure is reported in a message titled "Vemora".
    ui.printFiles.push_back("/nonexistent-folder/run.pdf");
    int result = Show([](frmPrint* w) {
        w->chkGeneral->click();
        w->sscPrint->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.toStdString(),
              "Could not open the file \"/nonexistent-folder/run.pdf\".\nThe folder does not "
              "exist.");
    EXPECT_EQ(ui.messages[0].title, "Vemora");
    EXPECT_TRUE(InputShowing());
}

// The window's help page names every box the window has, and whatever it
// lists that the window cannot print (the pump curve, the duty points) it
// sends to the button that prints it.
TEST_F(PrintWindowTest, HelpPageNamesTheBoxesAndWhereThePumpPagesPrint)
{
    // Reads the help page from the source tree, so the test checks the shipped file rather than a
    // copy.
    QFile file(QStringLiteral(VEMORA_SOURCE_DIR "/resources/help/4500.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Renders a fragment to plain text with whitespace collapsed, so captions match even where the
    // HTML breaks lines or uses entities.
    auto plain = [](const QString& fragment) {
        QTextDocument document;
        document.setHtml(fragment);
        return document.toPlainText().simplified();
    };
    const QString page = plain(html);

    Open(*GravityProject(100, 0, {{100, 0}, {0, 1000}}));
    QStringList captions;
    Show([&](frmPrint* w) {
        for (const ReportItem& item : ReportItems())
            captions << w->Box(item.box)
                            ->text()
                            .replace(QStringLiteral("&&"), QStringLiteral("&"))
                            .trimmed();
        w->sscCancel->click();
    });
    ASSERT_EQ(captions.size(), 12);
    for (const QString& caption : captions)
        EXPECT_TRUE(page.contains(caption)) << caption.toStdString();

    // Non-greedy, and dot matches newlines, so each list item is captured on its own even when it
    // spans lines.
    const QRegularExpression listItem(QStringLiteral("<li>(.*?)</li>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    int pumpItems = 0;
    for (auto m = listItem.globalMatch(html); m.hasNext();) {
        const QString item = plain(m.next().captured(1));
        const bool pumpCurve = item.contains(QLatin1String("pump curve"), Qt::CaseInsensitive);
        const bool dutyPoints = item.contains(QLatin1String("duty point"), Qt::CaseInsensitive);
        if (pumpCurve || dutyPoints) {
            ++pumpItems;
            EXPECT_TRUE(item.contains(QLatin1String("Print Curves")) ||
                        item.contains(QLatin1String("Print View")))
                << item.toStdString();
        }
        // A pump-curve item without duty points must point to Print Curves specifically, not to
        // Print View.
        if (pumpCurve && !dutyPoints) {
            EXPECT_TRUE(item.contains(QLatin1String("Print Curves"))) << item.toStdString();
        }
    }
    // At least two pump items must be found, so the checks above cannot pass on a page that lists
    // none.
    EXPECT_GE(pumpItems, 2);
}

} // namespace
} // namespace vemora::test
