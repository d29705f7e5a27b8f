// The print buttons' copy loop on a recording printer: every copy numbered
// from page 1 in the orientation asked, a failure reported plainly and a
// cancel kept silent.
#include <QWidget>
#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/PageRun.h"
#include "app/PrintCopies.h"
#include "app/PrintFailure.h"
#include "platform/RecordingPageDevice.h"
#include "platform/ReportPrinter.h"
#include "support/CheckedUi.h"

namespace vemora {
namespace {

// Each test builds a print job, sends it through PrintCopiesOn to a RecordingPageDevice (sometimes
// set to fail at open, page or end), and then checks what the device recorded and which messages
// the CheckedUi collected. The device counts the documents it opens and closes and the pages it
// finishes, so tests can check both the printed output and the cleanup.
class PrintCopiesTest : public ::testing::Test
{
  protected:
    // A page as a report prints it: the header counts the page.
    PrintJob Job(PageOrientation orientation)
    {
        // The page callback raises run.pageNumber itself before printing the header, so "Page 1"
        // on every copy shows that each copy starts again from a zero count.
        return {QStringLiteral("the hydraulic profile"), orientation,
                [](PageRun& run, ReportPrinter& p) {
                    ++run.pageNumber;
                    p.Print({{0, QStringLiteral("Page %1").arg(run.pageNumber)}});
                    p.EndPage();
                }};
    }

    test::CheckedUi ui;
    test::CheckedContext ctx{ui};
    RecordingPageDevice device;
};

TEST_F(PrintCopiesTest, EveryCopyStartsAtPageOneInTheOrientationAsked)
{
    // Three copies of a one-page job give three pages but only one opened and one closed document,
    // so all copies go into a single document.
    PrintCopiesOn(ctx, device, 3, Job(PageOrientation::Landscape));
    ASSERT_EQ(device.pages().size(), 3u);
    for (const RecordedPage& page : device.pages()) {
        EXPECT_NE(page.findText(QStringLiteral("Page 1")), nullptr);
        EXPECT_EQ(page.orientation, PageOrientation::Landscape);
    }
    EXPECT_EQ(device.documentsOpened(), 1);
    EXPECT_EQ(device.documentsClosed(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintCopiesTest, AFailedPageEndsTheCopiesAndSaysWhatFailed)
{
    // The second page fails to start, so the second copy stops before anything is drawn; the
    // message ends with the device's own reason for that page.
    device.failAtPage(2);
    PrintCopiesOn(ctx, device, 3, Job(PageOrientation::Portrait));
    EXPECT_EQ(device.pages().size(), 1u); // the first copy stays printed
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Print Error !");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.messages[0].text,
              "Could not print the hydraulic profile. Could not start page 2.");
}

TEST_F(PrintCopiesTest, APageThatStopsEndsTheCopiesWithItsReason)
{
    int calls = 0;
    const PrintJob job{QStringLiteral("the hydraulic profile"), PageOrientation::Portrait,
                       [&](PageRun&, ReportPrinter& p) {
                           p.Print({{0, QStringLiteral("first")}});
                           p.EndPage();
                           // The job throws on its second call, after that page has already ended,
                           // so two pages stay recorded; the reason appears in the message with a
                           // capital first letter and a closing full stop.
                           if (++calls == 2)
                               throw PrintFailure("no section of the profile is chosen");
                       }};
    PrintCopiesOn(ctx, device, 3, job);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(device.pages().size(), 2u); // finished pages stay printed
    EXPECT_EQ(device.documentsClosed(), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Print Error !");
    EXPECT_EQ(ui.messages[0].text,
              "Could not print the hydraulic profile. No section of the profile is chosen.");
}

TEST_F(PrintCopiesTest, APrinterThatFailsAtTheEndIsReportedToo)
{
    device.failAtEnd();
    PrintCopiesOn(ctx, device, 1, Job(PageOrientation::Portrait));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.endsWith("The printer reported an error at the end."));
}

TEST_F(PrintCopiesTest, ACancelledDialogPrintsNothingAndSaysNothing)
{
    // No print answer is queued here, and the test expects the dialog to be shown once with no
    // message.
    PrintCopies(ctx, Job(PageOrientation::Portrait));
    EXPECT_EQ(ui.printDialogs, 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintCopiesTest, AJobWithoutItsPageOpensNoPrinter)
{
    PrintCopiesOn(ctx, device, 2,
                  {QStringLiteral("the duty point pages"), PageOrientation::Portrait, {}});
    EXPECT_EQ(device.documentsOpened(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Vemora");
}

} // namespace
} // namespace vemora
