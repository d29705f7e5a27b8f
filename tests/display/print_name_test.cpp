// A name in the print dialog that must not be opened: a pipe at the name it
// offers, or a link that another user planted on shared ground. Print is
// answered with the reason, the dialog stays open and nothing is opened or
// made. A program that opens the pipe waits for ever: a watchdog opens it
// for reading once the time limit has passed, so the test ends and fails.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/PrintCopies.h"
#include "display/DisplayFixture.h"
#include "reports/frmPrint.h"
#include "support/PlantedLink.h"
#include "support/WaitLimit.h"

namespace vemora::test {
namespace {

// Opens the pipe `fifo` for reading once the time limit has passed (a
// writer waiting to open it then goes on), unless it is ended first.
class PipeWatchdog
{
  public:
    explicit PipeWatchdog(std::string fifo)
        : thread_([this, fifo](std::stop_token stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              std::condition_variable_any().wait_for(
                  lock, stop, std::chrono::milliseconds(WaitLimitMs()), [] { return false; });
              if (stop.stop_requested() || fifo.empty()) return;
              reader_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
              fired_ = true;
          })
    {
    }
    ~PipeWatchdog()
    {
        thread_.request_stop();
        thread_.join();
        if (reader_ >= 0) ::close(reader_);
    }
    bool Fired() const { return fired_; }

  private:
    std::atomic<bool> fired_ = false;
    std::atomic<int> reader_ = -1;
    std::jthread thread_; // last: it starts once the members above are made
};

struct NameCase
{
    const char* name;
    bool planted; // a planted link typed, or else a pipe at the offered name
    Press press;
};

class PrintNameTest : public DisplayTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(PrintNameTest, PrintIsRefusedWithTheReasonAndTheDialogStaysOpen)
{
    const auto [name, planted, press] = GetParam();
    if (const std::string why = CannotActAsOtherUser(); planted && !why.empty())
        GTEST_SKIP() << why;
    OpenGround ground;
    const std::string link = ground.File("sticky/sub/x.pdf");
    const std::string target = ground.File("other/made.pdf");
    if (planted) {
        ASSERT_TRUE(RunIn(ground.Path(), "mkdir -m 1777 sticky; mkdir other", false));
        ASSERT_TRUE(RunIn(ground.Path(),
                          "mkdir sticky/sub; ln -s ../../other/made.pdf "
                          "sticky/sub/x.pdf",
                          true));
    }
    StartUp();
    const std::string fifo = planted ? std::string() : ProjectPdfPath(ctx).toStdString();
    ASSERT_TRUE(planted || ::mkfifo(fifo.c_str(), 0644) == 0);
    const PipeWatchdog watchdog(fifo);

    ModalScript script;
    script
        .then("the print window", Named("frmPrint"),
              [](QWidget* w) {
                  auto* print = static_cast<frmPrint*>(w);
                  EXPECT_TRUE(WaitFor([&] { return print->chkGeneral->isEnabled(); },
                                      QStringLiteral("the print boxes enabled")));
                  QTest::mouseClick(print->chkGeneral, Qt::LeftButton, {},
                                    QPoint(8, print->chkGeneral->height() / 2));
                  Click(print->sscPrint);
              })
        .then("the print dialog", PrintDialog(),
              PrintToPdf(planted ? QString::fromStdString(link) : QString(), nullptr, press))
        .then("the refusal",
              MessageBox(planted ? NameLinkReason() : "The name is not an ordinary file."),
              ClickButton("OK"))
        .then("the print dialog still open", PrintDialog(), ClickButton("Cancel"))
        .then("the print window again", Named("frmPrint"),
              [](QWidget* w) { Click(static_cast<frmPrint*>(w)->sscCancel); });
    Run(script, [&] { ChooseMenu(main_->mnuFile, main_->mnuPrint); });

    EXPECT_FALSE(watchdog.Fired()) << "the program waited at the pipe until the watchdog opened it";
    namespace fs = std::filesystem;
    if (planted) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "a file was made at the target";
    } else {
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    }
}

INSTANTIATE_TEST_SUITE_P(, PrintNameTest,
                         ::testing::Values(NameCase{"PipeClicked", false, Press::Click},
                                           NameCase{"PipeByEnter", false, Press::Enter},
                                           NameCase{"PipeBySpace", false, Press::Space},
                                           NameCase{"PlantedLinkClicked", true, Press::Click}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace vemora::test
